// Windows of the layer. A window class of the program derives from Window,
// builds its controls in its constructor (Add<T>), and is reached through an
// accessor made with ImplicitInstance<T>(): one live window per class,
// created from its layout on first use and again after it was closed.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "framework/drawing/Color.h"
#include "framework/controls/Control.h"
#include "framework/drawing/Picture.h"
#include "framework/text/Text.h"

class QWidget;

namespace fw {

class MenuBar;

enum class WindowKind {
  Document,      // a main window with a menu bar, close, minimise and zoom boxes
  Floating,      // a tool window kept above the program's own windows only
  MovableModal,  // an application-modal dialog
  Sheet,         // a dialog modal to its parent window
};

class Window {
 public:
  explicit Window(WindowKind kind);
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  WindowKind Kind() const { return kind_; }

  // Creates a control of this window. parent: the control it is placed in,
  // nullptr for the window itself. The rectangle is in window coordinates.
  // The control keeps its distances to the locked edges of its parent from
  // the parent's size at this moment: give the window its size first.
  template <class T>
  T* Add(const String& name, Control* parent, Rect r) {
    auto owned = std::make_unique<T>(*this, parent, name, r);
    T* raw = owned.get();
    AdoptControl(std::move(owned));
    return raw;
  }
  Control* ControlByName(const String& name) const;
  // The control that a click at (x, y), in window coordinates, reaches: the
  // topmost one there (nullptr over the window's own background).
  Control* ControlAt(int x, int y) const;
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

  const String& Title() const { return title_; }
  void SetTitle(const String& t);
  // The icon the window system shows for the window (a null picture: none).
  const Picture& Icon() const { return icon_; }
  void SetIcon(const Picture& p);

  // Content area (below the menu bar) in screen coordinates. Sizes are kept
  // within the minimum and maximum sizes.
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void SetLeft(int v);
  void SetTop(int v);
  void SetWidth(int v);
  void SetHeight(int v);
  void SetMinSize(int w, int h);
  void SetMaxSize(int w, int h);
  int MinWidth() const { return minW_; }
  int MinHeight() const { return minH_; }
  int MaxWidth() const { return maxW_; }
  int MaxHeight() const { return maxH_; }
  bool Resizeable() const { return resizeable_; }
  void SetResizeable(bool v);
  bool CloseButton = true;
  bool MinimizeButton = true;
  bool MaximizeButton = true;

  Color BackColor() const { return backColor_; }
  void SetBackColor(Color c);
  bool HasBackColor() const { return hasBackColor_; }
  void SetHasBackColor(bool v);

  // What a window's layout sets before its controls are built, in one call:
  // the size limits first, then the size, then whether it may be resized.
  struct Settings {
    std::optional<String> title = std::nullopt;  // none: the window system names it
    int width = 0;
    int height = 0;
    int minWidth = 64;
    int minHeight = 64;
    int maxWidth = 32000;
    int maxHeight = 32000;
    bool resizeable = false;
    bool closeButton = true;
    bool minimizeButton = false;
    bool maximizeButton = false;
    std::optional<Color> backColor = std::nullopt;  // none: the system's window colour
  };
  void Apply(const Settings& s);

  bool Visible() const;
  void SetVisible(bool v);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Shows the window above the others and makes it the active window; a
  // window that waits for the user (a question, a sheet, a dialog) comes
  // above it and is made active instead, since the program waits there.
  void BringToFront();

  // The menu bar shown by this window (document windows). Other windows reach
  // the same menus through a right click.
  MenuBar* Menu() const { return menuBar_; }
  void SetMenuBar(MenuBar* bar);

  // Modal show: returns when the window has been hidden or closed (a test
  // modal handler, framework/Testing.h, runs instead of the wait). A movable
  // modal window is also modal when simply made visible.
  void ShowModalWithin(Window& parent);  // as a sheet of parent
  void ShowModal();

  // Asks the window to close, as its close box does: CancelClose may refuse;
  // otherwise CloseEvent runs, the window is hidden, its accessor forgets it
  // and, when an accessor made it, it is destroyed once control is back in
  // the event loop (never inside a modal show of its own). While the program
  // quits, its accessor keeps returning it (hidden) instead, and it stays
  // until the end of the run (or the quit is cancelled). True when it closed.
  bool Close();
  bool Closed() const { return closed_; }

  void ClearFocus();
  int MouseX() const;  // window coordinates of the mouse
  int MouseY() const;

  // Events, raised by the layer.
  std::function<void()> Open;                         // once, after the constructor built the controls
  std::function<bool(bool appQuitting)> CancelClose;  // True refuses
  std::function<void()> CloseEvent;
  std::function<void()> Activate;
  std::function<void()> Deactivate;
  std::function<void()> Resizing;
  std::function<void()> Minimize;
  std::function<bool(int x, int y)> MouseDown;

  QWidget* widget() const;

  // Layer internals.
  void AdoptControl(std::unique_ptr<Control> c);
  void RaiseOpen();
  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  WindowKind kind_;
  std::unique_ptr<Impl> impl_;
  std::vector<std::unique_ptr<Control>> controls_;
  String title_;
  Picture icon_;
  int minW_ = 64, minH_ = 64, maxW_ = 32000, maxH_ = 32000;
  bool resizeable_ = true;
  Color backColor_{0xFFFFFF};
  bool hasBackColor_ = false;
  MenuBar* menuBar_ = nullptr;
  bool closed_ = false;
};

// Thrown by an accessor asked for a window it would have to build once the
// program has begun to quit (fw::Quitting()): no window is made then. The
// event dispatch and the threads' edge drop it silently. A window closed
// during the quit is still returned by its accessor.
struct QuitInProgress {};

// The registry of implicit instances: one live window per class.
namespace detail {
Window* FindImplicit(std::type_index type);
void RegisterImplicit(std::type_index type, Window* w);
void ForgetImplicit(Window* w);
// Throws QuitInProgress once the program has begun to quit.
void RefuseNewWindowWhileQuitting();
}  // namespace detail

template <class T>
T& ImplicitInstance() {
  if (Window* w = detail::FindImplicit(typeid(T))) return static_cast<T&>(*w);
  detail::RefuseNewWindowWhileQuitting();
  T* w = new T();  // owned by the layer until closed
  detail::RegisterImplicit(typeid(T), w);
  w->RaiseOpen();
  return *w;
}

// Whether a window of class T is open now (does not create one).
template <class T>
T* ExistingInstance() {
  return static_cast<T*>(detail::FindImplicit(typeid(T)));
}

}  // namespace fw
