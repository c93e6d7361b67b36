// The program's windows under a real window manager, used as a person uses
// them: forms that stay where they were put, the nano form's stacking, a
// refused quit that shows why, the print sheet closed by its frame, About.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/MenuBar1.h"
#include "dialogs/Fimpression.h"
#include "dialogs/fapropos.h"
#include "dialogs/favertissement.h"
#include "framework/controls/Controls.h"
#include "framework/run/Application.h"
#include "framework/windows/Placement.h"
#include "framework/Testing.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"
#include "punctuation/Fponctuation.h"
#include "tests/app/AppFixture.h"
#include "tests/display/Desktop.h"
#include "tests/support/UserKeys.h"
#include "texts/Module1.h"

namespace {

using desktop::Box;
using desktop::ClientOnScreen;
using desktop::IdOf;
using desktop::WaitShown;

class FormsOnDisplay : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ASSERT_TRUE(WaitShown(FPR()));
  }
};

// F10 on the active window, then Right until the menu titled `title` is
// open; false when it never is.
bool OpenMenuByKeys(const fw::String& title) {
  desktop::PressKeys("F10");
  if (!fw::ProcessEventsUntil([] { return !userkeys::OpenMenuTitle().empty(); }, 5000)) return false;
  for (int i = 0; i < 8 && userkeys::OpenMenuTitle() != title; ++i) {
    const std::string before = userkeys::OpenMenuTitle();
    desktop::PressKeys("Right");
    fw::ProcessEventsUntil([&] { return userkeys::OpenMenuTitle() != before; }, 3000);
  }
  return userkeys::OpenMenuTitle() == title;
}

// "-" then "+" after the user moved the standard form: the nano form takes
// its top right corner, and the standard form comes back where it was.
TEST_F(FormsOnDisplay, FormSwitchBringsTheStandardFormBack) {
  desktop::MoveByUser(FPR(), 400, 260);
  const Box standard = ClientOnScreen(FPR());

  FPR().BevelButton1->Push();  // "-"
  ASSERT_TRUE(WaitShown(fnano()));
  EXPECT_FALSE(FPR().Visible());
  const Box nano = ClientOnScreen(fnano());
  EXPECT_EQ(nano.x + nano.width, standard.x + standard.width);
  EXPECT_EQ(nano.y, FPR().Top());

  fnano().BevelButton1->Push();  // "+"
  ASSERT_TRUE(WaitShown(FPR()));
  EXPECT_FALSE(fnano().Visible());
  EXPECT_EQ(ClientOnScreen(FPR()), standard);
}

// A click on the clear button while typing in the character search field:
// the fields empty and the next key typed goes into the field again.
TEST_F(FormsOnDisplay, ClearButtonClickedLeavesTheFocusInTheSearchField) {
  DropText("abc");
  desktop::ActivateByUser(IdOf(FPR()));
  desktop::ClickByUser(*FPR().textfield2);
  // A person types once the field shows it has the focus; on a loaded
  // machine the click can take longer than the settling time to arrive.
  ASSERT_TRUE(fw::ProcessEventsUntil([] { return FPR().textfield2->HasFocus(); }, 5000));
  desktop::PressKeys("a");
  ASSERT_TRUE(fw::ProcessEventsUntil([] { return FPR().TextField3->Text() == "97"; }, 5000));
  desktop::ClickByUser(*FPR().BBeffacer);
  EXPECT_TRUE(fw::ProcessEventsUntil([] { return FPR().textfield2->Text().empty(); }, 5000));
  desktop::PressKeys("b");
  fw::ProcessEventsUntil([] { return !FPR().textfield2->Text().empty(); }, 5000);
  EXPECT_EQ(FPR().textfield2->Text(), "b");
  EXPECT_EQ(FPR().TextField3->Text(), "98");
}

// A search field disabled by "Effacer les résultats" looks disabled in
// either colour scheme, empty as it is then: the screen shows it otherwise
// than when the next count enables it again. A click into it leaves the
// keyboard where it was.
struct ClearedField {
  const char* name;
  bool noir;
  fw::TextField* (*field)();
};

void PrintTo(const ClearedField& c, std::ostream* os) { *os << c.name; }

