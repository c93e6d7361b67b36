// What the two main-window forms show at each stage of a count: one function
// per stage and per form, called by the counting thread for each form. A
// stage's effects run in one go, between two yields of the thread.
#pragma once

#include <cstdint>

class FPRWindow;
class fnanoWindow;

namespace countdisplay {

// A count begins: the progress bar shown before the text is measured; on the
// standard form also the searches emptied, the welcome panel hidden and the
// results table swapped for its empty placeholder.
void ShowStarting(FPRWindow& form);
void ShowStarting(fnanoWindow& form);

// The text's length is known (again when the count finds another): the bar's
// maximum, the reading status, the include boxes shown, no totals.
void ShowReading(FPRWindow& form, std::int64_t length);
void ShowReading(fnanoWindow& form, std::int64_t length);

// The characters are counted: the statistics status, the bar undetermined.
void ShowComputing(FPRWindow& form);
void ShowComputing(fnanoWindow& form);

// The totals a statistics step ends with.
struct Totals {
  std::int64_t raw = 0;   // raw number of characters
  std::int64_t net = 0;   // after the exclusions
  std::int64_t rows = 0;  // rows of the results table
};

// Text from another program is arriving, from the moment its transfer
// starts (a dropped file list, once it has been awaited long enough to be
// seen): the bar shows the bytes received when their number was announced
// (undetermined otherwise), the status says what is being received, the
// welcome panels are hidden. The results shown stay as they are, and a
// statistics step run meanwhile ends showing the reception again.
enum class TextSource { Clipboard, Drop, DroppedFiles };
void ShowReceiving(FPRWindow& form, TextSource source, std::uint64_t received, std::uint64_t expected);
void ShowReceiving(fnanoWindow& form, std::uint64_t received, std::uint64_t expected);
// The text is in, or did not arrive (given up, stopped, too large), or the
// drop has ended, whatever it brought: bar and status at rest again, the
// results as they were. Nothing changes on a form that shows no reception.
void ShowNothingReceived(FPRWindow& form);
void ShowNothingReceived(fnanoWindow& form);

// The statistics step is over: the results table (standard form), the totals
// captions when anything was counted, the bar hidden and reset, no status;
// the standard form's searches emptied and enabled again. While a text is
// arriving, its reception then takes the place of the totals again.
void ShowResults(FPRWindow& form, const Totals& totals);
void ShowResults(fnanoWindow& form, const Totals& totals);

}  // namespace countdisplay
