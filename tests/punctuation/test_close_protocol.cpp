// The close protocol of the punctuation window: every way of asking it to
// close, in every state, and what is in force afterwards.
#include "ListsFixture.h"
#include "core/App.h"
#include "core/MenuBar1.h"
#include "counting/ListFile.h"
#include "framework/Testing.h"
#include "mainwindow/Closing.h"
#include "mainwindow/FPR.h"
#include "punctuation/Fponctuation.h"
#include "tests/support/AppSession.h"

namespace {

using Codes = std::vector<std::int32_t>;

// The order matters: Unsaved1 to Unsaved4 become the Answer values 1 to 4 through int(state) -
// int(Unsaved1) + 1, and TestName's array follows it. For example Unsaved3 gives 3, which is "save
// as".
enum class State { Clean, Unsaved1, Unsaved2, Unsaved3, Unsaved4, RowAdd, SaveAs };
enum class Request { CloseBox, MenuItem, PButton, MainWindow };

// Holds what must be true after the request, the same for all four requests.
struct Expect {
  bool visible;
  int sheets;
  bool unsaved;
  bool saveAsState;
  const char* fileA;  // "" unchanged, "x" saved with the new row
};

// Cancel (Unsaved2) keeps the window and its change. Save as (Unsaved3) keeps it open waiting for
// a name. Save (Unsaved4) writes x, code 120, into A.
Expect ExpectedFor(State s) {
  switch (s) {
    case State::Clean:
      return {false, 0, false, false, ""};
    case State::Unsaved1:
      return {false, 1, false, false, ""};
    case State::Unsaved2:
      return {true, 1, true, false, ""};
    case State::Unsaved3:
      return {true, 1, true, true, ""};
    case State::Unsaved4:
      return {false, 1, false, false, "x"};
    case State::RowAdd:
      return {true, 0, false, false, ""};
    case State::SaveAs:
      return {true, 0, false, true, ""};
  }
  return {};
}

std::string TestName(State s, Request r) {
  // Indexed by int(s) and int(r), so both arrays must follow the enum order.
  static const char* const states[] = {"Clean", "DoNotSave", "Cancel", "SaveAs", "Save", "RowAdd", "NameEntry"};
  static const char* const requests[] = {"CloseBox", "MenuItem", "PButton", "MainWindow"};
  return std::string(states[int(s)]) + "_" + requests[int(r)];
}

// Combine below gives 7 × 4 = 28 cases.
class CloseProtocol : public ListsTest, public ::testing::WithParamInterface<std::tuple<State, Request>> {};

TEST_P(CloseProtocol, HidesOrKeepsTheWindowAndNeverDestroysIt) {
  const auto [state, request] = GetParam();
  const Expect e = ExpectedFor(state);
  WriteList("A", {33, 44});
  Reload();
  auto& w = Fponctuation();
  FponctuationWindow* const before = &w;
  App().OuvrirFponctuation();
  // A is the only saved list, so it sits at row 1, just after the built-in list.
  Choose(1);
  const std::string text = "x!,.";
  // With A in force the net count of "x!,." is 2: x and ".".
  Count(text);
  switch (state) {
    case State::Clean:
      break;
    case State::Unsaved1:
    case State::Unsaved2:
    case State::Unsaved3:
    case State::Unsaved4:
      TypeRow("x");
      // Set before the request, so the sheet the close raises is answered.
      Answer(int(state) - int(State::Unsaved1) + 1);
      break;
    case State::RowAdd:
      // The row is left unvalidated; the table expects no sheet and the window staying shown.
      TypeRow("y", 0, false);
      break;
    case State::SaveAs:
      w.enregistrerlisteponctsous();
      break;
  }
  ASSERT_TRUE(w.Visible());

  bool refused = false;
  switch (request) {
    case Request::CloseBox:
      // Close reports a refusal in every state; the window is only hidden or kept.
      refused = !w.Close();
      break;
    case Request::MenuItem:
      App()._fenetreponctuation_Action();
      break;
    case Request::PButton:
      FPR().BevelButton2->Push();
      break;
    case Request::MainWindow:
      // CloseRequested returns true when the quit is refused, which the table expects exactly when
      // the window stays shown.
      refused = closing::CloseRequested();
      break;
  }

  EXPECT_EQ(fw::ExistingInstance<FponctuationWindow>(), before);
  EXPECT_FALSE(w.Closed());
  EXPECT_EQ(w.Visible(), e.visible);
  EXPECT_EQ(fenetreponctuation().Checked(), e.visible);
  EXPECT_EQ(sheetsShown, e.sheets);
  EXPECT_EQ(w.changementsnonenregistres, e.unsaved);
  EXPECT_EQ(w.enregistrerlistesousencours, e.saveAsState);
  // An fileA of "x" means A must now hold the added code 120.
  EXPECT_EQ(ReadList("A"), SerializeListFile(*e.fileA ? Codes{33, 44, 120} : Codes{33, 44}));
  if (request == Request::CloseBox) {
    EXPECT_TRUE(refused);
  }
  if (request == Request::MainWindow) {
    EXPECT_EQ(refused, e.visible);
    // A refused quit is withdrawn; an accepted one goes on.
    EXPECT_EQ(App().quitdemande, !e.visible);
  }
  // Hidden, the window holds no unsaved change, and the results always use
  // the rows in force.
  if (!w.Visible()) {
    EXPECT_FALSE(w.changementsnonenregistres);
  }
  // For example Unsaved1 drops the row, leaving {33, 44}, so the net count is back to 2.
  EXPECT_EQ(Net(), ExpectedNet(text));
  if (state == State::Unsaved1) {
    EXPECT_EQ(w.CodesEnVigueur(), (Codes{33, 44}));
  }

  if (state == State::Unsaved3) {
    // The close waits for the name: validating it hides the window.
    w.TextField1->SetText("Sauvee");
    w.PBValider->Push();
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(ReadList("Sauvee"), SerializeListFile({33, 44, 120}));
  }
  // Left set, it would put the next test inside a quit.
  App().quitdemande = false;
}

INSTANTIATE_TEST_SUITE_P(
    Table, CloseProtocol,
    ::testing::Combine(::testing::Values(State::Clean, State::Unsaved1, State::Unsaved2, State::Unsaved3,
                                         State::Unsaved4, State::RowAdd, State::SaveAs),
                       ::testing::Values(Request::CloseBox, Request::MenuItem, Request::PButton, Request::MainWindow)),
    [](const auto& info) { return TestName(std::get<0>(info.param), std::get<1>(info.param)); });

TEST_F(ListsTest, DuringAQuitTheHiddenWindowLetsItsCloseGoOn) {
  auto& w = Fponctuation();
  App().OuvrirFponctuation();
  // With no unsaved change the quit is accepted and the window is hidden rather than destroyed.
  EXPECT_FALSE(closing::CloseRequested());
  EXPECT_TRUE(App().quitdemande);
  EXPECT_FALSE(w.Visible());
  EXPECT_FALSE(w.Event_CancelClose());
  App().quitdemande = false;
  // Outside a quit every close request is refused.
  EXPECT_TRUE(w.Event_CancelClose());
}

TEST_F(ListsTest, NeePasEnregistrerThenUnticking) {
  // After "Ne pas enregistrer" the saved rows are in force at once.
  WriteList("A", {33});
  Reload();
  auto& w = Fponctuation();
  App().OuvrirFponctuation();
  Choose(1);
  TypeRow(",");
  Count("a, b!");
  // "a, b!" with {33, 44} in force: a, the space and b give 3.
  EXPECT_EQ(Net(), 3);
  Answer(1);
  w.Close();
  // Only {33} is left, so the comma counts again and the net count is 4.
  EXPECT_EQ(Net(), 4);
  // Each box change reruns on the counting thread.
  const auto rerunDone = [] { ASSERT_TRUE(testsupport::WaitUntilNoCount()); };
  FPR().CBponctuation->SetValue(true);
  rerunDone();
  // With punctuation counted every character counts, giving 5.
  EXPECT_EQ(Net(), 5);
  FPR().CBponctuation->SetValue(false);
  rerunDone();
  EXPECT_EQ(Net(), 4);
}

}  // namespace
