// What a person sees on a real X display with a window manager, read from the
// X server itself (on a connection of the test program's own), and what a
// person does there (move a window, close it, press keys) through the window
// manager and the server's input (wmctrl, xdotool).
// The test programs of this folder run under tests/support/on_display.sh.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/controls/Control.h"
#include "framework/windows/Window.h"

class QWidget;

namespace desktop {

using WindowId = unsigned long;

struct Box {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Box&) const = default;
};
void PrintTo(const Box& b, std::ostream* os);

WindowId IdOf(const fw::Window& w);

// Runs events until the window is mapped, framed by the window manager and no
// longer moving (false after a few seconds).
bool WaitShown(const fw::Window& w);
// Runs events until the X server no longer shows the window.
bool WaitHidden(const fw::Window& w);
// Runs events for a while (lets the window manager's answers arrive).
void Settle(int ms = 150);

// The client area (without the window manager's frame) on the screen, as the
// X server places it.
Box ClientOnScreen(const fw::Window& w);
// The window with its frame (title bar, borders) on the screen.
Box FrameOnScreen(const fw::Window& w);

bool HasState(const fw::Window& w, const std::string& state);       // _NET_WM_STATE_...
bool AllowsAction(const fw::Window& w, const std::string& action);  // _NET_WM_ACTION_...
WindowId ActiveWindow();
// Managed windows, bottom to top.
std::vector<WindowId> Stacking();
// True when a lies above b in the stacking order.
bool Above(WindowId a, WindowId b);

// What a person does through the window manager.
void MoveByUser(const fw::Window& w, int x, int y);  // the client area's top-left corner
void CloseByUser(const fw::Window& w);               // the close button of its frame
void IconifyByUser(const fw::Window& w);             // the window manager's iconify
// Mapped and in the window manager's normal state (not iconified).
bool ShownNormally(const fw::Window& w);
void ActivateByUser(WindowId id);         // a click on its title bar
void PressKeys(const std::string& keys);  // xdotool names: "ctrl+q"
// A click of the mouse in the middle of a control, or of one of the layer's
// widgets that is no control (a list cell's editor). Each returns once the
// program has been given the button's release.
enum class Button { Left = 1, Middle = 2 };  // xdotool's numbers
void ClickByUser(const fw::Control& c, Button b = Button::Left);
// A click at (x, y) of the control's own area: a check box takes a click on
// its box, not beside it.
void ClickByUser(const fw::Control& c, int x, int y, Button b = Button::Left);
void ClickByUser(const QWidget& w, Button b = Button::Left);
// Notches of the mouse wheel with the pointer over the middle of a control:
// positive turns down (toward the user), negative up.
void WheelByUser(const fw::Control& c, int notches);

// Another program's window (xmessage), there until destroyed.
class OtherProgram {
 public:
  OtherProgram(int x, int y);
  ~OtherProgram();
  OtherProgram(const OtherProgram&) = delete;
  OtherProgram& operator=(const OtherProgram&) = delete;
  WindowId Id() const { return id_; }

 private:
  int pid_ = -1;
  WindowId id_ = 0;
};

// What the X server shows of a control's area, read from the screen: one
// 0xRRGGBB value per pixel, row by row (empty when it cannot be read).
std::vector<unsigned> PixelsOnScreen(const fw::Control& c);
// The same, once two readings a little apart agree (the control drawn).
std::vector<unsigned> DrawnPixels(const fw::Control& c);

// The display the test runs on ($DISPLAY), for the programs it starts.
std::string DisplayName();

}  // namespace desktop
