// The punctuation window used from the keyboard and the mouse on a real X
// display with a window manager: the list popup stepped with the keys and the
// wheel, its commands chosen from the opened popup, a new list asked for from
// the standard form's menu, and a list name pasted from another program.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/App.h"
#include "counting/ListFile.h"
#include "framework/run/Application.h"
#include "framework/files/FolderItem.h"
#include "framework/Testing.h"
#include "mainwindow/FPR.h"
#include "punctuation/Fponctuation.h"
#include "tests/app/AppFixture.h"
#include "tests/display/Desktop.h"
#include "tests/support/ClipboardOwner.h"
#include "tests/support/UserKeys.h"
#include "texts/Module1.h"

namespace {

namespace fs = std::filesystem;

using desktop::IdOf;
using Codes = std::vector<std::int32_t>;

fs::path ListsFolder() {
  return fs::path(fw::SpecialFolder::Preferences().Path()) / "Tessarune32 prefs" / "ponctuation";
}

// Two saved lists beside the built-in one: rows 0 (built-in), 1 Alpha,
// 2 Beta, the separator, then the command rows.
const Codes kAlpha{0x2E};
const Codes kBeta{0x2C};

class PunctuationOnDisplay : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ASSERT_TRUE(desktop::WaitShown(FPR()));
    fs::create_directories(ListsFolder());
    for (const auto& [name, codes] : {std::pair{"Alpha", kAlpha}, std::pair{"Beta", kBeta}})
      std::ofstream(ListsFolder() / name, std::ios::binary) << SerializeListFile(codes);
    App().Chargerlistedeslistes();
    Fponctuation().PopupMenu1->SetListIndex(0);
    App().OuvrirFponctuation();
    ASSERT_TRUE(desktop::WaitShown(Fponctuation()));
    fw::testing::TakeMessages();
  }

  void TearDown() override {
    userkeys::CloseMenus();
    auto& p = Fponctuation();
    if (p.enregistrerlistesousencours || p.edition) p.PBAnnuler_Action();
    p.changementsnonenregistres = false;
    p.PopupMenu1->SetListIndex(0);
    App().fermerfponctuation();
    std::error_code ec;
    fs::remove_all(ListsFolder(), ec);
    App().Chargerlistedeslistes();
    fw::testing::TakeMessages();
    AppTest::TearDown();
  }

  // The punctuation window active, its popup holding the keyboard.
  static void FocusThePopup() {
    auto& p = Fponctuation();
    desktop::ActivateByUser(IdOf(p));
    p.PopupMenu1->SetFocus();
    ASSERT_TRUE(fw::ProcessEventsUntil([&] { return p.PopupMenu1->HasFocus(); }, 5000));
  }

  // What the user sees when a list is in force and nothing else was asked:
  // the popup naming it, its codes in the window, no name field, no question.
  static void ExpectListInForce(const std::string& name, const Codes& codes) {
    auto& p = Fponctuation();
    EXPECT_EQ(p.PopupMenu1->Text(), name);
    EXPECT_EQ(p.nomlisteencours, name);
    EXPECT_EQ(p.CodesEnVigueur(), codes);
    EXPECT_FALSE(p.TextField1->Visible()) << "the name field of a new list or of a save under a new name is up";
    EXPECT_FALSE(p.enregistrerlistesousencours);
    EXPECT_TRUE(p.PopupMenu1->Enabled());
    EXPECT_EQ(fw::testing::TakeMessages(), std::vector<fw::String>{}) << "a question was asked";
  }
};

// Keys and wheel notches given to the closed popup, each case ending with one
// step back (to "Alpha") that shows every step before it was taken.
struct Steps {
  const char* name;
  int start;  // the row shown first: 0 the built-in list, 2 "Beta"
  std::function<void(fw::PopupMenu&)> give;
};

void PrintTo(const Steps& s, std::ostream* os) { *os << s.name; }

