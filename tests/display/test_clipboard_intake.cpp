// The clipboard's text from another program on a real X server (the owner
// is tests/support/selection_owner, serving as each test asks): the text
// arrives while the event loop runs, the program is in its intake meanwhile,
// Escape gives the text up, an owner that stops is told as such, and the
// results shown stay whenever no text is taken.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/MenuBar1.h"
#include "core/t.h"
#include "framework/run/Application.h"
#include "framework/Testing.h"
#include "framework/transfer/X11Selection.h"
#include "mainwindow/FPR.h"
#include "tests/app/AppFixture.h"
#include "tests/display/Desktop.h"
#include "tests/support/SelectionOwner.h"
#include "tests/support/TempDir.h"
#include "tests/support/UserKeys.h"
#include "texts/Module1.h"

namespace {

using selectionowner::Owner;

class ClipboardIntake : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ASSERT_TRUE(desktop::WaitShown(FPR()));
  }
  void TearDown() override {
    fw::detail::SetSelectionLimits({});
    AppTest::TearDown();
  }
  // Some results to keep: "abc" counted.
  static void ShowSomeResults() {
    DropText("abc");
    ASSERT_EQ(FPR().t1->nbbrut, 3);
  }
  // The intake started from the menu; true once it has ended (at most 20 s).
  static bool IntakeEnds() {
    return fw::ProcessEventsUntil([] { return App().PeutRecevoir(); }, 20000);
  }
};

// Characters of a UTF-8 text: its bytes that begin one.
std::int64_t CodePoints(const std::string& s) {
  std::int64_t n = 0;
  for (const char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// A slow owner: the menu action returns at once, the program is in its
// intake (no other input, the intake's items disabled, the progress shown as
// the pieces arrive) while the event loop runs, and the text is counted in
// the end. How long the loop may wait is measured by
// test_x11_clipboard_timing.
TEST_F(ClipboardIntake, ASlowOwnersTextArrivesWhileTheWindowsAnswer) {
  Owner owner(desktop::DisplayName(), {"--size", "300", "--chunk", "1", "--delay-ms", "5"});
  ASSERT_TRUE(owner.Ready());
  App()._fichierCompterlecontenudup_Action();
  EXPECT_FALSE(App().PeutRecevoir());
  fw::ProcessEventsUntil([] { return FPR().ProgressBar1->Value() > 0; }, 5000);
  EXPECT_TRUE(FPR().ProgressBar1->Visible());
  EXPECT_EQ(FPR().ProgressBar1->Maximum(), 300) << "the size the owner announced";
  App().EnablingPass();
  EXPECT_FALSE(FichierCompterlecontenudup().Enabled());
  EXPECT_FALSE(fichierOuvrirunearchive().Enabled());
  ASSERT_TRUE(IntakeEnds());
  WaitForCount();
  EXPECT_EQ(FPR().t1->nbbrut, CodePoints(selectionowner::Pattern(300)));
  EXPECT_TRUE(fw::testing::TakeMessages().empty());
}

// The owner's bytes as sent, decoded by the program's rule: the byte order
// mark and a trailing NUL are characters, a cut sequence one replacement
// character. The toolkit's transfer loses the first two.
TEST_F(ClipboardIntake, TheOwnersBytesAreCountedAsSent) {
  const TempDir dir;
  const std::string file = dir / "text";
  TempDir::WriteFile(file, std::string("\xEF\xBB\xBF"
                                       "a\xE2\x82"
                                       "b\0",
                                       8));
  Owner owner(desktop::DisplayName(), {"--file", file});
  ASSERT_TRUE(owner.Ready());
  App()._fichierCompterlecontenudup_Action();
  ASSERT_TRUE(IntakeEnds());
  WaitForCount();
  const auto& t1 = *FPR().t1;
  EXPECT_EQ(t1.nbbrut, 5);
  EXPECT_EQ(t1.ttot[0xFEFF], 1);
  EXPECT_EQ(t1.ttot[0xFFFD], 1);
  EXPECT_EQ(t1.ttot[0], 1);
}

// Escape gives the text up: nothing is counted, no message, the results
// and the title as they were, the program free for new input.
TEST_F(ClipboardIntake, EscapeGivesTheTextUpAndKeepsTheResults) {
  ShowSomeResults();
  const fw::String title = FPR().Title();
  const fw::String totals = FPR().STinfosr->Text();
  Owner owner(desktop::DisplayName(), {"--size", "100000", "--chunk", "10", "--delay-ms", "5"});
  ASSERT_TRUE(owner.Ready());
  App()._fichierCompterlecontenudup_Action();
  ASSERT_TRUE(fw::ProcessEventsUntil([] { return FPR().ProgressBar1->Value() > 0; }, 5000));
  // The status of the reception takes the place of the totals, not a place
  // over them.
  EXPECT_EQ(FPR().STencours->Text(), Module1::LFreception());
  EXPECT_FALSE(FPR().STinfos->Visible());
  EXPECT_FALSE(FPR().STinfosr->Visible());
  ASSERT_TRUE(userkeys::ShowActive(FPR()));
  userkeys::Press("Escape");
  ASSERT_TRUE(IntakeEnds());
  fw::ProcessEventsUntil([] { return false; }, 200);
  EXPECT_EQ(FPR().t1->nbbrut, 3);
  EXPECT_EQ(FPR().Title(), title);
  EXPECT_FALSE(FPR().ProgressBar1->Visible());
  EXPECT_EQ(FPR().STencours->Text(), "");
  EXPECT_TRUE(FPR().STinfos->Visible());
  EXPECT_TRUE(FPR().STinfosr->Visible());
  EXPECT_EQ(FPR().STinfosr->Text(), totals);
  EXPECT_TRUE(fw::testing::TakeMessages().empty());
}

// No program holds the clipboard (nothing copied yet, or the program that
// copied has quit: the same to the X server): the clipboard is empty, and
// the user is told to copy first, not that a program closed.
TEST_F(ClipboardIntake, NoOwnerIsAnEmptyClipboard) {
  ShowSomeResults();
  const fw::String title = FPR().Title();
  ASSERT_TRUE(selectionowner::NobodyHolds(desktop::DisplayName(), "CLIPBOARD"));
  fw::testing::TakeMessages();
  App()._fichierCompterlecontenudup_Action();
  ASSERT_TRUE(IntakeEnds());
  EXPECT_EQ(fw::testing::TakeMessages(), std::vector<fw::String>{Module1::lepressepapiersnecontient()});
  EXPECT_EQ(FPR().t1->nbbrut, 3);
  EXPECT_EQ(FPR().Title(), title);
  EXPECT_FALSE(FPR().ProgressBar1->Visible());
}

struct Stop {
  const char* name;
  std::vector<std::string> args;
  fw::detail::SelectionLimits limits;
  fw::String (*message)();
};

void PrintTo(const Stop& s, std::ostream* os) { *os << s.name; }

class ClipboardOwnerStops : public ClipboardIntake, public ::testing::WithParamInterface<Stop> {};

// An owner whose text does not come whole is told as it is (stopped, too
// slow, gone, not text), never as an empty clipboard; the results stay.
TEST_P(ClipboardOwnerStops, ToldWhyAndTheResultsKept) {
  ShowSomeResults();
  const fw::String title = FPR().Title();
  fw::detail::SetSelectionLimits(GetParam().limits);
  Owner owner(desktop::DisplayName(), GetParam().args);
  ASSERT_TRUE(owner.Ready());
  App()._fichierCompterlecontenudup_Action();
  ASSERT_TRUE(IntakeEnds());
  const auto messages = fw::testing::TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], GetParam().message());
  EXPECT_EQ(FPR().t1->nbbrut, 3);
  EXPECT_EQ(FPR().Title(), title);
  EXPECT_FALSE(FPR().ProgressBar1->Visible());
}

