// The filter of the XDND messages other programs send the windows, fed
// sequences of messages without a display: what the toolkit gets to see of
// each, which drop the layer reads itself, and what is sent to the window
// again after a drag that never ended. Messages sent again come back when a
// step delivers them, in the order they were sent, as the X server sends
// them; a step can also have the toolkit take a position from its queue
// while it handles another, as it does, so that it never comes back.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <deque>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/transfer/XdndFilter.h"

namespace {

using fw::detail::XdndAtoms;
using fw::detail::XdndFilter;

// Window numbers are fixed and never shown to an X server, so any two distinct values serve; only
// kWindow gets the answers of "answer" steps.
constexpr xcb_window_t kWindow = 100;       // the program's window
constexpr xcb_window_t kOtherWindow = 200;  // another of its windows

// The atom numbers are distinct and fixed, so no display is needed to intern them. Name maps them
// back, and any other type, such as the 99 that Do gives an unknown verb, reads as "other".
XdndAtoms Atoms() {
  XdndAtoms a;
  a.enter = 11;
  a.position = 12;
  a.drop = 13;
  a.leave = 14;
  a.replayed = 15;
  return a;
}

// Sources are named by a letter: window 'A' is 1, 'B' 2...
xcb_window_t SourceNamed(char letter) { return xcb_window_t(letter - 'A' + 1); }

// Turns a message into the words the sequences expect: the type, then for enter, position, drop
// and leave the source letter taken from the first data word. A source of 0 is shown as "-", and
// window 2 gives "B" ('A' + 2 - 1).
std::string Name(const xcb_client_message_event_t& m) {
  const XdndAtoms a = Atoms();
  std::string type = m.type == a.enter      ? "enter"
                     : m.type == a.position ? "position"
                     : m.type == a.drop     ? "drop"
                     : m.type == a.leave    ? "leave"
                     : m.type == a.replayed ? "mark"
                                            : "other";
  // Marks and unknown types are named without a source, so "other A" and "other" both read "pass
  // other".
  if (type == "other" || type == "mark") return type;
  const xcb_window_t source = m.data.data32[0];
  return type + " " + (source == 0 ? std::string("-") : std::string(1, char('A' + source - 1)));
}

// The filter, what it sent to the window, and what became of each step.
class FilterRun {
 public:
  // Every message the filter sends to the window again lands at the back of sent_. Nothing reaches
  // the filter again until a deliver step takes it from the front, as the X server would hand it
  // back in order.
  FilterRun() : filter_(Atoms(), [this](const xcb_client_message_event_t& m) { sent_.push_back(m); }) {}

  // One step (see Step below); returns what became of it.
  std::string Do(const std::string& step) {
    // A step is up to three words: a verb, a source letter or answer word, and "elsewhere" to aim
    // the message at kOtherWindow. Missing words stay empty.
    std::istringstream words(step);
    std::string verb, arg, on;
    words >> verb >> arg >> on;
    if (verb == "answer") {
      // The answer is always noted for kWindow, so a later drop aimed at kOtherWindow does not
      // match it and goes to the toolkit.
      filter_.NoteAnswer(kWindow, arg == "yes");
      return "";
    }
    if (verb == "deliver") {  // the oldest message sent again comes back
      // An empty queue is reported as an outcome rather than failing outright, so a sequence can
      // state that nothing was sent again.
      if (sent_.empty()) return "nothing sent";
      xcb_client_message_event_t m = sent_.front();
      sent_.pop_front();
      return Outcome(m);
    }
    // Removes only the first position in the queue and leaves enters, drops and marks in place.
    // The filter never sees that message, as when the toolkit merges queued positions while
    // handling one.
    if (verb == "compress") {  // the toolkit takes the next position sent again
      for (auto it = sent_.begin(); it != sent_.end(); ++it) {
        if (it->type == Atoms().position) {
          sent_.erase(it);
          return "";
        }
      }
      return "no position sent";
    }
    // Reports the source of the open drag, "-" when none is open, and whether messages sent again
    // are still on their way back.
    if (verb == "state") {
      const xcb_window_t source = filter_.DragSource();
      std::string s = std::string("open ") + (source == 0 ? '-' : char('A' + source - 1));
      if (filter_.Replaying()) s += " replaying";
      return s;
    }
    // A built message is a 32-bit-format client message with zeroed data, like one a drag source
    // sends. The verb picks the type, and an unknown verb gets 99.
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = on == "elsewhere" ? kOtherWindow : kWindow;
    const XdndAtoms a = Atoms();
    m.type = verb == "enter"      ? a.enter
             : verb == "position" ? a.position
             : verb == "drop"     ? a.drop
             : verb == "leave"    ? a.leave
                                  : 99;
    // With no second word the source is 0, as in "other" with no argument.
    m.data.data32[0] = arg.empty() ? 0 : SourceNamed(arg[0]);
    // The version sits in the top byte: 5 << 24 is 0x05000000, outside the 0xFFFF00 mask that
    // Outcome checks, so a plain enter never reads as marked.
    if (verb == "enter") m.data.data32[1] = 5u << 24;  // the version, as sources send it
    return Outcome(m);
  }