class ClosedPopupSteps : public PunctuationOnDisplay, public ::testing::WithParamInterface<Steps> {};

// Keys and the wheel on the closed popup go from list to list and stop at
// the first and the last: the command rows after them ("Nouvelle liste",
// "Enregistrer sous", "supprimer") are never run that way.
TEST_P(ClosedPopupSteps, StayAmongTheListsAndRunNoCommand) {
  auto& p = Fponctuation();
  p.PopupMenu1->SetListIndex(GetParam().start);
  ASSERT_EQ(p.nomlisteencours, p.PopupMenu1->Text());
  fw::testing::TakeMessages();
  FocusThePopup();
  if (HasFatalFailure()) return;

  GetParam().give(*p.PopupMenu1);
  const bool arrived = fw::ProcessEventsUntil([&] { return p.PopupMenu1->Text() == "Alpha"; }, 5000);
  desktop::Settle(200);
  EXPECT_TRUE(arrived) << "the popup shows \"" << p.PopupMenu1->Text() << "\"";
  ExpectListInForce("Alpha", kAlpha);
  EXPECT_TRUE(p.PopupMenu1->HasFocus()) << "the keyboard left the popup";
}

void Keys(const char* keys, fw::PopupMenu&) { desktop::PressKeys(keys); }

INSTANTIATE_TEST_SUITE_P(
    , ClosedPopupSteps,
    ::testing::Values(Steps{"DownPastTheLastList", 0, [](fw::PopupMenu& m) { Keys("Down Down Down Down Up", m); }},
                      Steps{"PageDownPastTheLastList", 0, [](fw::PopupMenu& m) { Keys("Next Next Next Prior", m); }},
                      Steps{"EndOnTheBuiltInList", 0, [](fw::PopupMenu& m) { Keys("End Up", m); }},
                      Steps{"EndOnASavedList", 2, [](fw::PopupMenu& m) { Keys("End Up", m); }},
                      Steps{"TypedLetterOfACommand", 0, [](fw::PopupMenu& m) { Keys("n e s Down", m); }},
                      Steps{"UpPastTheFirstList", 2, [](fw::PopupMenu& m) { Keys("Up Up Up Down", m); }},
                      Steps{"HomeThenDown", 2, [](fw::PopupMenu& m) { Keys("Home Down", m); }},
                      Steps{"WheelPastTheLastList", 0,
                            [](fw::PopupMenu& m) {
                              desktop::WheelByUser(m, 4);
                              desktop::WheelByUser(m, -1);
                            }},
                      Steps{"WheelPastTheFirstList", 2,
                            [](fw::PopupMenu& m) {
                              desktop::WheelByUser(m, -3);
                              desktop::WheelByUser(m, 1);
                            }}),
    [](const auto& info) { return std::string(info.param.name); });

// A command row chosen from the opened popup (opened by a click, the row
// reached with the keys, then Return) runs, also after steps on the closed
// popup: "Nouvelle liste" empties the list and asks its name, in a field
// that has the keyboard, the popup still naming the list shown.
TEST_F(PunctuationOnDisplay, CommandChosenFromTheOpenedPopupRuns) {
  auto& p = Fponctuation();
  FocusThePopup();
  if (HasFatalFailure()) return;
  desktop::PressKeys("Down");
  ASSERT_TRUE(fw::ProcessEventsUntil([&] { return p.nomlisteencours == "Alpha"; }, 5000));
  desktop::ClickByUser(*p.PopupMenu1);
  ASSERT_TRUE(fw::ProcessEventsUntil([] { return QApplication::activePopupWidget() != nullptr; }, 5000));
  // From the last row, "supprimer": up past "Enregistrer sous" and
  // "Enregistrer" to "Nouvelle liste".
  desktop::PressKeys("End Up Up Up Return");
  ASSERT_TRUE(fw::ProcessEventsUntil([&] { return p.TextField1->Visible(); }, 5000));
  EXPECT_TRUE(fw::ProcessEventsUntil([&] { return p.TextField1->HasFocus(); }, 5000));
  EXPECT_TRUE(p.enregistrerlistesousencours);
  EXPECT_EQ(p.Listbox1->ListCount(), 0);
  EXPECT_EQ(p.PopupMenu1->Text(), "Alpha");
  EXPECT_EQ(fw::testing::TakeMessages(), std::vector<fw::String>{});
}