fw::detail::SelectionLimits QuietFor(int ms) {
  fw::detail::SelectionLimits limits;
  limits.quietMs = ms;
  return limits;
}

// The pace asked for past a short grace: a working owner at about 200 KB/s
// (a remote clipboard's bridge) falls short of 1 MiB/s.
fw::detail::SelectionLimits PaceAfter(int graceMs) {
  fw::detail::SelectionLimits limits;
  limits.graceMs = graceMs;
  limits.minBytesPerSecond = 1u << 20;
  return limits;
}

INSTANTIATE_TEST_SUITE_P(
    Owners, ClipboardOwnerStops,
    ::testing::Values(
        Stop{"never_answers", {"--size", "10", "--silent"}, QuietFor(1000), Module1::LFpressepapierssansreponse},
        Stop{"stops_midway",
             {"--size", "1000", "--chunk", "10", "--stop-after", "50"},
             QuietFor(1000),
             Module1::LFpressepapiersinterrompu},
        Stop{"slow_but_working",
             {"--size", "10000000", "--chunk", "1000", "--delay-ms", "5"},
             PaceAfter(500),
             Module1::LFpressepapierstroplent},
        Stop{"exits_midway",
             {"--size", "1000", "--chunk", "100", "--delay-ms", "20", "--exit-after", "300"},
             {},
             Module1::LFpressepapiersferme},
        Stop{"type_changes_midway",
             {"--size", "1000", "--chunk", "100", "--type-after", "300", "image/png"},
             {},
             Module1::LFpressepapierspastexte}),
    [](const auto& info) { return std::string(info.param.name); });