class ClearedSearchField : public FormsOnDisplay, public ::testing::WithParamInterface<ClearedField> {
 protected:
  void SetUp() override {
    FormsOnDisplay::SetUp();
    wasNoir_ = fenetrecouleurnoir().Checked();
  }
  void TearDown() override {
    userkeys::CloseMenus();
    if (wasNoir_)
      App().Noir();
    else
      App().gris();
    FormsOnDisplay::TearDown();
  }

 private:
  bool wasNoir_ = false;
};

TEST_P(ClearedSearchField, LooksDisabledAndTakesNoClick) {
  if (GetParam().noir)
    App().Noir();
  else
    App().gris();
  fw::TextField& field = *GetParam().field();
  DropText("abc");
  desktop::ActivateByUser(IdOf(FPR()));
  ASSERT_TRUE(OpenMenuByKeys(Module1::Fichier())) << "open: " << userkeys::OpenMenuTitle();
  ASSERT_TRUE(userkeys::ChooseInOpenMenu({Module1::Effacerlesresultats()}));
  ASSERT_TRUE(fw::ProcessEventsUntil([&] { return !field.Enabled(); }, 5000));
  ASSERT_EQ(field.Text(), "");
  const std::vector<unsigned> disabled = desktop::DrawnPixels(field);

  const fw::Control* focused = userkeys::Focused(FPR());
  desktop::ClickByUser(field);
  desktop::Settle();
  EXPECT_FALSE(field.HasFocus());
  EXPECT_EQ(userkeys::Focused(FPR()), focused) << "the click moved the keyboard";

  DropText("abc");  // the count enables the fields again
  ASSERT_TRUE(field.Enabled());
  ASSERT_EQ(field.Text(), "");
  const std::vector<unsigned> enabled = desktop::DrawnPixels(field);
  ASSERT_FALSE(enabled.empty()) << "the screen could not be read";
  ASSERT_EQ(enabled.size(), disabled.size());
  int differing = 0;
  for (std::size_t i = 0; i < enabled.size(); ++i) differing += enabled[i] != disabled[i];
  EXPECT_GT(differing, 0) << "the disabled field is drawn exactly as the enabled one";
}

INSTANTIATE_TEST_SUITE_P(, ClearedSearchField,
                         ::testing::Values(ClearedField{"CharacterNoir", true, [] { return FPR().textfield2; }},
                                           ClearedField{"CharacterGris", false, [] { return FPR().textfield2; }},
                                           ClearedField{"CodeNoir", true, [] { return FPR().TextField3; }},
                                           ClearedField{"CodeGris", false, [] { return FPR().TextField3; }}),
                         [](const auto& info) { return std::string(info.param.name); });

// "-" then "+", clicked or pressed from the keyboard (Tab to the button,
// then Space): back on the standard form, Space does not switch the form
// again.
struct FormSwitch {
  const char* name;
  bool (*press)(fw::Control& button);
};

void PrintTo(const FormSwitch& s, std::ostream* os) { *os << s.name; }

class FormSwitchOnDisplay : public FormsOnDisplay, public ::testing::WithParamInterface<FormSwitch> {};

TEST_P(FormSwitchOnDisplay, SpaceAfterMinusThenPlusKeepsTheStandardForm) {
  desktop::ActivateByUser(IdOf(FPR()));
  ASSERT_TRUE(fw::ProcessEventsUntil([] { return desktop::ActiveWindow() == IdOf(FPR()); }, 5000));
  ASSERT_TRUE(GetParam().press(*FPR().BevelButton1));  // "-"
  ASSERT_TRUE(WaitShown(fnano()));
  ASSERT_TRUE(fw::ProcessEventsUntil([] { return desktop::ActiveWindow() == IdOf(fnano()); }, 5000));
  ASSERT_TRUE(GetParam().press(*fnano().BevelButton1));  // "+"
  ASSERT_TRUE(WaitShown(FPR()));
  ASSERT_TRUE(fw::ProcessEventsUntil([] { return desktop::ActiveWindow() == IdOf(FPR()); }, 5000));
  desktop::Settle(300);
  EXPECT_FALSE(FPR().BevelButton1->HasFocus());
  desktop::PressKeys("space");
  desktop::Settle(300);
  EXPECT_TRUE(FenetreStandard().Checked());
  EXPECT_TRUE(FPR().Visible());
}

// Tab until the button has the focus (a few turns at most), then Space.
bool TabThenSpace(fw::Control& button) {
  for (int i = 0; i < 20 && !button.HasFocus(); ++i) {
    desktop::PressKeys("Tab");
    desktop::Settle(50);
  }
  if (!button.HasFocus()) return false;
  desktop::PressKeys("space");
  return true;
}

