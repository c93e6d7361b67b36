// The reception of another program's text, as the user sees it on a real X
// display with a window manager (the clipboard's owner is
// tests/support/selection_owner, in a process of its own): shown from the
// moment the transfer starts, above the welcome panels, kept while a list
// change reruns the statistics; Escape meant for an open menu or dialog goes
// to it and leaves the transfer alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/MenuBar1.h"
#include "core/t.h"
#include "counting/ListFile.h"
#include "dialogs/fPreferences.h"
#include "framework/run/Application.h"
#include "framework/files/FolderItem.h"
#include "framework/files/SaveFile.h"
#include "framework/Testing.h"
#include "framework/transfer/X11Selection.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"
#include "punctuation/Fponctuation.h"
#include "punctuation/ListNames.h"
#include "tests/app/AppFixture.h"
#include "tests/display/Desktop.h"
#include "tests/support/SelectionOwner.h"
#include "tests/support/TempDir.h"
#include "tests/support/UserKeys.h"
#include "texts/Module1.h"

namespace {

using selectionowner::Owner;

class Reception : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ASSERT_TRUE(desktop::WaitShown(FPR()));
    ASSERT_TRUE(userkeys::ShowActive(FPR()));
  }
  void TearDown() override {
    userkeys::CloseMenus();
    if (fPreferences().Visible()) fPreferences().SetVisible(false);
    fw::detail::SetSelectionLimits({});
    AppTest::TearDown();
  }

  // A file of `size` letters x, served by the owner.
  std::string Letters(std::size_t size) {
    const std::string file = dir_ / "text";
    TempDir::WriteFile(file, std::string(size, 'x'));
    return file;
  }
  // The user asks for the clipboard to be counted, from its menu item.
  static void CountTheClipboard() {
    App().EnablingPass();
    ASSERT_TRUE(fw::TheApplication()->ChooseMenuItem(FichierCompterlecontenudup()));
    ASSERT_FALSE(App().PeutRecevoir()) << "no transfer started";
  }
  // True once the intake has ended (at most 20 s).
  static bool IntakeEnds() {
    return fw::ProcessEventsUntil([] { return App().PeutRecevoir(); }, 20000);
  }
  // Both forms show the reception: status, bar, no totals in its place.
  static void ExpectReceptionShown(const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(FPR().STencours->Text(), Module1::LFreception());
    EXPECT_TRUE(FPR().ProgressBar1->Visible());
    EXPECT_FALSE(FPR().STinfos->Visible());
    EXPECT_FALSE(FPR().STinfosr->Visible());
    EXPECT_EQ(fnano().STencours->Text(), Module1::LFreceptioncourt());
    EXPECT_TRUE(fnano().ProgressBar1->Visible());
    EXPECT_FALSE(fnano().STinfos->Visible());
  }
  static void ExpectAtRest() {
    EXPECT_EQ(FPR().STencours->Text(), "");
    EXPECT_FALSE(FPR().ProgressBar1->Visible());
    EXPECT_TRUE(FPR().STinfos->Visible());
    EXPECT_TRUE(FPR().STinfosr->Visible());
  }

  TempDir dir_;
};

// --- Shown at once, above the welcome panels --------------------------------

struct Start {
  const char* name;
  std::vector<std::string> args;  // the owner's, after --file
  bool givesUp;                   // the owner never sends it all: a message ends it
};

void PrintTo(const Start& s, std::ostream* os) { *os << s.name; }

class ReceptionAtStart : public Reception, public ::testing::WithParamInterface<Start> {};

