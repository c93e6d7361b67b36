// Texts and files dragged from another program (tests/display/xdnd_source,
// a separate process speaking XDND) onto the drop zones of both forms, on a
// real X server with a window manager: the bytes as the source sent them,
// texts around the transfer's piece sizes, a source that stops sending, and
// the source told that the drop is over only once the text is taken; file
// lists, whose source may be hung or offer a list of gigabytes; messages
// from a window that never entered; and, after each drop, the window at
// rest, as the user sees it.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/MenuBar1.h"
#include "core/Messages.h"
#include "core/t.h"
#include "dialogs/favertissement.h"
#include "framework/run/Application.h"
#include "framework/system/Dialogs.h"
#include "framework/run/StallProbe.h"
#include "framework/Testing.h"
#include "framework/transfer/X11Selection.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"
#include "punctuation/Fponctuation.h"
#include "tests/app/AppFixture.h"
#include "tests/display/Desktop.h"
#include "tests/display/ToolkitDialogs.h"
#include "tests/support/AppSession.h"
#include "tests/support/TempDir.h"
#include "tests/support/UserKeys.h"
#include "texts/Module1.h"

namespace {

// What the source program printed and how it ended.
struct SourceRun {
  int exitStatus = -1;
  std::vector<std::string> lines;

  // The first line that starts with `word`, or "".
  std::string Line(const std::string& word) const {
    for (const std::string& l : lines)
      if (l.rfind(word + " ", 0) == 0) return l;
    return "";
  }
};

// The source program (tests/display/xdnd_source) running beside the test,
// its standard output in a file.
class Source {
 public:
  // `args` after the program's name; `hold` sets XDND_SOURCE_HOLD.
  explicit Source(const std::vector<std::string>& args, bool hold = false) : printed_(dir_ / "printed") {
    std::vector<std::string> all = {XDND_SOURCE};
    all.insert(all.end(), args.begin(), args.end());
    pid_ = ::fork();
    if (pid_ == 0) {
      if (!std::freopen(printed_.c_str(), "w", stdout)) ::_exit(1);
      if (hold) ::setenv("XDND_SOURCE_HOLD", "1", 1);
      std::vector<char*> argv;
      for (const std::string& a : all) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(1);
    }
  }
  ~Source() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  Source(const Source&) = delete;
  Source& operator=(const Source&) = delete;

  // Whether it has ended (then collected by Finish).
  bool Ended() {
    if (pid_ > 0 && ::waitpid(pid_, &status_, WNOHANG) == pid_) {
      pid_ = -1;
      ended_ = true;
    }
    return ended_;
  }
  // Runs events until it has printed a line that is `line` (false after
  // `ms`, or once it ended without).
  bool WaitForLine(const std::string& line, int ms = 10000) {
    fw::ProcessEventsUntil([&] { return HasPrinted(line) || Ended(); }, ms);
    return HasPrinted(line);
  }
  void Signal(int signal) {
    if (pid_ > 0) ::kill(pid_, signal);
  }
  // Runs events until it ends (killed after `ms`): what it printed.
  SourceRun Finish(int ms = 40000) {
    fw::ProcessEventsUntil([&] { return Ended(); }, ms);
    if (!ended_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &status_, 0);
      pid_ = -1;
    }
    SourceRun run;
    run.exitStatus = ended_ && WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    std::istringstream lines(TempDir::ReadFile(printed_));
    for (std::string l; std::getline(lines, l);) run.lines.push_back(l);
    return run;
  }

 private:
  bool HasPrinted(const std::string& line) const {
    std::istringstream lines(TempDir::ReadFile(printed_));
    for (std::string l; std::getline(lines, l);)
      if (l == line) return true;
    return false;
  }

  TempDir dir_;
  std::string printed_;
  pid_t pid_ = -1;
  int status_ = 0;
  bool ended_ = false;
};

// The point (x, y) of the screen, over the top-level window `target`, as
// arguments of the source program.
std::vector<std::string> At(desktop::WindowId target, int x, int y) {
  return {std::to_string(target), std::to_string(x), std::to_string(y)};
}

// The top-level window of the form shown, and a point of its drop zone on
// the screen, as arguments of the source program.
std::vector<std::string> Target(bool nano) {
  fw::Window& form = nano ? static_cast<fw::Window&>(fnano()) : static_cast<fw::Window&>(FPR());
  fw::Canvas& zone = nano ? *fnano().Canvas5 : *FPR().Canvas5;
  EXPECT_TRUE(desktop::WaitShown(form));
  const desktop::Box client = desktop::ClientOnScreen(form);
  const int x = client.x + zone.Left() + zone.Width() / 2;
  const int y = client.y + zone.Top() + std::min(zone.Height() / 2, 30);
  return At(desktop::IdOf(form), x, y);
}

// Drags `bytes` from another program onto `target` (At, Target), lets events
// run until the source has ended, then, when `counted`, until the count has
// ended.
// `whileArriving`, when given, runs from the event loop at each turn while
// the text is arriving. With `moveMs`, the source moves the drag over the
// window for that long before it drops it.
SourceRun DragOnto(const std::vector<std::string>& target, const std::string& mode, const std::string& bytes,
                   std::size_t chunk = 65536, const std::string& forms = "mime",
                   const std::function<void()>& whileArriving = nullptr, long moveMs = 0, bool counted = true) {
  TempDir dir;
  const std::string offered = dir / "offered";
  TempDir::WriteFile(offered, bytes);
  std::vector<std::string> args = target;
  for (const std::string& a : {mode, offered, std::to_string(chunk), forms, std::to_string(moveMs)}) args.push_back(a);
  Source source(args);
  bool seenArriving = false;
  fw::ProcessEventsUntil(
      [&] {
        if (whileArriving && fw::DroppedTextArriving()) {
          seenArriving = true;
          whileArriving();
        }
        return source.Ended();
      },
      40000);
  if (whileArriving) {
    EXPECT_TRUE(seenArriving) << "the event loop never turned while the text arrived";
  }
  const SourceRun run = source.Finish(0);
  if (counted) {
    EXPECT_TRUE(testsupport::WaitUntilNoCount());
  }
  desktop::Settle(50);
  return run;
}

