// The base of every control: placement in window coordinates, the lock
// emulation, visibility, focus, help tags, cursors and the mouse events.
#include "framework/controls/Control.h"

#include <QAccessible>
#include <QCursor>
#include <QEvent>
#include <QFont>
#include <QMouseEvent>
#include <cmath>

#include "framework/windows/Window.h"
#include "framework/controls/AccessibleNames.h"
#include "framework/controls/ControlImpl.h"
#include "framework/toolkit/QtText.h"
#include "framework/drawing/QtValues.h"
#include "framework/windows/WindowImpl.h"

namespace fw {

namespace detail {

namespace {

// Focus, enter/exit and the mouse events of one control.
class ControlEvents : public QObject {
 public:
  explicit ControlEvents(Control& c) : c_(c) {}

  // Only events of this control's own widget are handled. Returning true consumes the event, so
  // the widget's own handling never sees it. Returning false lets the event go on as usual.
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched != c_.widget()) return false;
    switch (e->type()) {
      case QEvent::FocusIn:
        if (c_.GotFocus) c_.GotFocus();
        break;
      case QEvent::FocusOut:
        if (c_.LostFocus) c_.LostFocus();
        break;
      case QEvent::Enter:
        if (c_.MouseEnter) c_.MouseEnter();
        break;
      case QEvent::Leave:
        if (c_.MouseExit) c_.MouseExit();
        break;
      case QEvent::MouseButtonPress:
      // A double click arrives as its own event type, so it reaches MouseDown as a second press.
      case QEvent::MouseButtonDblClick: {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() != Qt::LeftButton || !c_.MouseDown) break;
        const QPoint p = me->position().toPoint();
        // A press that a control laid over this one let through is not ours.
        if (OnChildControl(c_.widget(), p)) break;
        // MouseDown's true both consumes the press and sets capturing, so the moves and the
        // release of this same press go to MouseDrag and MouseUp.
        if (c_.MouseDown(p.x(), p.y())) {
          c_.geometry().capturing = true;
          me->accept();
          return true;
        }
        break;
      }
      case QEvent::MouseMove:
        // Without a captured press, moves (hovering, or a press MouseDown declined) pass through
        // to the widget.
        if (c_.geometry().capturing) {
          const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
          if (c_.MouseDrag) c_.MouseDrag(p.x(), p.y());
          return true;
        }
        break;
      case QEvent::MouseButtonRelease:
        // Capture is cleared before MouseUp runs, so the next press starts uncaptured whatever the
        // handler does.
        if (c_.geometry().capturing) {
          c_.geometry().capturing = false;
          const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
          if (c_.MouseUp) c_.MouseUp(p.x(), p.y());
          return true;
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  Control& c_;
};

// Dynamic property name; MarkControlWidget sets it and IsControlWidget reads it.
const char* const kControlProperty = "fw_control";

}  // namespace

// Always computed from the base rectangle rather than the current one, so clamping does not
// accumulate. For example, base width 100 in a parent 400 wide, locked left and right: at 250 the
// width clamps to 0, and back at 400 it is 100 again. Locked right only, a parent 400→500 moves
// left from 10 to 110.
Rect Relock(const Rect& base, int baseW, int baseH, int newW, int newH, bool left, bool top, bool right, bool bottom) {
  Rect r = base;
  const int dx = newW - baseW;
  const int dy = newH - baseH;
  if (left && right)
    r.width = std::max(0, base.width + dx);
  else if (right)
    r.left = base.left + dx;
  if (top && bottom)
    r.height = std::max(0, base.height + dy);
  else if (bottom)
    r.top = base.top + dy;
  return r;
}

// A parent control's area is its own width and height, since children are placed in its local
// coordinates.
void AreaSize(const Window& window, const Control* parent, int& width, int& height) {
  if (parent) {
    width = parent->Width();
    height = parent->Height();
  } else {
    width = window.Width();
    height = window.Height();
  }
}

void ParentSize(const Control& c, int& width, int& height) { AreaSize(c.ParentWindow(), c.Parent(), width, height); }

void MarkControlWidget(QWidget* w) { w->setProperty(kControlProperty, true); }

bool IsControlWidget(const QWidget* w) { return w->property(kControlProperty).toBool(); }

// Walks from the deepest widget under p up to w. Only widgets marked as controls count, so the
// inner parts of this control's own widget do not. Bare surface (childAt gives nullptr) is false.
bool OnChildControl(QWidget* w, const QPoint& p) {
  for (QWidget* child = w->childAt(p); child && child != w; child = child->parentWidget())
    if (IsControlWidget(child)) return true;
  return false;
}

// Children of `parent` are found by scanning every control of the window. Grandchildren are
// revisited only when a child's size changed, because positions under locks depend only on the
// parent's size. If the widget is gone, only the stored rectangle is updated.
void LayOutChildren(Window& window, Control* parent) {
  int pw = 0, ph = 0;
  AreaSize(window, parent, pw, ph);
  for (const auto& owned : window.Controls()) {
    Control& c = *owned;
    if (c.Parent() != parent) continue;
    Control::Geometry& g = c.geometry();
    const Rect r =
        Relock(g.base, g.baseParentWidth, g.baseParentHeight, pw, ph, c.LockLeft, c.LockTop, c.LockRight, c.LockBottom);
    const bool resized = r.width != g.local.width || r.height != g.local.height;
    if (r.left == g.local.left && r.top == g.local.top && !resized) continue;
    g.local = r;
    if (g.guard) g.guard->setGeometry(r.left, r.top, r.width, r.height);
    if (resized) LayOutChildren(window, &c);
  }
}

}  // namespace detail

// The window rectangle becomes parent-local by subtracting the parent's window position. Negative
// sizes clamp to 0. The parent's current size is recorded as the base of the locks.
Control::Control(Window& window, Control* parent, String name, Rect windowRect, QWidget* widget)
    : window_(window),
      parent_(parent),
      name_(std::move(name)),
      widget_(widget),
      geometry_(std::make_unique<Geometry>()) {
  Geometry& g = *geometry_;
  g.guard = widget;
  QWidget* container = parent ? parent->widget() : window.impl().content;
  const int originX = parent ? parent->Left() : 0;
  const int originY = parent ? parent->Top() : 0;
  // For example, a parent at window (50,40) and windowRect.left 70 gives local.left 20.
  g.local = {windowRect.left - originX, windowRect.top - originY, std::max(0, windowRect.width),
             std::max(0, windowRect.height)};
  g.base = g.local;
  detail::ParentSize(*this, g.baseParentWidth, g.baseParentHeight);

  widget->setParent(container);
  widget->setObjectName(detail::ToQ(name_));
  detail::MarkControlWidget(widget);
  widget->setGeometry(g.local.left, g.local.top, g.local.width, g.local.height);
  g.events = std::make_unique<detail::ControlEvents>(*this);
  widget->installEventFilter(g.events.get());
  ApplyTextSize();
  widget->show();  // shown with its window
}

// The filter is dropped first, so events sent while the widget is deleted no longer reach this
// control's handlers. The guard is null when the widget was already deleted, for instance with its
// Qt parent, which avoids a second delete.
Control::~Control() {
  geometry_->events.reset();
  if (geometry_->guard) delete geometry_->guard.data();
}

// Sums the local offsets up the parent chain to get window coordinates.
int Control::Left() const { return (parent_ ? parent_->Left() : 0) + geometry_->local.left; }
int Control::Top() const { return (parent_ ? parent_->Top() : 0) + geometry_->local.top; }
int Control::Width() const { return geometry_->local.width; }
int Control::Height() const { return geometry_->local.height; }
Rect Control::Bounds() const { return {Left(), Top(), Width(), Height()}; }

namespace {

// Places a control by code: the new rectangle becomes the base of its locks.
void PlaceByCode(Control& c, Rect local) {
  // Every placement by code rebases the locks on the new rectangle and the parent's current size.
  // Accessible names are recomputed afterwards, because caption labels are paired with boxes by
  // position.
  Control::Geometry& g = c.geometry();
  local.width = std::max(0, local.width);
  local.height = std::max(0, local.height);
  const bool resized = local.width != g.local.width || local.height != g.local.height;
  g.local = local;
  g.base = local;
  detail::ParentSize(c, g.baseParentWidth, g.baseParentHeight);
  if (g.guard) g.guard->setGeometry(local.left, local.top, local.width, local.height);
  if (resized) detail::LayOutChildren(c.ParentWindow(), &c);
  detail::NameControlsByCaptionLabels(c.ParentWindow());  // a box or its label moved
}

}  // namespace

// For example, a parent at window left 50 and v 80 store local.left 30.
void Control::SetLeft(int v) {
  Rect r = geometry_->local;
  r.left = v - (parent_ ? parent_->Left() : 0);
  PlaceByCode(*this, r);
}

void Control::SetTop(int v) {
  Rect r = geometry_->local;
  r.top = v - (parent_ ? parent_->Top() : 0);
  PlaceByCode(*this, r);
}

void Control::SetWidth(int v) {
  Rect r = geometry_->local;
  r.width = v;
  PlaceByCode(*this, r);
}

void Control::SetHeight(int v) {
  Rect r = geometry_->local;
  r.height = v;
  PlaceByCode(*this, r);
}

void Control::SetLocks(bool left, bool top, bool right, bool bottom) {
  LockLeft = left;
  LockTop = top;
  LockRight = right;
  LockBottom = bottom;
  // Distances are kept from where the control stands now.
  PlaceByCode(*this, geometry_->local);
}

// isHidden reads the widget's own flag, unlike isVisible, which also depends on its ancestors.
bool Control::Visible() const { return widget_ && !widget_->isHidden(); }
void Control::SetVisible(bool v) {
  if (widget_) widget_->setVisible(v);
}

// WA_ForceDisabled is set only by disabling this widget itself, so a control inside a disabled
// parent still reads as enabled.
bool Control::Enabled() const { return widget_ && !widget_->testAttribute(Qt::WA_ForceDisabled); }
void Control::SetEnabled(bool v) {
  if (widget_) widget_->setEnabled(v);
}

void Control::SetHelpTag(const String& text) {
  helpTag_ = text;
  widget_->setToolTip(detail::ToolTipText(text));
  // Assistive tools read it as the description, as plain text (some views
  // would not fall back on the tool tip).
  widget_->setAccessibleDescription(detail::DisplayText(text));
}

// Reads the name Qt actually exposes: the given one, the caption label's, or the one derived from
// the widget's own text. It is empty when no accessible interface exists.
String Control::AccessibleName() const {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget_);
  return a ? detail::FromQ(a->text(QAccessible::Name)) : String();
}