// A first start (the welcome panels up): from the moment the transfer
// starts, before any piece, the status and the bar show, and the panels
// that would cover them are gone, as a count takes them away. They stay
// shown until the text is taken or given up.
TEST_P(ReceptionAtStart, ShownFromTheStartAboveTheWelcomePanels) {
  fw::detail::SelectionLimits limits;
  limits.quietMs = 2500;
  fw::detail::SetSelectionLimits(limits);
  ShowWelcomePanels();
  std::vector<std::string> args{"--file", Letters(2000)};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  Owner owner(desktop::DisplayName(), args);
  ASSERT_TRUE(owner.Ready());
  CountTheClipboard();
  ExpectReceptionShown("at once");
  EXPECT_FALSE(WelcomePanelsShown());
  desktop::Settle(1000);  // a second on, short of the quiet limit
  ExpectReceptionShown("a second on");
  EXPECT_FALSE(WelcomePanelsShown());
  if (!GetParam().givesUp) userkeys::Press("Escape");
  ASSERT_TRUE(IntakeEnds());
  EXPECT_EQ(fw::testing::TakeMessages().size(), GetParam().givesUp ? 1u : 0u);
  EXPECT_EQ(FPR().STencours->Text(), "");
  EXPECT_FALSE(FPR().ProgressBar1->Visible());
  EXPECT_FALSE(WelcomePanelsShown());
}

