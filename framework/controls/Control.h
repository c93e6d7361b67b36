// Base of every control. A control sits on a window, inside a parent control
// or the window itself; its rectangle is given and read in window coordinates.
// Locks say which edges of its parent it keeps its distance to when the parent
// is resized (both opposite locks: it stretches).
#pragma once

#include <functional>
#include <memory>

#include "framework/drawing/Color.h"
#include "framework/text/Text.h"

class QWidget;

namespace fw {

class Window;

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
};

enum class Align { Default, Left, Center, Right };

enum class MouseCursor { None, StandardPointer, ArrowEastWest };

// The most characters a one-line text (a text field, the editor of a list's
// cell) holds when the program gives it no maximum: the toolkit's default.
inline constexpr int kDefaultMaxLength = 32767;

class Control {
 public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const String& Name() const { return name_; }
  Window& ParentWindow() const { return window_; }
  Control* Parent() const { return parent_; }

  // Window coordinates.
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int v);
  void SetTop(int v);
  void SetWidth(int v);
  void SetHeight(int v);
  Rect Bounds() const;

  bool LockLeft = false, LockTop = false, LockRight = false, LockBottom = false;
  void SetLocks(bool left, bool top, bool right, bool bottom);

  bool Visible() const;  // its own flag, whatever its parents show
  void SetVisible(bool v);
  bool Enabled() const;
  void SetEnabled(bool v);
  // The help tag is also the description assistive tools read.
  const String& HelpTag() const { return helpTag_; }
  void SetHelpTag(const String& text);
  // The name assistive tools announce: a name given here; else the caption,
  // or for a check box or radio button without one, its caption label (see
  // AccessibleNames.cpp). A control without caption or caption label (a
  // field, a list, a popup, a button showing a sign) is given one here.
  String AccessibleName() const;
  const String& GivenAccessibleName() const { return givenName_; }
  void SetAccessibleName(const String& name);  // "": the caption rule again
  double TextSize() const { return textSize_; }
  void SetTextSize(double pixels);  // 0: the layer's default size
  // As the layout gives it; the keyboard focus moves in reading order
  // instead (top to bottom, left to right: see Window.cpp).
  int TabIndex = 0;
  MouseCursor Cursor() const { return cursor_; }
  void SetCursor(MouseCursor c);
  // Whether the control can hold the focus. Set true, it takes it from Tab
  // and from a click; false, from neither. A bevel button starts between
  // the two: Tab reaches it, a click leaves the focus where it was.
  bool AcceptFocus() const;
  void SetAcceptFocus(bool v);

  void SetFocus();
  bool HasFocus() const;
  void Refresh(bool eraseBackground = true);
  // Stacking among the controls of the same parent.
  void SendToBack();
  void BringToFront();

  // Mouse events: the coordinates are the control's own. MouseDown returns
  // True to receive the MouseDrag and MouseUp of that press.
  std::function<bool(int x, int y)> MouseDown;
  std::function<void(int x, int y)> MouseDrag;
  std::function<void(int x, int y)> MouseUp;
  std::function<void()> MouseEnter;
  std::function<void()> MouseExit;
  std::function<void()> GotFocus;
  std::function<void()> LostFocus;

  QWidget* widget() const { return widget_; }

  // Layer internals (lock emulation).
  struct Geometry;
  Geometry& geometry() { return *geometry_; }

 protected:
  Control(Window& window, Control* parent, String name, Rect windowRect, QWidget* widget);
  void ApplyTextSize();

 private:
  Window& window_;
  Control* parent_;
  String name_;
  QWidget* widget_;
  String helpTag_;
  String givenName_;
  double textSize_ = 0;
  MouseCursor cursor_ = MouseCursor::None;
  std::unique_ptr<Geometry> geometry_;
  friend class Window;
};

}  // namespace fw