fw::detail::SelectionLimits AtMost(std::uint64_t bytes) {
  fw::detail::SelectionLimits limits;
  limits.maxBytes = bytes;
  return limits;
}

// Pasting into a text field (the character search field), the text coming
// from a slow owner: it goes where the selection was when the paste was
// asked, and a paste given up inserts nothing.
class FieldPaste : public ClipboardIntake {
 protected:
  void SetUp() override {
    ClipboardIntake::SetUp();
    DropText("abc");  // the search field takes input once there are results
    ASSERT_TRUE(userkeys::ShowActive(FPR()));
    Field().SetFocus();
    ASSERT_TRUE(fw::ProcessEventsUntil([] { return Field().HasFocus(); }, 2000));
    Field().SetText("xyz");
    Field().SetSelection(1, 1);  // "y"
  }
  static fw::TextField& Field() { return *FPR().textfield2; }
  static std::string OneCharacterFile(const TempDir& dir) {
    const std::string file = dir / "text";
    TempDir::WriteFile(file, "\xC3\xA9");
    return file;
  }
};

// The user moves the cursor while the text arrives: the text still replaces
// what was selected when the paste was asked.
TEST_F(FieldPaste, TextGoesWhereTheSelectionWas) {
  const TempDir dir;
  Owner owner(desktop::DisplayName(), {"--file", OneCharacterFile(dir), "--chunk", "1", "--delay-ms", "200"});
  ASSERT_TRUE(owner.Ready());
  userkeys::Press("Ctrl+V");
  EXPECT_EQ(Field().Text(), "xyz") << "the text cannot have arrived yet";
  userkeys::Press("End");
  EXPECT_TRUE(fw::ProcessEventsUntil([] { return Field().Text() != "xyz"; }, 5000));
  EXPECT_EQ(Field().Text(), "x\xC3\xA9z");
}

// A paste with nothing copied or selected anywhere (a middle click by
// mistake, Ctrl+V before any copy) does nothing, silently. The paste after
// it, once an owner holds the text, shows that the first was handled.
struct Unheld {
  const char* name;
  const char* selection;  // the one the way pastes
  void (*paste)();
};

void PrintTo(const Unheld& u, std::ostream* os) { *os << u.name; }

class FieldPasteUnheld : public FieldPaste, public ::testing::WithParamInterface<Unheld> {};

TEST_P(FieldPasteUnheld, DoesNothingSilently) {
  ASSERT_TRUE(selectionowner::NobodyHolds(desktop::DisplayName(), GetParam().selection));
  fw::testing::TakeMessages();
  GetParam().paste();
  const TempDir dir;
  Owner owner(desktop::DisplayName(), {"--selection", GetParam().selection, "--file", OneCharacterFile(dir)});
  ASSERT_TRUE(owner.Ready());
  Field().SetSelection(1, 1);  // "y" again, wherever the click put the cursor
  GetParam().paste();
  EXPECT_TRUE(fw::ProcessEventsUntil([] { return Field().Text() != "xyz"; }, 5000)) << "the second paste never came";
  EXPECT_EQ(fw::testing::TakeMessages(), std::vector<fw::String>{});
}

INSTANTIATE_TEST_SUITE_P(Ways, FieldPasteUnheld,
                         ::testing::Values(Unheld{"ctrl_v", "CLIPBOARD", [] { userkeys::Press("Ctrl+V"); }},
                                           Unheld{"middle_click", "PRIMARY",
                                                  [] {
                                                    desktop::ClickByUser(*FPR().textfield2, desktop::Button::Middle);
                                                  }}),
                         [](const auto& info) { return std::string(info.param.name); });

// A paste is immediate: the field has its characters as soon as the owner's
// first piece holds them, whatever the owner does with the rest (too slow,
// another type, no end); the rest is drained quietly, and a paste that got
// its characters is no failure.
struct Prompt {
  const char* name;
  std::vector<std::string> args;  // the owner's
  fw::detail::SelectionLimits limits;
};

void PrintTo(const Prompt& p, std::ostream* os) { *os << p.name; }

class FieldPasteImmediate : public FieldPaste, public ::testing::WithParamInterface<Prompt> {};

