// Windows of the layer under a real window manager: a window hidden and shown
// again comes back where it was, the title-bar buttons follow the window's
// boxes, a floating window floats above the program's own windows only, and
// activating a window gives no control the keyboard focus.
#include <gtest/gtest.h>

#include <memory>

#include "framework/run/Application.h"
#include "framework/controls/Controls.h"
#include "framework/windows/Window.h"
#include "tests/display/Desktop.h"

namespace {

std::unique_ptr<fw::Window> MakeWindow(fw::WindowKind kind, int width, int height) {
  auto w = std::make_unique<fw::Window>(kind);
  w->SetTitle("essai");
  w->SetWidth(width);
  w->SetHeight(height);
  return w;
}

struct KindCase {
  const char* name;
  fw::WindowKind kind;
};
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class HideShowTest : public ::testing::TestWithParam<KindCase> {};

// Moved by the user, hidden, shown: the same place, twice over.
TEST_P(HideShowTest, ComesBackWhereTheUserLeftIt) {
  auto w = MakeWindow(GetParam().kind, 300, 120);
  w->Show();
  ASSERT_TRUE(desktop::WaitShown(*w));
  desktop::MoveByUser(*w, 420, 333);
  const desktop::Box moved = desktop::ClientOnScreen(*w);
  ASSERT_EQ(moved.x, 420);
  ASSERT_EQ(moved.y, 333);
  const int left = w->Left(), top = w->Top();
  for (int round = 0; round < 2; ++round) {
    w->Hide();
    ASSERT_TRUE(desktop::WaitHidden(*w));
    w->Show();
    ASSERT_TRUE(desktop::WaitShown(*w));
    EXPECT_EQ(desktop::ClientOnScreen(*w), moved) << "round " << round;
    EXPECT_EQ(w->Left(), left);
    EXPECT_EQ(w->Top(), top);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, HideShowTest,
                         ::testing::Values(KindCase{"Document", fw::WindowKind::Document},
                                           KindCase{"Floating", fw::WindowKind::Floating}),
                         [](const auto& info) { return std::string(info.param.name); });

// Placed by the program at the place it already has, while hidden: shown
// there, not where the window manager would put a new window.
TEST(PlacedWhileHidden, ShownAtThePlaceSetEvenWhenUnchanged) {
  auto w = MakeWindow(fw::WindowKind::Document, 300, 120);
  w->Show();
  ASSERT_TRUE(desktop::WaitShown(*w));
  desktop::MoveByUser(*w, 150, 640);
  w->Hide();
  ASSERT_TRUE(desktop::WaitHidden(*w));
  w->SetLeft(150);
  w->SetTop(640);
  w->Show();
  ASSERT_TRUE(desktop::WaitShown(*w));
  EXPECT_EQ(desktop::ClientOnScreen(*w).x, 150);
  EXPECT_EQ(desktop::ClientOnScreen(*w).y, 640);
}

struct BoxesCase {
  const char* name;
  fw::WindowKind kind;
  bool minimize, maximize, resizeable;
  bool expectMaximize;
};
void PrintTo(const BoxesCase& c, std::ostream* os) { *os << c.name; }

class TitleBarTest : public ::testing::TestWithParam<BoxesCase> {};

// What the window manager offers follows the boxes the window has. Some
// managers (openbox) offer iconify to every window whatever it asks: a window
// without that box comes straight back, since a floating window, which has
// no task-bar entry, could never be brought back.
TEST_P(TitleBarTest, OffersTheBoxesTheWindowHas) {
  const BoxesCase& c = GetParam();
  auto w = MakeWindow(c.kind, 200, 60);
  w->MinimizeButton = c.minimize;
  w->MaximizeButton = c.maximize;
  w->SetResizeable(c.resizeable);
  w->Show();
  ASSERT_TRUE(desktop::WaitShown(*w));
  EXPECT_EQ(desktop::AllowsAction(*w, "_NET_WM_ACTION_MAXIMIZE_HORZ"), c.expectMaximize);
  EXPECT_TRUE(desktop::AllowsAction(*w, "_NET_WM_ACTION_CLOSE"));

  const desktop::Box before = desktop::ClientOnScreen(*w);
  desktop::IconifyByUser(*w);
  if (c.minimize) {
    EXPECT_TRUE(fw::ProcessEventsUntil([&] { return !desktop::ShownNormally(*w); }, 30000));
  } else {
    desktop::Settle(300);
    EXPECT_TRUE(fw::ProcessEventsUntil([&] { return desktop::ShownNormally(*w); }, 3000));
    ASSERT_TRUE(desktop::WaitShown(*w));
    EXPECT_EQ(desktop::ClientOnScreen(*w), before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TitleBarTest,
    ::testing::Values(BoxesCase{"DocumentWithBoth", fw::WindowKind::Document, true, true, true, true},
                      BoxesCase{"DocumentFixedSize", fw::WindowKind::Document, true, true, false, false},
                      BoxesCase{"DocumentWithout", fw::WindowKind::Document, false, false, false, false},
                      BoxesCase{"FloatingWithout", fw::WindowKind::Floating, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Above the program's own document window even when that one is active;
// below another program's window that the user brings forward; never in the
// window manager's "always above" state.
TEST(FloatingWindow, FloatsAboveTheProgramsWindowsOnly) {
  auto doc = MakeWindow(fw::WindowKind::Document, 500, 300);
  doc->Show();
  ASSERT_TRUE(desktop::WaitShown(*doc));
  desktop::MoveByUser(*doc, 200, 200);
  auto floating = MakeWindow(fw::WindowKind::Floating, 205, 52);
  floating->SetLeft(300);
  floating->SetTop(250);
  floating->Show();
  ASSERT_TRUE(desktop::WaitShown(*floating));
  EXPECT_FALSE(desktop::HasState(*floating, "_NET_WM_STATE_ABOVE"));

  desktop::ActivateByUser(desktop::IdOf(*doc));
  EXPECT_TRUE(desktop::Above(desktop::IdOf(*floating), desktop::IdOf(*doc)));

  desktop::OtherProgram other(250, 230);
  ASSERT_NE(other.Id(), 0u);
  desktop::ActivateByUser(other.Id());
  EXPECT_TRUE(desktop::Above(other.Id(), desktop::IdOf(*floating)));
  EXPECT_TRUE(desktop::Above(other.Id(), desktop::IdOf(*doc)));
}

// Activation alone gives no control the focus (Space would toggle a box the
// user did not choose); a control the program gave the focus keeps it.
TEST(Activation, NoControlTakesTheFocusUnlessGivenIt) {
  for (fw::WindowKind kind : {fw::WindowKind::Document, fw::WindowKind::Floating}) {
    auto w = MakeWindow(kind, 260, 100);
    auto* box = w->Add<fw::CheckBox>("box", nullptr, {10, 10, 100, 22});
    box->SetCaption("Inv.");
    auto* field = w->Add<fw::TextField>("field", nullptr, {10, 40, 100, 22});
    w->Show();
    ASSERT_TRUE(desktop::WaitShown(*w));
    desktop::ActivateByUser(desktop::IdOf(*w));
    EXPECT_FALSE(box->HasFocus());
    EXPECT_FALSE(field->HasFocus());
    // Away and back: still nothing.
    auto other = MakeWindow(fw::WindowKind::Document, 100, 100);
    other->Show();
    ASSERT_TRUE(desktop::WaitShown(*other));
    desktop::ActivateByUser(desktop::IdOf(*other));
    desktop::ActivateByUser(desktop::IdOf(*w));
    EXPECT_FALSE(box->HasFocus());
    EXPECT_FALSE(field->HasFocus());
    field->SetFocus();
    desktop::ActivateByUser(desktop::IdOf(*other));
    desktop::ActivateByUser(desktop::IdOf(*w));
    EXPECT_TRUE(field->HasFocus());
  }
}

}  // namespace