 private:
  // Runs one message through the filter, which may rewrite it in place, then names it after the
  // verdict. An enter that ends an open drag comes out as a leave of the old source.
  std::string Outcome(xcb_client_message_event_t& m) {
    switch (filter_.Filter(m)) {
      // A passed message whose second data word has any of bits 8 to 23 set reads "marked". No
      // sequence expects that, so a filter mark left on a message the toolkit sees fails the test.
      case XdndFilter::Verdict::Pass:
        // The toolkit sees no mark of the filter's own.
        if (m.data.data32[1] & 0xFFFF00u) return "marked " + Name(m);
        return "pass " + Name(m);
      case XdndFilter::Verdict::Hold:
        return "hold";
      case XdndFilter::Verdict::Ignore:
        return "ignore";
      case XdndFilter::Verdict::TakeDrop:
        return "take";
    }
    // Reached only for a value outside the four verdicts.
    return "?";
  }

  // Declared before sent_ and so built first; the callback touches sent_ only when Filter runs, by
  // which time both members exist.
  XdndFilter filter_;
  // Oldest first: deliver takes from the front, while compress erases from anywhere in the queue.
  std::deque<xcb_client_message_event_t> sent_;
};

// A step and what must become of it ("" for steps that give nothing).
struct Step {
  // The outcome is compared whole: "" for answer and compress steps that succeed, otherwise the
  // exact string Do returns.
  const char* step;
  const char* outcome;
};

// A named list of steps, all run in order on one fresh filter.
struct Sequence {
  const char* name;
  std::vector<Step> steps;
};

// Lets gtest print a parameter by its name instead of dumping its bytes.
void PrintTo(const Sequence& s, std::ostream* os) { *os << s.name; }

// Parametrised over Sequence, with one test for each entry of the instantiation below.
class XdndFilterSequence : public ::testing::TestWithParam<Sequence> {};

// All steps share one FilterRun, so each outcome depends on every earlier step. A failure names
// the step's index, counting from 0, and its text.
TEST_P(XdndFilterSequence, GivesTheToolkitWhatTheDragUnderWaySent) {
  FilterRun run;
  int n = 0;
  for (const Step& s : GetParam().steps) {
    EXPECT_EQ(run.Do(s.step), s.outcome) << "step " << n << ": " << s.step;
    ++n;
  }
}

// Each sequence's name becomes its test's name, so names must be unique and made only of letters,
// digits and underscores. When an enter arrives with a drag open, the toolkit first sees a leave
// of the old source. The enter comes back later, followed by an ignored mark, and positions and
// drops of the new source that arrive meanwhile are held and sent again after it, in order.
INSTANTIATE_TEST_SUITE_P(
    Messages, XdndFilterSequence,
    ::testing::Values(Sequence{"ADropAcceptedAtTheLastPositionIsTaken",
                               {{"enter A", "pass enter A"},
                                {"position A", "pass position A"},
                                {"answer yes", ""},
                                {"drop A", "take"},
                                {"state", "open -"}}},
                      Sequence{"ADropRefusedAtTheLastPositionIsTheToolkits",
                               {{"enter A", "pass enter A"},
                                {"position A", "pass position A"},
                                {"answer no", ""},
                                {"drop A", "pass drop A"}}},
                      Sequence{"ADropAfterAPositionNotYetAnsweredIsTheToolkits",
                               {{"enter A", "pass enter A"},
                                {"position A", "pass position A"},
                                {"answer yes", ""},
                                {"position A", "pass position A"},
                                {"drop A", "pass drop A"}}},
                      Sequence{"ADropOnAnotherWindowThanTheAnsweredOneIsTheToolkits",
                               {{"enter A", "pass enter A"},
                                {"position A", "pass position A"},
                                {"answer yes", ""},
                                {"drop A elsewhere", "pass drop A"}}},
                      Sequence{"ADropBeforeAnyPositionIsTheToolkits",
                               {{"enter A", "pass enter A"}, {"drop A", "pass drop A"}}},
                      Sequence{"ADropFromAWindowThatNeverEnteredIsIgnored",
                               {{"enter A", "pass enter A"},
                                {"position A", "pass position A"},
                                {"answer yes", ""},
                                {"drop B", "ignore"},
                                {"state", "open A"},
                                {"drop A", "take"}}},
                      Sequence{"APositionFromAWindowThatNeverEnteredIsIgnored",
                               {{"enter A", "pass enter A"},
                                {"position A", "pass position A"},
                                {"answer yes", ""},
                                {"position B", "ignore"},
                                {"drop A", "take"}}},
                      Sequence{"ALeaveFromAWindowThatNeverEnteredIsIgnored",
                               {{"enter A", "pass enter A"},
                                {"position A", "pass position A"},
                                {"leave B", "ignore"},
                                {"state", "open A"},
                                {"position A", "pass position A"},
                                {"answer yes", ""},
                                {"drop A", "take"}}},
                      Sequence{"WithNoDragOpenEverythingButAnEnterIsIgnored",
                               {{"drop A", "ignore"},
                                {"position A", "ignore"},
                                {"leave A", "ignore"},
                                {"drop -", "ignore"},
                                {"enter A", "pass enter A"},
                                {"position A", "pass position A"}}},
                      Sequence{"MessagesAfterTheDropAreIgnored",
                               {{"enter A", "pass enter A"},
                                {"position A", "pass position A"},
                                {"answer yes", ""},
                                {"drop A", "take"},
                                {"drop A", "ignore"},
                                {"position A", "ignore"},
                                {"leave A", "ignore"}}},
                      Sequence{"ALeaveEndsTheDragAndItsAnswer",
                               {{"enter A", "pass enter A"},
                                {"position A", "pass position A"},
                                {"answer yes", ""},
                                {"leave A", "pass leave A"},
                                {"enter A", "pass enter A"},
                                {"drop A", "pass drop A"}}},
                      Sequence{"OtherMessagesPass",
                               {{"other A", "pass other"}, {"enter A", "pass enter A"}, {"other", "pass other"}}},
                      Sequence{"AnEnterWhileADragIsOpenEndsItAndComesAfter",
                               {{"enter A", "pass enter A"},
                                {"position A", "pass position A"},
                                {"enter B", "pass leave A"},
                                {"position B", "hold"},
                                {"state", "open - replaying"},
                                {"deliver", "pass enter B"},
                                {"deliver", "ignore"},  // the mark after it: more was sent again
                                {"state", "open B replaying"},
                                {"deliver", "pass position B"},
                                {"deliver", "ignore"},  // the last mark
                                {"state", "open B"},
                                {"answer yes", ""},
                                {"drop B", "take"}}},
                      Sequence{"AnEnterFromTheOpenDragsOwnSourceEndsItToo",
                               {{"enter A", "pass enter A"},
                                {"enter A", "pass leave A"},
                                {"deliver", "pass enter A"},
                                {"deliver", "ignore"},
                                {"state", "open A"},
                                {"position A", "pass position A"}}},
                      Sequence{"MessagesOfTheNewDragStayInTheirOrder",
                               {{"enter A", "pass enter A"},
                                {"enter B", "pass leave A"},
                                {"position B", "hold"},
                                {"deliver", "pass enter B"},
                                {"position B", "hold"},  // sent before its turn came: after the first
                                {"deliver", "ignore"},
                                {"deliver", "pass position B"},
                                {"deliver", "ignore"},
                                {"drop B", "hold"},
                                {"deliver", "pass position B"},
                                {"deliver", "ignore"},
                                {"deliver", "pass drop B"},
                                {"deliver", "ignore"},
                                {"state", "open -"}}},
                      Sequence{"PositionsSentAgainThatTheToolkitTakesHoldNothingBack",
                               {{"enter A", "pass enter A"},
                                {"enter B", "pass leave A"},
                                {"position B", "hold"},
                                {"position B", "hold"},
                                {"deliver", "pass enter B"},
                                {"deliver", "ignore"},
                                {"deliver", "pass position B"},
                                // Handling that position, the toolkit takes the next one
                                // from its queue: it never comes back to the filter.
                                {"compress", ""},
                                {"deliver", "ignore"},
                                {"deliver", "ignore"},
                                {"state", "open B"},
                                {"position B", "pass position B"},
                                {"answer yes", ""},
                                {"drop B", "take"},
                                {"enter C", "pass enter C"},
                                {"position C", "pass position C"}}},
                      Sequence{"AMessageFromAnotherWindowWhileADragIsSentAgainIsNotHeld",
                               {{"enter A", "pass enter A"},
                                {"enter B", "pass leave A"},
                                {"position C", "ignore"},
                                {"deliver", "pass enter B"},
                                {"position B", "hold"},
                                {"leave C", "ignore"},
                                {"deliver", "ignore"},
                                {"deliver", "pass position B"},
                                {"deliver", "ignore"},
                                {"state", "open B"}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
