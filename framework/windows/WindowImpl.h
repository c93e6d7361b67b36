// Layer internals of a window: its top-level widget, its client area (the
// parent of its controls), its logical geometry and its modal loops.
#pragma once

#include <QEventLoop>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "framework/windows/Window.h"

namespace fw {

class Canvas;

namespace detail {

// Mixed into every top-level widget of the layer: the window it shows.
struct TopLevelLink {
  virtual ~TopLevelLink() = default;
  Window* owner = nullptr;
};

// The client area of a window: the parent of its top controls.
class ContentArea : public QWidget {
 public:
  explicit ContentArea(Window& w);
  Window* owner;

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;
};

// The canvas of a window that takes drops landing elsewhere on it (the first
// canvas, in creation order, that accepts any drop), or nullptr.
Canvas* DropCanvasOf(const Window& w);

// Makes a shown top-level window transient for the program's window group
// (X11), so that the window manager keeps it above the program's windows.
void MakeTransientForGroup(QWidget* top);

// Whether the registry of implicit instances owns this window.
bool IsImplicit(const Window* w);
// While the program quits, an implicit window that closes stays registered
// (its accessor still returns it) and is not destroyed: true when kept.
bool KeepWhileQuitting(Window* w);
// Destroys every window the accessors built (test programs).
void DestroyImplicitWindows();

// Moves the keyboard focus to the next (previous) control in reading order
// (top to bottom, left to right, in window coordinates), whatever control
// each lies in. False when no control can take it.
bool FocusNextControl(Window& w, bool forward);

// Presses the window's default (Return) or cancel (Escape) push button, as
// the key does. True when the key was taken.
bool HandleButtonKey(Window& w, int key, bool isDialog);

}  // namespace detail

struct Window::Impl {
  explicit Impl(Window& w) : owner(w) {}
  Window& owner;
  QPointer<QWidget> top;
  detail::ContentArea* content = nullptr;
  // The client area's size as the program set it (or the user resized it).
  int width = 300;
  int height = 300;
  bool opened = false;             // Open was raised
  bool menusInstalled = false;     // a menu bar or the right-click menus
  bool closing = false;            // inside Close()
  bool fitting = false;            // the layer itself is resizing the widgets
  int modalDepth = 0;              // ShowModal calls running on this window
  bool destroyPending = false;     // closed while a modal show was running
  bool shownBefore = false;        // shown at least once: it has a place of its own
  std::vector<QEventLoop*> loops;  // nested loops of the modal shows

  // Height of the menu bar above the client area (0 when there is none).
  int ChromeTop() const;
  // Sizes and constrains the top-level widget from the logical client size.
  void FitTopLevel();
  // Applies the frame kind and the title-bar buttons (while hidden).
  void ApplyFlags();
  // Before the window shows: flags, size, menus, place.
  void PrepareShow();
  // A window shown again asks the window manager for the place it has.
  void KeepPlace();
  void InstallMenusIfNone();
  // The client area changed size (the user, or the window system).
  void ContentResized(int w, int h);
  // Ends the modal loops that wait on this window.
  void EndModalLoops();
  // Runs a modal show: the test handler, or a nested event loop until the
  // window is hidden or closed.
  void RunModal();
  // Deletes the window once no modal show on it is running and control is
  // back in the event loop.
  void DestroyWhenIdle();
};

}  // namespace fw