SourceRun DragFromAnotherProgram(bool nano, const std::string& mode, const std::string& bytes,
                                 std::size_t chunk = 65536, const std::string& forms = "mime",
                                 const std::function<void()>& whileArriving = nullptr, long moveMs = 0) {
  return DragOnto(Target(nano), mode, bytes, chunk, forms, whileArriving, moveMs);
}

// What a form shows once a drop has ended, whatever it brought and however
// it ended: no reception (status, bar), the totals in their place, and an
// include box that takes a click (they refuse one while the bar is shown).
// The other form shows no reception either.
void ExpectAtRest(bool nano, bool clickABox = true) {
  SCOPED_TRACE(nano ? "nano form" : "standard form");
  EXPECT_EQ(FPR().STencours->Text(), "");
  EXPECT_FALSE(FPR().ProgressBar1->Visible());
  EXPECT_EQ(fnano().STencours->Text(), "");
  EXPECT_FALSE(fnano().ProgressBar1->Visible());
  fw::Label& totals = nano ? *fnano().STinfos : *FPR().STinfos;
  fw::Label& values = nano ? *fnano().STinfosr : *FPR().STinfosr;
  EXPECT_TRUE(totals.Visible());
  EXPECT_TRUE(values.Visible());
  if (!clickABox) return;
  fw::CheckBox& box = nano ? *fnano().CBinvisibles : *FPR().CBinvisibles;
  const bool before = box.Value();
  // On the box itself, left of its caption.
  desktop::ClickByUser(box, 8, box.Height() / 2);
  EXPECT_TRUE(fw::ProcessEventsUntil([&] { return box.Value() != before; }, 3000)) << "the include box refused a click";
  EXPECT_TRUE(testsupport::WaitUntilNoCount());
  if (box.Value() != before) {
    desktop::ClickByUser(box, 8, box.Height() / 2);
    EXPECT_TRUE(fw::ProcessEventsUntil([&] { return box.Value() == before; }, 3000));
    EXPECT_TRUE(testsupport::WaitUntilNoCount());
  }
}

// "a", then "é" (two bytes, one character) up to `size` bytes, then "b" when
// one byte is left: an "é" straddles every boundary at an odd offset.
std::string Letters(std::size_t size) {
  std::string s = "a";
  while (s.size() + 2 <= size) s += "\xC3\xA9";
  if (s.size() < size) s += "b";
  return s;
}

struct Expected {
  std::int32_t code;
  std::int64_t occurrences;
};

struct DropCase {
  const char* name;
  bool nano;
  const char* forms;  // as the source offers the text (see xdnd_source)
  const char* mode;
  std::string bytes;
  std::size_t chunk;
  std::int64_t raw;
  std::vector<Expected> counts;
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class TextDragged : public AppTest, public ::testing::WithParamInterface<DropCase> {};

// The text is counted as the bytes the source sent, decoded by the program's
// own rule (a byte-order mark and a NUL are characters; an invalid sequence
// is one U+FFFD per maximal invalid part); the source hears that the drop was
// taken as a copy only once every byte has been sent.
TEST_P(TextDragged, IsCountedAsSent) {
  const DropCase& c = GetParam();
  if (c.nano) App().Nano();
  const SourceRun run = DragFromAnotherProgram(c.nano, c.mode, c.bytes, c.chunk, c.forms);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.Line("status"), "status 1");
  EXPECT_EQ(run.Line("finished"), "finished 1 XdndActionCopy " + std::to_string(c.bytes.size()));
  // The text is asked for as of the drop.
  const std::string request = run.Line("request");
  EXPECT_EQ(request.substr(request.size() - 2), " 1") << request;
  EXPECT_EQ(fw::testing::TakeMessages(), std::vector<fw::String>{});
  EXPECT_EQ(FPR().t1->nbbrut, c.raw);
  for (const Expected& e : c.counts) EXPECT_EQ(FPR().t1->Occurrences(e.code), e.occurrences) << "code " << e.code;
  ExpectAtRest(c.nano);
}

constexpr std::size_t kPiece = fw::detail::kPieceBytes;  // the reader's property read

// The longest the event loop may go without a turn while a drop goes on. The
// toolkit's own transfer held it 5 to 10 s on a source that does not answer;
// the program's turns take milliseconds, but display tests run side by side
// and a loaded machine has been seen to leave a process without the
// processor for a second and more. The bound is below the first and far
// above the second: it is never retried.
constexpr double kLongestStallMs = 3000;

