// Test seams of the layer: answers for the next dialogs, the clipboard, a
// window's modal show, printing to a file. Only tests use this header.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/files/FolderItem.h"
#include "framework/text/Text.h"

namespace fw {
class Control;
class Window;
}  // namespace fw

namespace fw::testing {

// Creates the toolkit for a test program (offscreen platform, fixed locale,
// a temporary configuration folder). Call once, before anything else.
void InitToolkit(int& argc, char** argv);
// The data folder (SpecialFolder::Resources) of a test program, which lies
// where no data is installed beside it. Kept for the whole program.
void UseResourcesFolder(const FolderItem& folder);
// Switches the seams on: from then on no dialog waits for a person, what
// would be shown is recorded and the queued answers are used. The program
// itself never does; a test program's start does, once.
void Enable();
// Empties every record and queue, drops the modal handler and forgets a quit
// that a test carried out or left under way. Test programs run it around each
// test, so that no test sees what an earlier one left.
void Reset();

// Destroys every window that an accessor built, so that the accessors build
// them afresh from their layouts. No thread may be running in them.
void DestroyAccessorWindows();
// Windows built since the program started.
int WindowsMade();
// The automatic busy cursor: wanted (no thread has it switched off) and
// shown now.
bool AutomaticBusyCursorOn();
bool BusyCursorShown();

// Messages shown by MsgBox and MessageDialog since the last TakeMessages().
std::vector<String> TakeMessages();
// File choosers offered since the last call ("open: <title>",
// "save: <default name>"), answered or not.
std::vector<String> TakeFileDialogsShown();
// Answers for the next MessageDialog calls (true: action button).
void QueueMessageDialogAnswer(bool action);
// Answers for the next open/save dialogs (a null item: cancelled).
void QueueOpenDialogAnswer(const FolderItem& file);
void QueueSaveDialogAnswer(const FolderItem& file);
// The next print job goes to this PDF file without a dialog ("": Cancel).
void PrintNextJobToPdf(const String& path);
int PendingDialogAnswers();
// With no queued answer, the open, save and print dialogs are the toolkit's
// own and wait for input, which the test then gives them (from a timer); off:
// they cancel at once.
void UseRealFileDialogs(bool on);
// Called instead of the modal loop when a window is shown modally; it must
// hide or close the window (press one of its buttons). Empty: real modal loop
// (under tests it gives up after a few seconds with a warning, so that a
// forgotten handler cannot hang a test).
void SetModalHandler(std::function<void(Window&)> handler);
// Documents opened with the default application / addresses shown.
std::vector<String> TakeOpenedDocuments();
// Scripts run by number.
std::vector<int> TakeScriptsRun();
// Texts fetched from the clipboard or from a drag so far.
long TextFetches();
// Pastes into a text field asked and still waiting for another program's
// text (none once the text is inserted or the paste given up).
int PastesWaiting();
// Documents handed to the program from outside (a later start of the
// program) so far, and those of them still waiting for the program to be
// free.
long OutsideDocumentsReceived();
int OutsideDocumentsWaiting();
// Drops text on a window at (x, y) of its client area as the system delivers
// a drag from another program: a drag enter and a drop through Qt, the text
// offered as UTF-8 bytes in a buffer of `bytes` bytes that fill writes (the
// buffer the system hands over, so that no other copy of the text need
// exist). Returns whether the drop was accepted.
bool DropUtf8Text(Window& window, int x, int y, std::size_t bytes, const std::function<void(char*)>& fill);
// Puts text on the clipboard as UTF-8 bytes, as another program offers it:
// `bytes` bytes that fill writes.
void SetClipboardUtf8(std::size_t bytes, const std::function<void(char*)>& fill);
// What assistive tools read for a control: the name and the value that the
// toolkit's accessibility interface reports (the texts the bus carries).
struct AccessibleReading {
  String name, value;
};
AccessibleReading ReadAccessible(const Control& control);

}  // namespace fw::testing