// "Nouvelle liste ponctuation" chosen in the standard form's menu, the
// punctuation window behind it: the punctuation window comes in front,
// active, its name field holding the keyboard, and what is typed goes there.
TEST_F(PunctuationOnDisplay, NewListFromTheStandardFormAsksInFront) {
  auto& p = Fponctuation();
  desktop::ActivateByUser(IdOf(FPR()));
  ASSERT_TRUE(desktop::Above(IdOf(FPR()), IdOf(p)));
  desktop::PressKeys("F10");
  ASSERT_TRUE(fw::ProcessEventsUntil([] { return userkeys::OpenMenuTitle() == Module1::Fichier(); }, 5000));
  ASSERT_TRUE(userkeys::ChooseInOpenMenu({Module1::LMnouvelleliste()}));
  ASSERT_TRUE(fw::ProcessEventsUntil([&] { return p.TextField1->Visible(); }, 5000));

  EXPECT_TRUE(fw::ProcessEventsUntil([&] { return desktop::ActiveWindow() == IdOf(p); }, 5000))
      << "the active window is " << desktop::ActiveWindow() << ", the punctuation window " << IdOf(p);
  EXPECT_TRUE(desktop::Above(IdOf(p), IdOf(FPR())));
  EXPECT_TRUE(fw::ProcessEventsUntil([&] { return p.TextField1->HasFocus(); }, 5000));
  desktop::PressKeys("x");
  EXPECT_TRUE(fw::ProcessEventsUntil([&] { return p.TextField1->Text() == "x"; }, 5000))
      << "the name field holds \"" << p.TextField1->Text() << "\"";
}

// A name of 300 letters pasted from another program into the name field of a
// new list: Valider refuses it with the reason, and no list is saved.
TEST_F(PunctuationOnDisplay, LongNamePastedIsRefusedWithTheReason) {
  // 200 accented letters: 400 bytes, past the 255 of a file's name. The
  // refusal says how many characters the name may keep, which a user can
  // count, not bytes, which a user cannot.
  std::string name;
  for (int i = 0; i < 200; ++i) name += "\u00E9";
  testsupport::ClipboardOwner owner;
  ASSERT_TRUE(owner.Offer(name, "UTF8_STRING"));
  auto& p = Fponctuation();
  desktop::ActivateByUser(IdOf(p));
  p.Creernouvelleliste();
  ASSERT_TRUE(fw::ProcessEventsUntil([&] { return p.TextField1->HasFocus(); }, 5000));

  desktop::PressKeys("ctrl+v");
  ASSERT_TRUE(fw::ProcessEventsUntil([&] { return !p.TextField1->Text().empty(); }, 10000));
  desktop::PressKeys("Return");
  std::vector<fw::String> messages;
  const bool answered = fw::ProcessEventsUntil(
      [&] {
        for (const fw::String& m : fw::testing::TakeMessages()) messages.push_back(m);
        return !messages.empty() || !p.enregistrerlistesousencours;
      },
      5000);
  ASSERT_TRUE(answered);
  EXPECT_EQ(messages, std::vector<fw::String>{"Ce nom ne peut pas \u00EAtre celui d'une liste : il est trop long. "
                                              "Gardez-en au plus les 127 premiers caract\u00E8res."});
  EXPECT_TRUE(p.enregistrerlistesousencours) << "the list was saved under \"" << p.nomlisteencours << "\"";
  EXPECT_EQ(p.TextField1->Text(), name);
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(ListsFolder())) files.push_back(entry.path().filename());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"Alpha", "Beta"}));
}

}  // namespace