INSTANTIATE_TEST_SUITE_P(, FormSwitchOnDisplay,
                         ::testing::Values(FormSwitch{"Mouse",
                                                      [](fw::Control& b) {
                                                        desktop::ClickByUser(b);
                                                        return true;
                                                      }},
                                           FormSwitch{"Keyboard", TabThenSpace}),
                         [](const auto& info) { return std::string(info.param.name); });

// A form chosen in the Fenêtre menu of the punctuation window, the menus
// opened from the keyboard: the form shown is the active window, the
// keyboard's, and no longer the punctuation window.
struct FormChosen {
  const char* name;
  bool fromNano;  // the nano form shown before
  fw::String (*item)();
  fw::Window& (*shown)();
};

void PrintTo(const FormChosen& c, std::ostream* os) { *os << c.name; }

class FormChosenInTheMenu : public FormsOnDisplay, public ::testing::WithParamInterface<FormChosen> {
 protected:
  void TearDown() override {
    userkeys::CloseMenus();
    App().fermerfponctuation();
    FormsOnDisplay::TearDown();
  }
};

TEST_P(FormChosenInTheMenu, TakesTheKeyboard) {
  if (GetParam().fromNano) {
    App().Nano();
    ASSERT_TRUE(WaitShown(fnano()));
  }
  App().OuvrirFponctuation();
  FponctuationWindow& p = Fponctuation();
  ASSERT_TRUE(WaitShown(p));
  desktop::ActivateByUser(IdOf(p));
  ASSERT_EQ(desktop::ActiveWindow(), IdOf(p));
  ASSERT_TRUE(OpenMenuByKeys(Module1::Fenetre())) << "open: " << userkeys::OpenMenuTitle();
  ASSERT_TRUE(userkeys::ChooseInOpenMenu({GetParam().item()}));
  fw::Window& shown = GetParam().shown();
  ASSERT_TRUE(WaitShown(shown));
  EXPECT_TRUE(fw::ProcessEventsUntil([&] { return desktop::ActiveWindow() == IdOf(shown); }, 5000))
      << "the active window is " << desktop::ActiveWindow() << ", the form shown " << IdOf(shown)
      << ", the punctuation window " << IdOf(p);
}

