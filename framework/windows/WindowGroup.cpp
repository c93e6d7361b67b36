// A floating window kept above the program's own windows only: on X11 it is
// made transient for the program's whole window group, which window managers
// keep it above (ICCCM/EWMH: WM_TRANSIENT_FOR set to the root window). Qt
// makes a tool window transient for its own hidden leader window, which
// managers such as openbox ignore; the "always above" state would put it above
// every program's windows instead.
// Checked with Qt 6.4.2 (Debian 12) and openbox; guarded by
// FloatingWindow.FloatsAboveTheProgramsWindowsOnly
// (tests/display/test_window_manager.cpp).
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include "framework/windows/WindowImpl.h"

namespace fw::detail {

void MakeTransientForGroup(QWidget* top) {
  // Only on Qt's X11 platform (not offscreen, which may hold an X
  // connection of its own, nor Wayland).
  if (!top || QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  if (!c) return;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  if (!screen) return;
  const xcb_window_t root = screen->root;
  const auto id = static_cast<xcb_window_t>(top->winId());
  // Qt sets the property each time it shows the window: this comes after.
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &root);
  xcb_flush(c);
}

}  // namespace fw::detail
