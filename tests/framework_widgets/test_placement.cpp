// Windows placed by the program stay inside the available area of the screen
// they are on.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "framework/windows/Placement.h"
#include "framework/windows/Window.h"

namespace {

// Each case gives a rectangle and where it should end up; only left and top are compared, since
// the size must not change.
struct KeepCase {
  const char* name;
  fw::Rect r;
  fw::Rect expected;
};

void PrintTo(const KeepCase& c, std::ostream* os) { *os << c.name; }

class KeepInside : public ::testing::TestWithParam<KeepCase> {};

// The area: 1000 x 700 starting at (0, 30), a panel above it.
TEST_P(KeepInside, MovesWithoutResizing) {
  // The area's right edge is 1000 and its bottom is 30 + 700 = 730, so a 205-wide window at 900
  // moves to 795 and a 52-high one at 700 moves to 678.
  const fw::Rect r = fw::placement::KeepInside(GetParam().r, {0, 30, 1000, 700});
  EXPECT_EQ(r.left, GetParam().expected.left);
  EXPECT_EQ(r.top, GetParam().expected.top);
  EXPECT_EQ(r.width, GetParam().r.width);
  EXPECT_EQ(r.height, GetParam().r.height);
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeepInside,
    ::testing::Values(KeepCase{"Inside", {100, 100, 200, 50}, {100, 100, 200, 50}},
                      KeepCase{"LeftOfTheArea", {-65, 100, 370, 600}, {0, 100, 370, 600}},
                      KeepCase{"PastTheRightEdge", {900, 100, 205, 52}, {795, 100, 205, 52}},
                      KeepCase{"UnderThePanel", {100, 0, 205, 52}, {100, 30, 205, 52}},
                      KeepCase{"BelowTheBottom", {100, 700, 205, 52}, {100, 678, 205, 52}},
                      KeepCase{"TallerThanTheAreaKeepsItsTop", {100, 300, 370, 900}, {100, 30, 370, 900}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KeepOnScreen, BringsAWindowBackOntoItsScreen) {
  QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const QRect area = screen->availableGeometry();
  fw::Window w(fw::WindowKind::Floating);
  w.SetWidth(205);
  w.SetHeight(52);
  // The window starts 50 pixels from the right edge, so its 205-pixel width overhangs the edge,
  // and it also starts 500 above the top.
  w.SetLeft(area.right() - 50);
  w.SetTop(area.top() - 500);
  fw::placement::KeepOnScreen(w);
  // QRect::right() is the last pixel inside, so right() + 1 is the edge that the window's right
  // side must not pass.
  EXPECT_LE(w.Left() + w.Width(), area.right() + 1);
  EXPECT_GE(w.Top(), area.top());
  EXPECT_GE(w.Left(), area.left());
}

}  // namespace