INSTANTIATE_TEST_SUITE_P(
    Sources, TextDragged,
    ::testing::Values(
        DropCase{"ByteOrderMarkAndTrailingNul",
                 false,
                 "x11",
                 "whole",
                 std::string("\xEF\xBB\xBF"
                             "ab\0",
                             6),
                 0,
                 4,
                 {{0xFEFF, 1}, {0, 1}, {'a', 1}}},
        DropCase{"CutSequenceIsOneReplacement",
                 false,
                 "x11",
                 "whole",
                 "a\xE2\x82"
                 "b",
                 0,
                 3,
                 {{0xFFFD, 1}, {'b', 1}}},
        DropCase{"OnTheNanoForm", true, "mime", "whole", "xyz", 0, 3, {{'y', 1}}},
        DropCase{"OnePieceLessOneByte",
                 false,
                 "mime",
                 "whole",
                 Letters(kPiece - 1),
                 0,
                 1 + (kPiece - 2) / 2,
                 {{0xE9, (kPiece - 2) / 2}}},
        DropCase{
            "OnePiece", false, "mime", "whole", Letters(kPiece), 0, 2 + (kPiece - 2) / 2, {{0xE9, (kPiece - 2) / 2}}},
        DropCase{"OnePiecePlusOneByte",
                 false,
                 "mime",
                 "whole",
                 Letters(kPiece + 1),
                 0,
                 1 + kPiece / 2,
                 {{0xE9, kPiece / 2}}},
        DropCase{"IncrementalPiecesOneByteShort",
                 false,
                 "mime",
                 "incr",
                 Letters(2 * kPiece + 1),
                 kPiece - 1,
                 1 + kPiece,
                 {{0xE9, kPiece}}},
        DropCase{"IncrementalPiecesOneByteOver",
                 false,
                 "mime",
                 "incr",
                 Letters(2 * kPiece + 1),
                 kPiece + 1,
                 1 + kPiece,
                 {{0xE9, kPiece}}},
        DropCase{"SmallIncrementalPieces", false, "mime", "incr", Letters(100001), 4096, 1 + 50000, {{0xE9, 50000}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct StopCase {
  const char* name;
  const char* mode;
  fw::detail::SelectionLimits limits;
  fw::String (*message)();
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class SourceStops : public AppTest, public ::testing::WithParamInterface<StopCase> {
 protected:
  void TearDown() override {
    fw::detail::SetSelectionLimits({});
    AppTest::TearDown();
  }
};

// A source whose text does not come whole: the user is told why (stopped,
// too slow, gone; never that the item holds no text), the results shown
// stay, and the source, when it is still there, hears the drop was not
// taken.
TEST_P(SourceStops, ResultsStayAndTheUserIsToldWhy) {
  DropText("aaaa");
  const std::string title = FPR().Title();
  fw::testing::TakeMessages();
  fw::detail::SetSelectionLimits(GetParam().limits);
  const SourceRun run = DragFromAnotherProgram(false, GetParam().mode, Letters(200001), 4096);
  EXPECT_EQ(run.exitStatus, 0);
  if (std::string(GetParam().mode) != "quit") {
    EXPECT_EQ(run.Line("finished").rfind("finished 0 None", 0), 0u) << run.Line("finished");
  }
  EXPECT_TRUE(fw::ProcessEventsUntil([] { return App().PeutRecevoir(); }, 10000));
  EXPECT_EQ(fw::testing::TakeMessages(), std::vector<fw::String>{GetParam().message()});
  EXPECT_EQ(FPR().t1->nbbrut, 4);
  EXPECT_EQ(FPR().Title(), title);
  EXPECT_TRUE(App().PeutRecevoir());
  ExpectAtRest(false);
}

fw::detail::SelectionLimits PaceAfter(int graceMs) {
  fw::detail::SelectionLimits limits;
  limits.graceMs = graceMs;
  limits.minBytesPerSecond = 1u << 20;
  return limits;
}

INSTANTIATE_TEST_SUITE_P(Sources, SourceStops,
                         ::testing::Values(StopCase{"NeverAnswers", "silent", {}, Module1::LFdepotsansreponse},
                                           StopCase{"StopsMidway", "stop", {}, Module1::LFdepotinterrompu},
                                           // 4 KB every 100 ms: working, but too slow for 1 MiB/s.
                                           StopCase{"TooSlow", "slow", PaceAfter(500), Module1::LFdepottroplent},
                                           StopCase{"QuitsAfterTheDrop", "quit", {}, Module1::LFdepotferme}),
                         [](const auto& info) { return std::string(info.param.name); });

// A source that sends slowly: the event loop turns while the text arrives,
// the program is in its intake (no other input taken) and shows it on both
// forms, and the text is counted in the end.
TEST_F(AppTest, SlowSourceIsCountedWhileTheWindowsStayLive) {
  DropText("aaaa");
  std::string status;
  bool refused = false;
  const std::string text = Letters(10 * 4096);  // "a", "é" x 20479, "b"
  const SourceRun run = DragFromAnotherProgram(false, "slow", text, 4096, "mime", [&] {
    if (!FPR().STencours->Text().empty()) status = FPR().STencours->Text();
    refused = !App().PeutRecevoir();
  });
  EXPECT_EQ(status, Module1::LFreceptiondepot());
  EXPECT_TRUE(refused);
  EXPECT_EQ(run.Line("finished"), "finished 1 XdndActionCopy " + std::to_string(text.size()));
  EXPECT_EQ(FPR().t1->nbbrut, 20481);
  EXPECT_EQ(fw::testing::TakeMessages(), std::vector<fw::String>{});
}

// Escape while a dropped text arrives gives it up: the source hears it was
// not taken, no message, the results and the bar at rest as they were.
TEST_F(AppTest, EscapeGivesADroppedTextUpAndKeepsTheResults) {
  DropText("aaaa");
  const std::string title = FPR().Title();
  fw::testing::TakeMessages();
  const SourceRun run =
      DragFromAnotherProgram(false, "slow", Letters(40 * 4096), 4096, "mime", [pressed = false]() mutable {
        if (!pressed) userkeys::Press("Escape");
        pressed = true;
      });
  EXPECT_EQ(run.Line("finished").rfind("finished 0 None", 0), 0u) << run.Line("finished");
  EXPECT_EQ(fw::testing::TakeMessages(), std::vector<fw::String>{});
  EXPECT_EQ(FPR().t1->nbbrut, 4);
  EXPECT_EQ(FPR().Title(), title);
  EXPECT_EQ(FPR().STencours->Text(), "");
  EXPECT_FALSE(FPR().ProgressBar1->Visible());
  EXPECT_TRUE(App().PeutRecevoir());
}

// A drag refused while another dropped text arrives, from a source that
// then ends without a drop or a leave, leaves nothing behind that refuses
// the next drag: once the first text is counted, the next drop is taken,
// round after round.
TEST_F(AppTest, ARefusedDragFromASourceThatVanishesLeavesTheNextDropTaken) {
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    App().Effacerlesresultats();
    fw::testing::TakeMessages();
    SourceRun refused;
    bool tried = false;
    const std::string text = Letters(4 * 4096);
    const SourceRun first = DragFromAnotherProgram(false, "slow", text, 4096, "mime", [&] {
      if (tried) return;
      tried = true;
      refused = DragFromAnotherProgram(false, "vanish", "qq");
    });
    EXPECT_EQ(refused.Line("status"), "status 0");
    EXPECT_EQ(first.Line("finished"), "finished 1 XdndActionCopy " + std::to_string(text.size()));
    const SourceRun next = DragFromAnotherProgram(false, "whole", "xyz");
    EXPECT_EQ(next.Line("status"), "status 1");
    EXPECT_EQ(next.Line("finished"), "finished 1 XdndActionCopy 3");
    EXPECT_EQ(FPR().t1->Occurrences('y'), 1);
    EXPECT_EQ(FPR().t1->Occurrences('q'), 0);
    EXPECT_EQ(fw::testing::TakeMessages(), std::vector<fw::String>{});
  }
}

// With a result shown and "donner le choix" in force, the question comes
// while the source waits; the source hears the drop was taken once answered.
TEST_F(AppTest, QuestionAskedForADraggedTextThenAdded) {
  DropText("aaaa");
  App().versdonnerlechoix();
  int asked = 0;
  fw::testing::SetModalHandler([&](fw::Window& w) {
    ++asked;
    EXPECT_EQ(&w, &favertissement());
    favertissement().pbajouter->Push();
  });
  const SourceRun run = DragFromAnotherProgram(false, "whole", "bb");
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(run.Line("finished"), "finished 1 XdndActionCopy 2");
  EXPECT_EQ(FPR().t1->nbbrut, 6);
  EXPECT_EQ(FPR().Title(), " aaaa + bb");
}

// With a result shown and "donner le choix" in force, a text dragged from
// another program brings the question; Escape pressed there, as the user
// presses it, answers it (Annuler), as it does for any text: the drop's
// reception, over by then, takes no key. The results stay.
void ExpectEscapeAnswersTheQuestionOfADraggedText() {
  const std::string title = FPR().Title();
  const std::int64_t raw = FPR().t1->nbbrut;
  App().versdonnerlechoix();
  bool answered = false;
  fw::testing::SetModalHandler([&](fw::Window& w) {
    ASSERT_EQ(&w, &favertissement());
    ASSERT_TRUE(userkeys::ShowActive(w));
    desktop::PressKeys("Escape");
    answered = fw::ProcessEventsUntil([] { return !favertissement().Visible(); }, 3000);
    if (!answered) favertissement().PushButton1->Push();
  });
  DragFromAnotherProgram(false, "whole", "bb");
  EXPECT_TRUE(answered) << "Escape did not reach the question";
  EXPECT_EQ(FPR().t1->nbbrut, raw);
  EXPECT_EQ(FPR().Title(), title);
}

TEST_F(AppTest, EscapeOnTheQuestionOfADraggedTextAnswersIt) {
  DropText("aaaa");
  ExpectEscapeAnswersTheQuestionOfADraggedText();
}

// While the replace/add question about another text is up, the drop zone
// refuses a drag from another program: the source hears so before dropping,
// and the results stay.
TEST_F(AppTest, DraggedTextRefusedWhileTheQuestionIsUp) {
  DropText("aaaa");
  App().versdonnerlechoix();
  SourceRun run;
  fw::testing::SetModalHandler([&](fw::Window&) {
    run = DragFromAnotherProgram(false, "whole", "zz");
    favertissement().PushButton1->Push();  // Annuler
  });
  DropText("bbb");
  EXPECT_EQ(run.exitStatus, 2);
  EXPECT_EQ(run.Line("status"), "status 0");
  EXPECT_EQ(run.Line("request"), "");
  EXPECT_EQ(FPR().t1->nbbrut, 4);
  EXPECT_EQ(FPR().t1->Occurrences('z'), 0);
}

struct IntruderCase {
  const char* name;
  const char* message;  // what the window that never entered sends
  long moveMs;          // how long the drag under way moves over the window
};

void PrintTo(const IntruderCase& c, std::ostream* os) { *os << c.name; }

class WindowThatNeverEntered : public AppTest, public ::testing::WithParamInterface<IntruderCase> {};

// While another program's drag is over the window (held after its first
// position was answered), a window that sent no XdndEnter sends a drop, a
// position or a leave: it is ignored (it hears nothing), and the drag under
// way goes on as if it had not come: its drop is taken, its text counted,
// and it hears XdndFinished.
TEST_P(WindowThatNeverEntered, IsIgnoredAndTheDragUnderWayGoesOn) {
  const IntruderCase& c = GetParam();
  TempDir dir;
  TempDir::WriteFile(dir / "offered", "xyz");
  std::vector<std::string> args = Target(false);
  for (const std::string& a :
       {std::string("whole"), dir / "offered", std::string("65536"), std::string("mime"), std::to_string(c.moveMs)})
    args.push_back(a);
  Source drag(args, true);
  ASSERT_TRUE(drag.WaitForLine("held"));
  std::vector<std::string> intruderArgs = Target(false);
  intruderArgs.push_back(std::string("intrude-") + c.message);
  intruderArgs.push_back("/dev/null");
  Source intruder(intruderArgs);
  ASSERT_TRUE(intruder.WaitForLine("sent"));
  drag.Signal(SIGUSR1);
  const SourceRun run = drag.Finish();
  EXPECT_TRUE(testsupport::WaitUntilNoCount());
  // Whatever the program sent the intruder before the drag's XdndFinished
  // has reached it by now: it reads its queue once more, then ends.
  intruder.Signal(SIGTERM);
  const SourceRun intruded = intruder.Finish();
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.Line("finished"), "finished 1 XdndActionCopy 3");
  EXPECT_EQ(intruded.exitStatus, 0);
  EXPECT_EQ(intruded.Line("status"), "");
  EXPECT_EQ(intruded.Line("finished"), "");
  EXPECT_EQ(FPR().t1->nbbrut, 3);
  EXPECT_EQ(FPR().t1->Occurrences('y'), 1);
  EXPECT_EQ(fw::testing::TakeMessages(), std::vector<fw::String>{});
  ExpectAtRest(false);
}

INSTANTIATE_TEST_SUITE_P(Sources, WindowThatNeverEntered,
                         ::testing::Values(IntruderCase{"Drop", "drop", 0}, IntruderCase{"Position", "position", 0},
                                           IntruderCase{"Leave", "leave", 100}),
                         [](const auto& info) { return std::string(info.param.name); });

// Lines of addresses, `size` bytes in all.
std::string Addresses(std::size_t size) {
  std::string list;
  while (list.size() < size) list += "file:///tmp/dossier/fichier-" + std::to_string(list.size()) + ".vlk\r\n";
  return list;
}

// File lists dragged from another program (addresses in a text/uri-list).
class FileListDragged : public AppTest {
 protected:
  void TearDown() override {
    fw::detail::SetSelectionLimits({});
    AppTest::TearDown();
  }
  // "abc" counted and saved as an archive, then the results cleared: the
  // archive's address, as a file list gives it.
  static std::string SavedArchive() {
    DropText("abc");
    const fw::FolderItem file = TempFolder().Child("glisse.vlk");
    fw::testing::QueueSaveDialogAnswer(file);
    fw::TheApplication()->ChooseMenuItem(FichierSauvegarderlesrésultats());
    App().Effacerlesresultats();
    EXPECT_EQ(FPR().t1->nbbrut, 0);
    return "file://" + file.Path();
  }
  // Results to keep: "aaaa" counted.
  static void ShowSomeResults() {
    DropText("aaaa");
    fw::testing::TakeMessages();
  }
  static void ExpectResultsKept(const std::string& title) {
    EXPECT_EQ(FPR().t1->nbbrut, 4);
    EXPECT_EQ(FPR().Title(), title);
    EXPECT_TRUE(App().PeutRecevoir());
  }
};

struct ArchiveCase {
  const char* name;
  bool nano;
  const char* mode;
  const char* forms;
  std::size_t chunk;
  long moveMs;
  const char* before;  // lines before the archive's address
  const char* after;   // lines after it
};

void PrintTo(const ArchiveCase& c, std::ostream* os) { *os << c.name; }

class ArchiveDragged : public FileListDragged, public ::testing::WithParamInterface<ArchiveCase> {};

// An archive first in the list is opened as the file, not counted as its
// address's text, the source hears the drop was taken, and the window is at
// rest.
TEST_P(ArchiveDragged, IsOpened) {
  const ArchiveCase& c = GetParam();
  const std::string list = std::string(c.before) + SavedArchive() + "\r\n" + c.after;
  if (c.nano) App().Nano();
  const SourceRun run = DragFromAnotherProgram(c.nano, c.mode, list, c.chunk, c.forms, nullptr, c.moveMs);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.Line("finished").rfind("finished 1 XdndActionCopy", 0), 0u) << run.Line("finished");
  EXPECT_EQ(fw::testing::TakeMessages(), std::vector<fw::String>{});
  EXPECT_EQ(FPR().t1->nbbrut, 3);
  EXPECT_EQ(FPR().Title(), " glisse");
  ExpectAtRest(c.nano);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, ArchiveDragged,
    ::testing::Values(ArchiveCase{"Alone", false, "whole", "uri", 0, 0, "", ""},
                      ArchiveCase{"AloneOnTheNanoForm", true, "whole", "uri", 0, 0, "", ""},
                      ArchiveCase{"FirstOfTwo", false, "whole", "uri", 0, 0, "", "file:///tmp/notes.txt\r\n"},
                      ArchiveCase{"AfterAComment", false, "whole", "uri", 0, 0, "# dragged\r\n", ""},
                      ArchiveCase{"WithItsPathAsText", false, "whole", "uri+text", 0, 0, "", ""},
                      ArchiveCase{"InIncrementalPieces", false, "incr", "uri", 7, 0, "", ""},
                      ArchiveCase{"AfterMovingOverTheWindow", false, "whole", "uri+text", 0, 600, "", ""},
                      ArchiveCase{"AfterMovingOverTheNanoForm", true, "whole", "uri+text", 0, 600, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct NoArchiveCase {
  const char* name;
  bool nano;
  const char* forms;
  const char* list;
};

void PrintTo(const NoArchiveCase& c, std::ostream* os) { *os << c.name; }

class NoArchiveDragged : public FileListDragged, public ::testing::WithParamInterface<NoArchiveCase> {};

// A list whose first item is no archive (nor a web link offered with its
// text) is refused at the drop, as the drop zone refuses what it does not
// take: nothing said, the results kept, the source told it was not taken,
// the window at rest.
TEST_P(NoArchiveDragged, IsRefusedAtTheDrop) {
  const NoArchiveCase& c = GetParam();
  ShowSomeResults();
  const std::string title = FPR().Title();
  if (c.nano) App().Nano();
  const SourceRun run = DragFromAnotherProgram(c.nano, "whole", c.list, 0, c.forms);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.Line("finished").rfind("finished 0 None", 0), 0u) << run.Line("finished");
  EXPECT_EQ(fw::testing::TakeMessages(), std::vector<fw::String>{});
  ExpectResultsKept(title);
  ExpectAtRest(c.nano);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, NoArchiveDragged,
    ::testing::Values(NoArchiveCase{"AnotherFile", false, "uri", "file:///tmp/notes.txt\r\n"},
                      NoArchiveCase{"AnotherFileOnTheNanoForm", true, "uri", "file:///tmp/notes.txt\r\n"},
                      NoArchiveCase{"AnotherFileWithItsPath", false, "uri+text", "file:///tmp/notes.txt\r\n"},
                      NoArchiveCase{"AFolder", false, "uri", "file:///tmp/\r\n"},
                      NoArchiveCase{"AFolderOnTheNanoForm", true, "uri+text", "file:///tmp\r\n"},
                      NoArchiveCase{"WebLinkWithoutText", false, "uri", "https://example.org/\r\n"},
                      NoArchiveCase{"EmptyList", false, "uri", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct UnreadableCase {
  const char* name;
  bool nano;
  bool folder;  // a folder named as an archive, else a file of other bytes
};

void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }

class UnreadableArchiveDragged : public FileListDragged, public ::testing::WithParamInterface<UnreadableCase> {};

// A dragged item named as an archive that is none (other bytes, a folder)
// is taken at the drop and the user is told it could not be read, with the
// results kept and the window at rest.
TEST_P(UnreadableArchiveDragged, IsToldAndTheWindowIsAtRest) {
  const UnreadableCase& c = GetParam();
  ShowSomeResults();
  const std::string title = FPR().Title();
  const fw::FolderItem item = TempFolder().Child("pas-une.vlk");
  if (c.folder) {
    item.CreateAsFolder();
  } else {
    TempDir::WriteFile(item.Path(), "not an archive at all");
  }
  if (c.nano) App().Nano();
  const SourceRun run = DragFromAnotherProgram(c.nano, "whole", "file://" + item.Path() + "\r\n", 0, "uri");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.Line("finished").rfind("finished 1 XdndActionCopy", 0), 0u) << run.Line("finished");
  const fw::String told = c.folder ? Messages::LectureImpossible(item.Name(), fw::FileError::IsFolder)
                                   : Messages::PasUneArchive(item.Name());
  EXPECT_EQ(fw::testing::TakeMessages(), std::vector<fw::String>{told});
  ExpectResultsKept(title);
  ExpectAtRest(c.nano);
}

INSTANTIATE_TEST_SUITE_P(Sources, UnreadableArchiveDragged,
                         ::testing::Values(UnreadableCase{"OtherBytes", false, false},
                                           UnreadableCase{"OtherBytesOnTheNanoForm", true, false},
                                           UnreadableCase{"AFolder", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// With a result shown and "donner le choix" in force, the question about a
// dragged archive comes with the window at rest: the reception is over
// before the program asks.
TEST_F(FileListDragged, TheQuestionComesOnceTheReceptionIsOver) {
  const std::string list = SavedArchive() + "\r\n";
  ShowSomeResults();
  App().versdonnerlechoix();
  int asked = 0;
  fw::testing::SetModalHandler([&](fw::Window& w) {
    ++asked;
    EXPECT_EQ(&w, &favertissement());
    ExpectAtRest(false, false);
    favertissement().pbajouter->Push();
  });
  const SourceRun run = DragFromAnotherProgram(false, "whole", list, 0, "uri");
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(run.Line("finished").rfind("finished 1 XdndActionCopy", 0), 0u) << run.Line("finished");
  EXPECT_EQ(FPR().t1->nbbrut, 7);
  ExpectAtRest(false);
}

// A web link offered with its text (a browser's drag) is counted as the
// text.
TEST_F(FileListDragged, WebLinkWithItsTextIsCounted) {
  const std::string link = "https://example.org/\r\n";
  const SourceRun run = DragFromAnotherProgram(false, "whole", link, 0, "uri+text");
  EXPECT_EQ(run.Line("finished").rfind("finished 1 XdndActionCopy", 0), 0u) << run.Line("finished");
  EXPECT_EQ(fw::testing::TakeMessages(), std::vector<fw::String>{});
  EXPECT_EQ(FPR().t1->nbbrut, std::int64_t(link.size()));
  EXPECT_EQ(FPR().t1->Occurrences('/'), 3);
  ExpectAtRest(false);
}

// A source that never sends its file list (a busy file manager), moved over
// the window for two seconds, then dropped: the event loop turns all along,
// the user is told the source did not answer (not that it stopped sending
// what it never began) once it has been silent for the reader's quiet time,
// and the results stay.
TEST_F(FileListDragged, HungSourceLeavesTheWindowsLive) {
  ShowSomeResults();
  const std::string title = FPR().Title();
  fw::detail::SelectionLimits limits;
  limits.quietMs = 1000;
  fw::detail::SetSelectionLimits(limits);
  fw::StallProbe probe;
  probe.Start();
  const SourceRun run = DragFromAnotherProgram(false, "silent", "file:///tmp/a.vlk\r\n", 0, "uri+text", nullptr, 2000);
  probe.Stop();
  // Stalls of the toolkit's own transfer last seconds; a turn of the event
  // loop, milliseconds.
  EXPECT_LT(probe.LongestGapMs(), kLongestStallMs);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.Line("finished").rfind("finished 0 None", 0), 0u) << run.Line("finished");
  EXPECT_EQ(fw::testing::TakeMessages(), std::vector<fw::String>{Module1::LFdepotfichierssansreponse()});
  ExpectResultsKept(title);
  ExpectAtRest(false);
}

struct ListStopCase {
  const char* name;
  const char* mode;
  fw::detail::SelectionLimits limits;
  fw::String (*message)();
  bool seenArriving;  // long enough for its reception to be shown
};

void PrintTo(const ListStopCase& c, std::ostream* os) { *os << c.name; }

class FileListStops : public FileListDragged, public ::testing::WithParamInterface<ListStopCase> {};

// A source whose file list does not come whole: the user is told what
// happened (stopped, too slow, gone, no list sent), the results stay, the
// source, when still there, hears the drop was not taken, and the window is
// at rest. A list awaited long enough shows its reception meanwhile.
TEST_P(FileListStops, TheUserIsToldWhatHappened) {
  const ListStopCase& c = GetParam();
  ShowSomeResults();
  const std::string title = FPR().Title();
  fw::detail::SetSelectionLimits(c.limits);
  std::string status;
  const SourceRun run = DragFromAnotherProgram(false, c.mode, Addresses(200000), 4096, "uri",
                                               c.seenArriving ? std::function<void()>([&] {
                                                 if (!FPR().STencours->Text().empty()) status = FPR().STencours->Text();
                                               })
                                                              : nullptr);
  EXPECT_EQ(run.exitStatus, 0);
  if (std::string(c.mode) != "quit") {
    EXPECT_EQ(run.Line("finished").rfind("finished 0 None", 0), 0u) << run.Line("finished");
  }
  EXPECT_EQ(fw::testing::TakeMessages(), std::vector<fw::String>{c.message()});
  if (c.seenArriving) {
    EXPECT_EQ(status, Module1::LFreceptionfichiers());
  }
  ExpectResultsKept(title);
  ExpectAtRest(false);
}

fw::detail::SelectionLimits QuietFor(int ms) {
  fw::detail::SelectionLimits limits;
  limits.quietMs = ms;
  return limits;
}

INSTANTIATE_TEST_SUITE_P(
    Sources, FileListStops,
    ::testing::Values(ListStopCase{"StopsMidway", "stop", QuietFor(1500), Module1::LFdepotfichiersinterrompu, true},
                      // 4 KB every 100 ms: working, but too slow for 1 MiB/s.
                      ListStopCase{"TooSlow", "slow", PaceAfter(1500), Module1::LFdepotfichierstroplent, true},
                      ListStopCase{"QuitsAfterTheDrop", "quit", {}, Module1::LFdepotfichiersferme, false},
                      // Pieces that are no text: no list came, though the source answered.
                      ListStopCase{"SendsNoList", "nottext", {}, Module1::LFdepotfichierspasliste, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Escape while a file list is awaited gives the drop up, as it does a text:
// nothing said, the results kept, the source told it was not taken. The key
// is pressed on the X server, as a person presses it: after an earlier
// question the toolkit may hold no active window, and the key still comes.
TEST_F(FileListDragged, EscapeGivesTheDropUp) {
  ShowSomeResults();
  const std::string title = FPR().Title();
  const SourceRun run =
      DragFromAnotherProgram(false, "silent", "file:///tmp/a.vlk\r\n", 0, "uri", [pressed = false]() mutable {
        if (!pressed) desktop::PressKeys("Escape");
        pressed = true;
      });
  EXPECT_EQ(run.Line("finished").rfind("finished 0 None", 0), 0u) << run.Line("finished");
  EXPECT_EQ(fw::testing::TakeMessages(), std::vector<fw::String>{});
  ExpectResultsKept(title);
  ExpectAtRest(false);
}

// Escape answers the question of a dragged text after the questions of
// earlier drops (a file list's, a text's) were answered: the toolkit may
// then hold no active window while the question is in front, and the
// reception of the text, over by then, must still leave the key alone.
TEST_F(FileListDragged, EscapeAnswersTheQuestionOfADraggedTextAfterEarlierQuestions) {
  const std::string list = SavedArchive() + "\r\n";
  ShowSomeResults();
  App().versdonnerlechoix();
  fw::testing::SetModalHandler([](fw::Window&) { favertissement().pbajouter->Push(); });
  DragFromAnotherProgram(false, "whole", list, 0, "uri");
  DragFromAnotherProgram(false, "whole", "bb");
  ExpectEscapeAnswersTheQuestionOfADraggedText();
}

struct LongListCase {
  const char* name;
  const char* mode;
  std::string bytes;  // the list, or what a huge one repeats
  std::size_t chunk;
};

void PrintTo(const LongListCase& c, std::ostream* os) { *os << c.name; }

class LongFileList : public FileListDragged, public ::testing::WithParamInterface<LongListCase> {};

// A file list past the bound on a list is not read: the user is told, the
// results stay, the event loop turns all along.
TEST_P(LongFileList, IsRefusedWithAMessage) {
  const LongListCase& c = GetParam();
  ShowSomeResults();
  const std::string title = FPR().Title();
  fw::StallProbe probe;
  probe.Start();
  const SourceRun run = DragFromAnotherProgram(false, c.mode, c.bytes, c.chunk, "uri", nullptr, 300);
  probe.Stop();
  EXPECT_LT(probe.LongestGapMs(), kLongestStallMs);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.Line("finished").rfind("finished 0 None", 0), 0u) << run.Line("finished");
  EXPECT_EQ(fw::testing::TakeMessages(), std::vector<fw::String>{Module1::LFdepotfichierstroplong()});
  ExpectResultsKept(title);
  ExpectAtRest(false);
}

INSTANTIATE_TEST_SUITE_P(Sources, LongFileList,
                         ::testing::Values(LongListCase{"AnnouncedPast2GiB", "huge", Addresses(4096), 1 << 20},
                                           LongListCase{"InOnePropertyPastTheBound", "whole",
                                                        Addresses(fw::detail::kFileListBytes + 1), 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A text dragged onto the editor of a row being added in the punctuation
// window: the editor takes no drop. The toolkit would read the text itself,
// with the event loop stopped for as long as the source takes (a source that
// never answers held the windows 10 s) and with no bound on its size. The
// source hears the drop refused under the pointer; the row stays empty, its
// editor open, and the windows stay live.
struct CellDropCase {
  const char* name;
  const char* mode;  // as the source serves the text (see xdnd_source)
};

void PrintTo(const CellDropCase& c, std::ostream* os) { *os << c.name; }

class CellEditorDrop : public AppTest, public ::testing::WithParamInterface<CellDropCase> {
 protected:
  void TearDown() override {
    FponctuationWindow& p = Fponctuation();
    if (p.PBAnnuler->Enabled()) p.PBAnnuler_Action();
    App().fermerfponctuation();
    AppTest::TearDown();
  }
};

TEST_P(CellEditorDrop, IsRefusedAndTheWindowsStayLive) {
  App().OuvrirFponctuation();
  FponctuationWindow& p = Fponctuation();
  ASSERT_TRUE(desktop::WaitShown(p));
  ASSERT_TRUE(userkeys::ShowActive(p));
  p.BBPlus_Action();  // a new row, its character cell being typed
  fw::ListBox& list = *p.Listbox1;
  ASSERT_TRUE(list.Editing());
  const int row = list.ListCount() - 1;
  const auto* editor = list.widget()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->isVisible());
  const QPoint at = editor->mapToGlobal(editor->rect().center());

  fw::StallProbe probe;
  probe.Start();
  const SourceRun run =
      DragOnto(At(desktop::IdOf(p), at.x(), at.y()), GetParam().mode, "xyz", 65536, "mime", nullptr, 0, false);
  probe.Stop();
  std::printf("longest stall: %.1f ms\n", probe.LongestGapMs());
  EXPECT_LT(probe.LongestGapMs(), kLongestStallMs);
  EXPECT_EQ(run.Line("status"), "status 0");
  EXPECT_EQ(run.exitStatus, 2) << "the drop was not refused";
  EXPECT_EQ(run.Line("request"), "") << "the text was asked for";
  EXPECT_TRUE(list.Editing());
  EXPECT_EQ(list.Cell(row, 0), "");
  EXPECT_EQ(editor->text().toStdString(), "");
  EXPECT_FALSE(p.PBValider->Enabled());
}

INSTANTIATE_TEST_SUITE_P(Sources, CellEditorDrop,
                         ::testing::Values(CellDropCase{"TextSent", "whole"}, CellDropCase{"NeverAnswers", "silent"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same onto the name field of the save dialog, the toolkit's own file
// chooser: refused, the windows live, the name as it was.
class DialogFieldDrop : public AppTest, public ::testing::WithParamInterface<CellDropCase> {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    fw::testing::UseRealFileDialogs(true);
  }
  void TearDown() override {
    fw::testing::UseRealFileDialogs(false);
    AppTest::TearDown();
  }
};

// A text dragged from another program onto `field` of the toolkit's
// `dialog`: what the source saw, the longest stall of the event loop
// meanwhile, and the field's text after it.
struct FieldDrop {
  SourceRun run;
  double stall = -1;
  std::string text;
};

FieldDrop DropOnField(QDialog& dialog, QLineEdit& field, const char* mode) {
  FieldDrop drop;
  // A new folder's name editor is the view's, which deletes it when the
  // editing ends: one taken away during the drag fails the case.
  const QPointer<QLineEdit> held(&field);
  const QPoint at = field.mapToGlobal(field.rect().center());
  fw::StallProbe probe;
  probe.Start();
  drop.run =
      DragOnto(At(desktop::WindowId(dialog.winId()), at.x(), at.y()), mode, "xyz", 65536, "mime", nullptr, 0, false);
  probe.Stop();
  drop.stall = probe.LongestGapMs();
  drop.text = held ? held->text().toStdString() : "(the field was taken away)";
  return drop;
}

// Refused under the pointer, the text never asked for, the windows live, the
// field's text as it was.
void ExpectRefused(const FieldDrop& drop, const std::string& before) {
  std::printf("longest stall: %.1f ms\n", drop.stall);
  EXPECT_LT(drop.stall, kLongestStallMs);
  EXPECT_EQ(drop.run.Line("status"), "status 0");
  EXPECT_EQ(drop.run.exitStatus, 2) << "the drop was not refused";
  EXPECT_EQ(drop.run.Line("request"), "") << "the text was asked for";
  EXPECT_EQ(drop.text, before);
}

TEST_P(DialogFieldDrop, IsRefusedAndTheWindowsStayLive) {
  ASSERT_TRUE(desktop::WaitShown(FPR()));
  FieldDrop drop;
  const bool seen = toolkitdialogs::Inside(toolkitdialogs::OpenSaveDialog, [&](QDialog& dialog) {
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (field) drop = DropOnField(dialog, *field, GetParam().mode);
    return field != nullptr;
  });
  ASSERT_TRUE(seen) << "no name field was seen";
  ExpectRefused(drop, "nom");
}

// The same onto the name editor of a new folder ("Créer un nouveau dossier")
// in the open dialog, which the dialog makes once the button is pressed: the
// drop is refused, the windows stay live, and the folder keeps its name (a
// drop that was taken renamed it to the text dropped).
TEST_P(DialogFieldDrop, NewFolderEditorRefusesIt) {
  ASSERT_TRUE(desktop::WaitShown(FPR()));
  const fw::FolderItem folder = TempFolder();
  FieldDrop drop;
  std::string created;
  const bool seen = toolkitdialogs::Inside([&folder] { toolkitdialogs::OpenOpenDialog(folder); },
                                           [&](QDialog& dialog) {
                                             QLineEdit* editor = toolkitdialogs::NewFolderEditor(dialog);
                                             if (!editor) return false;
                                             created = editor->text().toStdString();  // the new folder's name
                                             drop = DropOnField(dialog, *editor, GetParam().mode);
                                             return true;
                                           });
  ASSERT_TRUE(seen) << "no name editor was seen";
  ExpectRefused(drop, created);
  std::vector<std::string> entries;
  for (const auto& e : std::filesystem::directory_iterator(folder.Path())) entries.push_back(e.path().filename());
  EXPECT_EQ(entries, std::vector<std::string>{created});
}

// The same onto an editable combo box of a dialog made at run time (none of
// the program's dialogs has one yet; a toolkit dialog may make one later):
// the drop lands on its line edit and is refused there.
TEST_P(DialogFieldDrop, ComboBoxMadeLaterRefusesIt) {
  ASSERT_TRUE(desktop::WaitShown(FPR()));
  FieldDrop drop;
  const bool seen = toolkitdialogs::Inside(toolkitdialogs::OpenWidgetsMadeLater, [&](QDialog& dialog) {
    auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("combo"));
    if (combo && combo->lineEdit()) drop = DropOnField(dialog, *combo->lineEdit(), GetParam().mode);
    return combo && combo->lineEdit();
  });
  ASSERT_TRUE(seen) << "no combo box was seen";
  ExpectRefused(drop, "nom");
}

INSTANTIATE_TEST_SUITE_P(Sources, DialogFieldDrop,
                         ::testing::Values(CellDropCase{"TextSent", "whole"}, CellDropCase{"NeverAnswers", "silent"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
