// Small helpers shared by the windows' layouts: create a control at its place
// with its locks and tab index, give a label its usual settings, and keep a
// window on the screen it is on.
#pragma once

#include <string_view>

#include "framework/controls/Controls.h"
#include "framework/windows/Window.h"

namespace fw::placement {

// Locks from the sides the control keeps its distance to: "LTRB", "TR", "B"...
inline void SetLocks(fw::Control& c, std::string_view sides) {
  c.SetLocks(sides.find('L') != std::string_view::npos, sides.find('T') != std::string_view::npos,
             sides.find('R') != std::string_view::npos, sides.find('B') != std::string_view::npos);
}

template <class T>
T* Put(fw::Window& w, const fw::String& name, fw::Control* parent, fw::Rect r, std::string_view locks, int tab) {
  T* c = w.Add<T>(name, parent, r);
  SetLocks(*c, locks);
  c->TabIndex = tab;
  return c;
}

// A label: text size (0: the default), text, one or several lines, colour.
struct LabelStyle {
  double size = 0;
  bool multiLine = false;
  fw::Color color{0x000000};
  fw::Align align = fw::Align::Left;
};

inline fw::Label* PutLabel(fw::Window& w, const fw::String& name, fw::Control* parent, fw::Rect r,
                           std::string_view locks, int tab, const fw::String& text, LabelStyle style) {
  auto* l = Put<fw::Label>(w, name, parent, r, locks, tab);
  l->SetTextSize(style.size);
  l->SetMultiLine(style.multiLine);
  l->SetTextAlign(style.align);
  l->SetTextColor(style.color);
  l->SetText(text);
  return l;
}

// The rectangle r (screen coordinates) moved, not resized, so that it lies
// inside area as far as it fits; a rectangle larger than the area keeps its
// top-left corner at the area's.
Rect KeepInside(Rect r, Rect area);
// The available area (without panels and docks) of the screen that holds the
// point (x, y), or of the nearest screen.
Rect AvailableAreaAt(int x, int y);
// Moves the window so that its frame lies inside the available area of the
// screen it is on.
void KeepOnScreen(Window& w);
// The rectangle r (screen coordinates) moved, not resized, so that its centre
// is the area's (a rectangle larger than the area keeps its top-left corner
// inside).
Rect CentreIn(Rect r, Rect area);
// Places the window's client area at the centre of the available area of the
// screen that holds the centre of the reference window.
void CentreOnScreenOf(Window& w, const Window& reference);

}  // namespace fw::placement
