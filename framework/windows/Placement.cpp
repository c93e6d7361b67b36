/*
 * Fits rectangles and windows to screen areas. AvailableAreaAt picks the screen under a point, or
 * else the nearest screen, or else the primary one, and returns its available area. KeepInside and
 * CentreIn compute positions only. KeepOnScreen and CentreOnScreenOf apply those positions to a
 * Window through SetLeft and SetTop.
 */
#include "framework/windows/Placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace fw::placement {

Rect KeepInside(Rect r, Rect area) {
  // Right and bottom edges first, then left and top: a rectangle too large
  // for the area keeps its top-left corner visible.
  r.left = std::min(r.left, area.left + area.width - r.width);
  // Example: in area {0,0,100,100}, a rectangle at left 90 with width 30 moves to left 70. With
  // width 150 it goes to -50, then back to 0.
  r.top = std::min(r.top, area.top + area.height - r.height);
  r.left = std::max(r.left, area.left);
  r.top = std::max(r.top, area.top);
  return r;
}

Rect AvailableAreaAt(int x, int y) {
  QScreen* screen = QGuiApplication::screenAt(QPoint(x, y));
  if (!screen) {
    // Off every screen: the nearest one.
    long best = -1;
    for (QScreen* s : QGuiApplication::screens()) {
      const QRect g = s->geometry();
      // Distance along each axis to the screen rectangle, zero when the point is inside that span;
      // comparing squared distances needs no square root.
      const long dx = std::max({0, g.left() - x, x - g.right()});
      const long dy = std::max({0, g.top() - y, y - g.bottom()});
      const long d = dx * dx + dy * dy;
      if (best < 0 || d < best) {
        best = d;
        screen = s;
      }
    }
  }
  if (!screen) screen = QGuiApplication::primaryScreen();
  // With no screen, this huge area leaves the rectangle almost unmoved.
  if (!screen) return Rect{x, y, 1 << 20, 1 << 20};
  const QRect a = screen->availableGeometry();
  return Rect{a.left(), a.top(), a.width(), a.height()};
}

void KeepOnScreen(Window& w) {
  QWidget* top = w.widget();
  if (!top) return;
  // The frame around the content (title bar, borders, menu bar) counts.
  const QRect f = top->frameGeometry();
  const Rect frame{f.left(), f.top(), f.width(), f.height()};
  const Rect kept = KeepInside(frame, AvailableAreaAt(f.center().x(), f.center().y()));
  // The window's Left and Top are the client area's, not the frame's, so each moves by the frame's
  // shift.
  if (kept.left != frame.left) w.SetLeft(w.Left() + kept.left - frame.left);
  if (kept.top != frame.top) w.SetTop(w.Top() + kept.top - frame.top);
}

Rect CentreIn(Rect r, Rect area) {
  r.left = area.left + (area.width - r.width) / 2;
  r.top = area.top + (area.height - r.height) / 2;
  return KeepInside(r, area);
}

void CentreOnScreenOf(Window& w, const Window& reference) {
  const Rect area = AvailableAreaAt(reference.Left() + reference.Width() / 2, reference.Top() + reference.Height() / 2);
  const Rect placed = CentreIn(Rect{w.Left(), w.Top(), w.Width(), w.Height()}, area);
  w.SetLeft(placed.left);
  w.SetTop(placed.top);
}

}  // namespace fw::placement
