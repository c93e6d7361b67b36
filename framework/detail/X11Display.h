// Layer internals: what the layer's own X11 connections (the selection
// reader, the clipboard watch, the drop take-over) share.
#pragma once

#include <xcb/xcb.h>

#include <string>

#include "framework/detail/Selection.h"

namespace fw::detail {

// The name of the display the toolkit talks to (with -display it is not
// $DISPLAY); "" when the toolkit is not on X11.
std::string ToolkitDisplayName();

// The atom named `name`, XCB_ATOM_NONE when the server gives none.
xcb_atom_t InternAtom(xcb_connection_t* c, const char* name);

// Whether `selection` is held by another X11 program, whose text the
// toolkit would read with the event loop stopped. False off X11 and when
// the program holds it. The toolkit's own word that it holds the selection
// is checked with the X server, which answers at once: the toolkit can go
// on believing it after another program took the selection.
// Checked with Qt 6.4.2 (Debian 12); guarded by ClipboardOffer.OwnTextIsKnownAtOnce
// (tests/display/test_clipboard_offer.cpp).
bool OtherProgramHoldsX11Selection(Selection selection);

}  // namespace fw::detail
