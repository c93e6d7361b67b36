// Lock emulation: controls keep their distances to the locked edges of
// their parent (window or control) when it is resized.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QWidget>

#include "framework/controls/Controls.h"
#include "framework/windows/Window.h"
#include "framework/controls/ControlImpl.h"

namespace {

// Every case starts in a 400 x 300 window and grows it by 60 across and 80 down, so a moved edge
// shifts by those amounts.
struct LockCase {
  const char* name;
  const char* locks;  // "LTRB" subset
  fw::Rect start;     // window coordinates in a 400 x 300 window
  fw::Rect after;     // once the window is 460 x 380
};

void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

// Reports whether the letter c appears in the lock string, so "RB" sets the right and bottom
// locks.
bool Has(const char* locks, char c) { return std::string(locks).find(c) != std::string::npos; }

class LockTest : public ::testing::TestWithParam<LockCase> {};

// The window is sized before the label is added, so the label's distances are measured from the
// 400 x 300 edges.
TEST_P(LockTest, KeepsDistancesToLockedEdgesOfTheWindow) {
  const LockCase& c = GetParam();
  fw::Window w(fw::WindowKind::Document);
  w.SetWidth(400);
  w.SetHeight(300);
  auto* label = w.Add<fw::Label>("l", nullptr, c.start);
  label->SetLocks(Has(c.locks, 'L'), Has(c.locks, 'T'), Has(c.locks, 'R'), Has(c.locks, 'B'));
  w.SetWidth(460);
  w.SetHeight(380);
  const fw::Rect r = label->Bounds();
  EXPECT_EQ(r.left, c.after.left);
  EXPECT_EQ(r.top, c.after.top);
  EXPECT_EQ(r.width, c.after.width);
  EXPECT_EQ(r.height, c.after.height);
  // The widget stands where the layer says.
  EXPECT_EQ(label->widget()->geometry(), QRect(c.after.left, c.after.top, c.after.width, c.after.height));
}

// Right alone moves left 10 to 70 (+60) and keeps width 50; left with right keeps left 10 and
// stretches width to 110; top with bottom stretches height 30 to 110 (+80).
INSTANTIATE_TEST_SUITE_P(Locks, LockTest,
                         ::testing::Values(LockCase{"none", "", {10, 20, 50, 30}, {10, 20, 50, 30}},
                                           LockCase{"left_top", "LT", {10, 20, 50, 30}, {10, 20, 50, 30}},
                                           LockCase{"right", "R", {10, 20, 50, 30}, {70, 20, 50, 30}},
                                           LockCase{"bottom", "B", {10, 20, 50, 30}, {10, 100, 50, 30}},
                                           LockCase{"right_bottom", "RB", {10, 20, 50, 30}, {70, 100, 50, 30}},
                                           LockCase{"left_right_stretch", "LR", {10, 20, 50, 30}, {10, 20, 110, 30}},
                                           LockCase{"top_bottom_stretch", "TB", {10, 20, 50, 30}, {10, 20, 50, 110}},
                                           LockCase{"all_four", "LTRB", {1, 1, 398, 298}, {1, 1, 458, 378}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Locks, ShrinkingNeverGivesANegativeSize) {
  // The parent goes from 100 to 50, so a 20-wide control locked on both sides would become 20 - 50
  // = -30; it is held at 0 instead.
  const fw::Rect r = fw::detail::Relock({0, 0, 20, 20}, 100, 100, 50, 50, true, true, true, true);
  EXPECT_EQ(r.width, 0);
  EXPECT_EQ(r.height, 0);
}

// A drop zone that stretches with the window, and controls inside it given in
// window coordinates, locked to the zone's edges.
TEST(Locks, NestedControlsFollowTheirParentControl) {
  fw::Window w(fw::WindowKind::Document);
  w.SetWidth(370);
  w.SetHeight(613);
  auto* zone = w.Add<fw::Canvas>("zone", nullptr, {1, 1, 368, 611});
  zone->SetLocks(true, true, true, true);
  auto* list = w.Add<fw::Label>("list", zone, {5, 53, 360, 518});
  list->SetLocks(true, true, true, true);
  auto* field = w.Add<fw::TextField>("field", zone, {54, 580, 25, 23});
  field->SetLocks(true, false, false, true);
  auto* inner = w.Add<fw::Canvas>("inner", field, {58, 584, 15, 16});
  inner->SetLocks(true, false, true, true);
  auto* status = w.Add<fw::Label>("status", zone, {95, 4, 270, 19});
  status->SetLocks(false, true, true, false);

  // Window coordinates are kept, and the widgets sit in their parents.
  EXPECT_EQ(field->Left(), 54);
  // Widgets are placed relative to their parent, so the zone's (1, 1) origin is subtracted: field
  // (54, 580) sits at (53, 579), and inner sits at (4, 4) inside the field.
  EXPECT_EQ(field->widget()->pos(), QPoint(53, 579));
  EXPECT_EQ(inner->widget()->pos(), QPoint(4, 4));

  // Height grows by 200: the zone and list stretch by 200, the bottom-locked field moves from 580
  // to 780, inner follows it to 784, and the top-locked status stays at 4.
  w.SetHeight(813);
  EXPECT_EQ(zone->Height(), 811);
  EXPECT_EQ(list->Height(), 718);
  EXPECT_EQ(field->Top(), 780);
  EXPECT_EQ(inner->Top(), 784);  // moves with its field
  EXPECT_EQ(status->Top(), 4);
  EXPECT_EQ(status->Left(), 95);
}

TEST(Locks, SettingThePlaceFromCodeRebasesTheLocks) {
  fw::Window w(fw::WindowKind::Floating);
  w.SetWidth(200);
  w.SetHeight(100);
  auto* b = w.Add<fw::BevelButton>("b", nullptr, {150, 70, 24, 24});
  b->SetLocks(false, false, true, true);
  w.SetHeight(150);
  // Locked right and bottom, the button moves with the bottom edge from 70 to 120 when the height
  // goes from 100 to 150.
  EXPECT_EQ(b->Top(), 120);
  b->SetTop(10);  // placed by code: distances from here on
  w.SetHeight(170);
  EXPECT_EQ(b->Top(), 30);
  b->SetWidth(40);
  w.SetWidth(220);
  // Width 200 to 220 moves the button from 150 to 170, and its new width 40 set from code is kept
  // because it is not locked left.
  EXPECT_EQ(b->Left(), 170);
  EXPECT_EQ(b->Width(), 40);
}

TEST(Locks, AResizeByTheWindowSystemMovesTheControlsAndRaisesResizing) {
  fw::Window w(fw::WindowKind::Document);
  w.SetWidth(300);
  w.SetHeight(200);
  auto* b = w.Add<fw::PushButton>("ok", nullptr, {200, 160, 80, 24});
  b->SetLocks(false, false, true, true);
  int resizing = 0;
  w.Resizing = [&] { ++resizing; };
  w.Show();
  // The difference between the widget's size and the client size is measured so that the resize
  // sets the client area to exactly 350 x 260.
  const QSize chrome = w.widget()->size() - QSize(300, 200);
  w.widget()->resize(QSize(350, 260) + chrome);  // as the user drags the corner
  EXPECT_EQ(w.Width(), 350);
  EXPECT_EQ(w.Height(), 260);
  // Locked right and bottom, the button moves by 50 and 60, from (200, 160) to (250, 220).
  EXPECT_EQ(b->Left(), 250);
  EXPECT_EQ(b->Top(), 220);
  EXPECT_GE(resizing, 1);
  w.Hide();
}

TEST(Locks, WindowSizeStaysWithinItsLimits) {
  fw::Window w(fw::WindowKind::Document);
  w.SetMinSize(370, 233);
  w.SetMaxSize(370, 32000);
  // Both sizes are clamped: width 500 falls to the maximum 370, and height 100 rises to the
  // minimum 233.
  w.SetWidth(500);
  w.SetHeight(100);
  EXPECT_EQ(w.Width(), 370);
  EXPECT_EQ(w.Height(), 233);
}

TEST(Stacking, SendToBackAndBringToFrontOrderSiblings) {
  fw::Window w(fw::WindowKind::Document);
  auto* a = w.Add<fw::Canvas>("a", nullptr, {0, 0, 50, 50});
  auto* b = w.Add<fw::Canvas>("b", nullptr, {0, 0, 50, 50});
  w.Show();
  QWidget* area = a->widget()->parentWidget();
  // Both canvases cover the same point, so childAt returns whichever lies on top.
  EXPECT_EQ(area->childAt(10, 10), b->widget());  // the later one lies on top
  b->SendToBack();
  EXPECT_EQ(area->childAt(10, 10), a->widget());
  b->BringToFront();
  EXPECT_EQ(area->childAt(10, 10), b->widget());
  w.Hide();
}

}  // namespace