INSTANTIATE_TEST_SUITE_P(
    , FormChosenInTheMenu,
    ::testing::Values(FormChosen{"Nano", false, &Module1::Nano, []() -> fw::Window& { return fnano(); }},
                      FormChosen{"Standard", true, &Module1::Standard, []() -> fw::Window& { return FPR(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The nano form shown as at opening (no form on screen yet), moved by the
// user, stays there through every replace/add question it is hidden and
// shown again around.
TEST_F(FormsOnDisplay, NanoFormStaysWhereMovedAcrossTheQuestions) {
  FPR().SetVisible(false);
  FenetreStandard().SetChecked(false);
  FenetreNano().SetChecked(false);
  App().Nano();
  ASSERT_TRUE(WaitShown(fnano()));
  desktop::MoveByUser(fnano(), 900, 520);
  const Box moved = ClientOnScreen(fnano());
  ASSERT_EQ(moved.x, 900);

  DropText("aaaa", true);
  App().versdonnerlechoix();
  fw::testing::SetModalHandler([](fw::Window& w) {
    ASSERT_TRUE(WaitShown(w));
    favertissement().pbajouter->Push();
  });
  for (const char* text : {"bb", "c"}) {
    DropText(text, true);
    ASSERT_TRUE(WaitShown(fnano()));
    EXPECT_EQ(ClientOnScreen(fnano()), moved) << "after " << text;
  }
}

// The nano form: above the punctuation window even when that one is active,
// never above another program's window; no iconify or maximize; activated,
// no control holds the focus.
TEST_F(FormsOnDisplay, NanoFormFloatsAboveTheProgramOnly) {
  App().Nano();
  ASSERT_TRUE(WaitShown(fnano()));
  EXPECT_FALSE(desktop::HasState(fnano(), "_NET_WM_STATE_ABOVE"));
  EXPECT_FALSE(desktop::AllowsAction(fnano(), "_NET_WM_ACTION_MAXIMIZE_HORZ"));
  desktop::IconifyByUser(fnano());
  desktop::Settle(300);
  EXPECT_TRUE(fw::ProcessEventsUntil([] { return desktop::ShownNormally(fnano()); }, 3000));

  App().OuvrirFponctuation();
  ASSERT_TRUE(WaitShown(Fponctuation()));
  desktop::ActivateByUser(IdOf(Fponctuation()));
  EXPECT_TRUE(desktop::Above(IdOf(fnano()), IdOf(Fponctuation())));

  desktop::ActivateByUser(IdOf(fnano()));
  EXPECT_FALSE(fnano().CBinvisibles->HasFocus());
  EXPECT_FALSE(fnano().CBponctuation->HasFocus());

  const Box nano = ClientOnScreen(fnano());
  desktop::OtherProgram other(nano.x - 20, nano.y - 20);
  desktop::ActivateByUser(other.Id());
  EXPECT_TRUE(desktop::Above(other.Id(), IdOf(fnano())));
  App().fermerfponctuation();
}

// Ctrl+Q with a row being typed in the punctuation window and the standard
// form in front: the quit is refused and the punctuation window comes to the
// front, active, so that the user sees why.
TEST_F(FormsOnDisplay, RefusedQuitBringsThePunctuationWindowForward) {
  App().OuvrirFponctuation();
  FponctuationWindow& p = Fponctuation();
  ASSERT_TRUE(WaitShown(p));
  p.BBPlus_Action();  // a new row under way
  ASSERT_TRUE(p.PBAnnuler->Enabled());
  desktop::ActivateByUser(IdOf(FPR()));
  ASSERT_TRUE(desktop::Above(IdOf(FPR()), IdOf(p)));

  desktop::PressKeys("ctrl+q");
  fw::ProcessEventsUntil([&] { return desktop::ActiveWindow() == IdOf(p); }, 3000);
  desktop::Settle();
  EXPECT_TRUE(FPR().Visible());
  EXPECT_EQ(desktop::ActiveWindow(), IdOf(p));
  EXPECT_TRUE(desktop::Above(IdOf(p), IdOf(FPR())));

  p.PBAnnuler_Action();
  App().fermerfponctuation();
}

// The print sheet's frame closed (its close button, Alt+F4) is Annuler: the
// same sheet, hidden, with the columns the user chose.
TEST_F(FormsOnDisplay, PrintSheetClosedByItsFrameKeepsItsColumns) {
  FimpressionWindow* sheet = &Fimpression();
  bool closedByFrame = false;
  fw::testing::SetModalHandler([&](fw::Window& w) {
    ASSERT_EQ(&w, sheet);
    ASSERT_TRUE(WaitShown(w));
    sheet->CheckBox3->SetValue(false);
    desktop::CloseByUser(w);
    closedByFrame = fw::ProcessEventsUntil([&] { return !w.Visible(); }, 3000);
  });
  App()._fichierImprimerlesrésultats_Action();
  EXPECT_TRUE(closedByFrame);
  desktop::Settle();
  ASSERT_EQ(fw::ExistingInstance<FimpressionWindow>(), sheet);
  EXPECT_FALSE(sheet->Closed());
  EXPECT_FALSE(sheet->Visible());

  bool ticked = true;
  // Answered once on the screen, as a person answers it: a window hidden
  // before the window manager has shown it left the toolkit taking it for
  // the active window, and the next test's clicks went nowhere.
  fw::testing::SetModalHandler([&](fw::Window& w) {
    ASSERT_TRUE(WaitShown(w));
    ticked = sheet->CheckBox3->Value();
    sheet->PushButton2->Push();  // Annuler
  });
  App()._fichierImprimerlesrésultats_Action();
  EXPECT_FALSE(ticked);
  sheet->CheckBox3->SetValue(true);
}

// About is centred on the screen of the form shown, wherever that form is.
TEST_F(FormsOnDisplay, AboutIsCentredOnTheScreen) {
  desktop::MoveByUser(FPR(), 30, 60);
  App()._menuapropos_Action();
  faproposWindow& about = fapropos();
  ASSERT_TRUE(WaitShown(about));
  const Box client = ClientOnScreen(about);
  const fw::Rect area = fw::placement::AvailableAreaAt(FPR().Left(), FPR().Top());
  EXPECT_NEAR(client.x + client.width / 2, area.left + area.width / 2, 1);
  EXPECT_NEAR(client.y + client.height / 2, area.top + area.height / 2, 1);
  about.Close();
}

}  // namespace
