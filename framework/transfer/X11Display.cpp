#include "framework/transfer/X11Display.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdlib>
#include <cstring>

// Xlib's macros (None, Bool, Status...) would clash with names of the
// toolkit's headers: it comes last, for the one call that needs it.
#include <X11/Xlib.h>

namespace fw::detail {

std::string ToolkitDisplayName() {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!app || QGuiApplication::platformName() != QLatin1String("xcb")) return {};
  auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
  Display* display = x11 ? x11->display() : nullptr;
  const char* name = display ? XDisplayString(display) : nullptr;
  return name ? std::string(name) : std::string();
}

xcb_atom_t InternAtom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

SelectionHolder HolderOf(Selection selection) {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!app || QGuiApplication::platformName() != QLatin1String("xcb")) return SelectionHolder::Toolkit;
  auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  if (c == nullptr) return SelectionHolder::Toolkit;
  // Asked once: the atoms are the server's, the same on every connection.
  static const xcb_atom_t clipboard = InternAtom(c, AtomName(Selection::Clipboard));
  const xcb_atom_t atom = selection == Selection::Primary ? xcb_atom_t(XCB_ATOM_PRIMARY) : clipboard;
  xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom), nullptr);
  const xcb_window_t owner = reply ? reply->owner : xcb_window_t(XCB_WINDOW_NONE);
  std::free(reply);
  if (owner == XCB_WINDOW_NONE) return SelectionHolder::Nobody;
  const QClipboard* toolkit = QGuiApplication::clipboard();
  const bool toolkitSaysSo = selection == Selection::Primary ? toolkit->ownsSelection() : toolkit->ownsClipboard();
  // Every window the toolkit makes carries its connection's id base.
  const xcb_setup_t* setup = xcb_get_setup(c);
  const bool ours = (owner & ~setup->resource_id_mask) == setup->resource_id_base;
  return toolkitSaysSo && ours ? SelectionHolder::Toolkit : SelectionHolder::AnotherProgram;
}

}  // namespace fw::detail