INSTANTIATE_TEST_SUITE_P(Owners, ReceptionAtStart,
                         ::testing::Values(Start{"silent_owner", {"--silent"}, true},
                                           Start{"slow_owner", {"--chunk", "10", "--delay-ms", "20"}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Kept through a list change --------------------------------------------

class ListChange : public Reception, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    Reception::SetUp();
    BackToTheBuiltInList();
    // A saved list of the full stop alone.
    const fw::FolderItem lists = fw::SpecialFolder::Preferences().Child("Tessarune32 prefs").Child("ponctuation");
    ASSERT_TRUE(lists.Exists() || lists.CreateAsFolder());
    ASSERT_TRUE(fw::SaveFile(lists.Child("Point").Path(), SerializeListFile({'.'})));
    App().Chargerlistedeslistes();
  }
  void TearDown() override {
    const fw::FolderItem list =
        fw::SpecialFolder::Preferences().Child("Tessarune32 prefs").Child("ponctuation").Child("Point");
    if (list.Exists()) list.Delete();
    BackToTheBuiltInList();
    Reception::TearDown();
  }
  static void BackToTheBuiltInList() {
    auto& w = Fponctuation();
    w.changementsnonenregistres = false;
    App().Chargerlistedeslistes();
    w.PopupMenu1->SetListIndex(0);
    w.Chargerlisteponctuation();
    w.Actualisercomplementsdeliste();
    w.Actualisertot();
    if (w.Visible()) App().fermerfponctuation();
  }
  // The change the user makes: the comma's row removed, or the saved list
  // of the full stop alone chosen. Either way the comma counts again.
  static void ChangeTheList(const std::string& change) {
    auto& w = Fponctuation();
    if (change == "row_removed") {
      int comma = -1;
      for (int i = 0; i < w.Listbox1->ListCount(); ++i)
        if (w.Listbox1->RowTag(i) == ',') comma = i;
      ASSERT_GE(comma, 0);
      w.Listbox1->SetListIndex(comma);
      desktop::ClickByUser(*w.BBMoins);
    } else {
      w.PopupMenu1->SetListIndex(listnames::Find("Point"));
      ASSERT_EQ(w.nomlisteencours, "Point");
    }
  }
};

// Results are shown and the punctuation is left out; a slow owner's text
// arrives and the list in force changes meanwhile, which reruns the
// statistics: the reception stays in sight, the totals it hides stay hidden,
// and once the text is given up they show, right for the new list.
TEST_P(ListChange, KeepsTheReceptionInSight) {
  FPR().CBponctuation->SetValue(false);
  WaitForCount();
  DropText("a.b,c");
  ASSERT_EQ(FPR().STinfosr->Text(), "5\r3\r3");
  App().OuvrirFponctuation();
  ASSERT_TRUE(desktop::WaitShown(Fponctuation()));
  const std::int64_t passes = FPR().t1->passes;

  // Seconds between two pieces: nothing but the reception's own display
  // can show it again after the rerun.
  Owner owner(desktop::DisplayName(), {"--file", Letters(1000), "--chunk", "10", "--delay-ms", "3000"});
  ASSERT_TRUE(owner.Ready());
  CountTheClipboard();
  ASSERT_TRUE(fw::ProcessEventsUntil([] { return FPR().ProgressBar1->Visible(); }, 5000));
  ChangeTheList(GetParam());
  fw::ProcessEventsUntil([passes] { return FPR().t1->passes > passes && !FPR().t1->Running(); }, 5000);
  ASSERT_GT(FPR().t1->passes, passes) << "the change did not rerun the statistics";
  desktop::Settle(100);
  ExpectReceptionShown("after the rerun");

  ASSERT_TRUE(userkeys::ShowActive(FPR()));
  desktop::PressKeys("Escape");
  ASSERT_TRUE(IntakeEnds());
  ExpectAtRest();
  EXPECT_EQ(FPR().STinfosr->Text(), "5\r4\r4");
  EXPECT_EQ(fnano().STinfosr->Text(), "5\r4\r4");
  EXPECT_EQ(FPR().STinfos->Text(), Module1::LFNombrebrutdecaracteres());
  EXPECT_TRUE(fw::testing::TakeMessages().empty());
}

INSTANTIATE_TEST_SUITE_P(Changes, ListChange, ::testing::Values("row_removed", "another_list_chosen"),
                         [](const auto& info) { return std::string(info.param); });

// --- Escape for an open menu or dialog -------------------------------------

struct Opened {
  const char* name;
  const char* keys;  // what the user presses to open it (xdotool names); "" for the preferences
};

void PrintTo(const Opened& o, std::ostream* os) { *os << o.name; }

class EscapeWhileReceiving : public Reception, public ::testing::WithParamInterface<Opened> {};

bool SomethingOpen() { return !userkeys::OpenMenuTitle().empty() || !userkeys::OpenMenuItems().empty(); }

// During a transfer the user opens a menu (or the preferences dialog) and
// presses Escape for it: the menu closes, the dialog has the key, and the
// transfer goes on to the end: the text is counted, with no message.
TEST_P(EscapeWhileReceiving, GoesToTheMenuOrDialogAlone) {
  const Opened& opened = GetParam();
  DropText("abc");  // the search field takes input once there are results
  if (opened.name == std::string("text_field_menu")) {
    FPR().textfield2->SetFocus();
    ASSERT_TRUE(fw::ProcessEventsUntil([] { return FPR().textfield2->HasFocus(); }, 2000));
  }
  const std::size_t size = 3000;
  Owner owner(desktop::DisplayName(), {"--file", Letters(size), "--chunk", "20", "--delay-ms", "20"});
  ASSERT_TRUE(owner.Ready());
  CountTheClipboard();
  ASSERT_TRUE(fw::ProcessEventsUntil([] { return FPR().ProgressBar1->Value() > 0; }, 5000));
  if (*opened.keys) {
    desktop::PressKeys(opened.keys);
    ASSERT_TRUE(fw::ProcessEventsUntil(SomethingOpen, 5000)) << "no menu opened";
  } else {
    fw::TheApplication()->ChooseMenuItem(PreferencesTessarune());
    ASSERT_TRUE(desktop::WaitShown(fPreferences()));
    ASSERT_TRUE(fw::ProcessEventsUntil([] { return desktop::ActiveWindow() == desktop::IdOf(fPreferences()); }, 5000));
  }
  ASSERT_FALSE(App().PeutRecevoir()) << "the transfer ended before Escape was pressed";
  desktop::PressKeys("Escape");
  if (*opened.keys) {
    EXPECT_TRUE(fw::ProcessEventsUntil([] { return !SomethingOpen(); }, 3000)) << "the menu stayed";
  }
  desktop::Settle(100);
  ASSERT_TRUE(IntakeEnds());
  WaitForCount();
  EXPECT_EQ(FPR().t1->nbbrut, std::int64_t(size)) << "the transfer was given up";
  EXPECT_TRUE(fw::testing::TakeMessages().empty());
}

INSTANTIATE_TEST_SUITE_P(Opened, EscapeWhileReceiving,
                         ::testing::Values(Opened{"menu_of_the_bar", "F10"}, Opened{"text_field_menu", "Menu"},
                                           Opened{"preferences_dialog", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