// A non-empty given name makes the naming pass skip this control. An empty one lets the pass set
// the caption label's text or clear the name.
void Control::SetAccessibleName(const String& name) {
  givenName_ = name;
  widget_->setAccessibleName(detail::DisplayText(name));
  detail::NameControlsByCaptionLabels(window_);  // "" gives the caption rule back
}

void Control::SetTextSize(double pixels) {
  textSize_ = pixels;
  ApplyTextSize();
}

// For example, 12.6 rounds to 13; 0 means the default; 0.3 rounds to 0 and is then raised to 1.
void Control::ApplyTextSize() {
  QFont f = widget_->font();
  const int px = textSize_ > 0 ? int(std::lround(textSize_)) : detail::kDefaultTextPixels;
  f.setPixelSize(std::max(1, px));
  widget_->setFont(f);
}

// unsetCursor makes the widget show its parent's cursor.
void Control::SetCursor(MouseCursor c) {
  cursor_ = c;
  switch (c) {
    case MouseCursor::None:
      widget_->unsetCursor();
      break;
    case MouseCursor::StandardPointer:
      widget_->setCursor(Qt::ArrowCursor);
      break;
    case MouseCursor::ArrowEastWest:
      widget_->setCursor(Qt::SizeHorCursor);
      break;
  }
}

bool Control::AcceptFocus() const { return widget_->focusPolicy() != Qt::NoFocus; }
// True sets StrongFocus (Tab and click), replacing a bevel button's Tab-only policy; false sets
// NoFocus.
void Control::SetAcceptFocus(bool v) { widget_->setFocusPolicy(v ? Qt::StrongFocus : Qt::NoFocus); }

void Control::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }
bool Control::HasFocus() const { return widget_->hasFocus(); }

void Control::Refresh(bool) { widget_->update(); }

// Stacking changes only among widgets sharing the same Qt parent.
void Control::SendToBack() { widget_->lower(); }
void Control::BringToFront() { widget_->raise(); }

}  // namespace fw