TEST_P(FieldPasteImmediate, TheFieldHasItsCharactersAtOnce) {
  fw::detail::SetSelectionLimits(GetParam().limits);
  Owner owner(desktop::DisplayName(), GetParam().args);
  ASSERT_TRUE(owner.Ready());
  fw::testing::TakeMessages();
  const int room = Field().MaxLength() - 2;  // "x" and "z" stay
  std::string pattern = selectionowner::Pattern(std::size_t(room) * 4), expected = "x";
  for (std::size_t i = 0, seen = 0; i < pattern.size(); ++i) {
    if ((static_cast<unsigned char>(pattern[i]) & 0xC0) != 0x80 && seen++ == std::size_t(room)) break;
    expected += pattern[i];
  }
  expected += "z";
  userkeys::Press("Ctrl+V");
  // The owner's first piece comes in a few milliseconds; its last, if ever,
  // many seconds later.
  EXPECT_TRUE(fw::ProcessEventsUntil([&] { return Field().Text() == expected; }, 3000))
      << "the field holds \"" << Field().Text() << "\"";
  // The transfer over, quietly.
  EXPECT_TRUE(fw::ProcessEventsUntil([] { return fw::detail::SelectionTransfersUnderWay() == 0; }, 20000))
      << "the owner is still being read";
  EXPECT_EQ(fw::testing::TakeMessages(), std::vector<fw::String>{});
  EXPECT_EQ(Field().Text(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Owners, FieldPasteImmediate,
    ::testing::Values(Prompt{"slow", {"--size", "10000000", "--chunk", "4096", "--delay-ms", "200"}, PaceAfter(1000)},
                      Prompt{"type_changes_after_the_room",
                             {"--size", "100000", "--chunk", "4096", "--type-after", "4096", "image/png"},
                             {}},
                      Prompt{"endless", {"--forever", "--chunk", "65536"}, AtMost(4u << 20)}),
    [](const auto& info) { return std::string(info.param.name); });

struct GivenUp {
  const char* name;
  std::vector<std::string> args;  // the owner's, after --file
  fw::detail::SelectionLimits limits;
  bool escape;              // the user gives the paste up
  fw::String (*message)();  // what the user is told; none after Escape
};

void PrintTo(const GivenUp& g, std::ostream* os) { *os << g.name; }

class FieldPasteGivenUp : public FieldPaste, public ::testing::WithParamInterface<GivenUp> {};

// A paste given up inserts nothing, not even once the rest of the text could
// have come; the selection is not removed either. Unless the user gave it up
// (Escape), the user is told why, as for the clipboard's count.
TEST_P(FieldPasteGivenUp, InsertsNothingAndSaysWhy) {
  fw::detail::SetSelectionLimits(GetParam().limits);
  const TempDir dir;
  std::vector<std::string> args{"--file", OneCharacterFile(dir)};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  Owner owner(desktop::DisplayName(), args);
  ASSERT_TRUE(owner.Ready());
  fw::testing::TakeMessages();
  userkeys::Press("Ctrl+V");
  ASSERT_EQ(fw::testing::PastesWaiting(), 1) << "the paste was not asked";
  if (GetParam().escape) userkeys::Press("Escape");
  // The paste is over: given up, or its text inserted.
  ASSERT_TRUE(fw::ProcessEventsUntil([] { return fw::testing::PastesWaiting() == 0; }, 60000))
      << "the paste still waits";
  std::vector<fw::String> told = fw::testing::TakeMessages();
  if (GetParam().message && told.empty()) {
    ASSERT_TRUE(fw::ProcessEventsUntil(
        [&told] {
          told = fw::testing::TakeMessages();
          return !told.empty();
        },
        60000))
        << "the user was never told";
  }
  EXPECT_EQ(Field().Text(), "xyz");
  const std::vector<fw::String> want =
      GetParam().message ? std::vector<fw::String>{GetParam().message()} : std::vector<fw::String>{};
  EXPECT_EQ(told, want);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, FieldPasteGivenUp,
    ::testing::Values(
        GivenUp{"escape", {"--chunk", "1", "--delay-ms", "300"}, {}, true, nullptr},
        // The owner's first piece must come within the quiet limit, or it
        // never answered: under load it has come later than 300 ms.
        GivenUp{
            "owner_stops", {"--chunk", "1", "--stop-after", "1"}, QuietFor(2000), false, Module1::LFcollageinterrompu},
        GivenUp{"owner_silent", {"--silent"}, QuietFor(300), false, Module1::LFcollagesansreponse},
        GivenUp{
            "owner_too_slow", {"--chunk", "1", "--delay-ms", "400"}, PaceAfter(300), false, Module1::LFcollagetroplent},
        GivenUp{"owner_exits",
                {"--chunk", "1", "--delay-ms", "50", "--exit-after", "1"},
                {},
                false,
                Module1::LFcollageferme},
        GivenUp{
            "type_changes", {"--chunk", "1", "--type-after", "1", "image/png"}, {}, false, Module1::LFcollagepastexte},
        GivenUp{"too_large", {}, AtMost(1), false, Module1::LFcollagetropgrand}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
