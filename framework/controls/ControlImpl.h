// Layer internals: what a control keeps beside its widget (its rectangle in
// its parent's coordinates and the base of the lock emulation), the lock
// arithmetic, and a control's alignment as Qt takes it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "framework/controls/Control.h"

namespace fw {

struct Control::Geometry {
  Rect local;  // in the parent's coordinates (the window's client area or the parent control)
  Rect base;   // `local` when the control was last placed by code
  int baseParentWidth = 0;
  int baseParentHeight = 0;
  QPointer<QWidget> guard;          // the widget, while it lives
  std::unique_ptr<QObject> events;  // event filter: focus, mouse, enter/exit
  bool capturing = false;           // MouseDown asked for the drag and up of this press
};

namespace detail {

// Where a control placed at `base` in a parent of size baseW x baseH goes when
// the parent becomes newW x newH: it keeps its distances to the locked edges;
// locked to both opposite edges it stretches; locked to neither edge of an
// axis it keeps its left (top) distance.
Rect Relock(const Rect& base, int baseW, int baseH, int newW, int newH, bool left, bool top, bool right, bool bottom);

// Places again every control whose parent is `parent` (nullptr: the window's
// client area) after that parent's size changed, and so on down.
void LayOutChildren(Window& window, Control* parent);

// The width and height of a control's parent (the client area for none).
void ParentSize(const Control& c, int& width, int& height);
// The same for the children of `parent` (nullptr: the window's client area).
void AreaSize(const Window& window, const Control* parent, int& width, int& height);

// Marks a widget as the widget of a control (so that a click on it is not a
// click on the bare surface of the control under it).
void MarkControlWidget(QWidget* w);
bool IsControlWidget(const QWidget* w);
// True when the point (in `w`'s coordinates) lies on a control laid over `w`.
bool OnChildControl(QWidget* w, const QPoint& p);

// The horizontal part of a Qt alignment (Default is left).
inline Qt::Alignment HorizontalAlignment(Align a) {
  switch (a) {
    case Align::Center:
      return Qt::AlignHCenter;
    case Align::Right:
      return Qt::AlignRight;
    default:
      return Qt::AlignLeft;
  }
}

}  // namespace detail
}  // namespace fw
