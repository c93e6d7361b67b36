// Layer internals: what the layer's own X11 connections (the selection
// reader, the clipboard watch, the drop take-over) share.
#pragma once

#include <xcb/xcb.h>

#include <string>

#include "framework/transfer/Selection.h"

namespace fw::detail {

// The name of the display the toolkit talks to (with -display it is not
// $DISPLAY); "" when the toolkit is not on X11.
std::string ToolkitDisplayName();

// The atom named `name`, XCB_ATOM_NONE when the server gives none.
xcb_atom_t InternAtom(xcb_connection_t* c, const char* name);

// Who holds a selection, as the X server says now.
enum class SelectionHolder {
  Toolkit,         // the program itself, or any holder off X11: the toolkit has the text
  AnotherProgram,  // another X11 program: its text is read by the layer's reader
  Nobody,          // nothing copied, or its program has quit: no text
};

// Who holds `selection`. The X server answers at once. The toolkit's own
// word that it holds the selection is checked with the server: the toolkit
// can go on believing it after another program took the selection.
// Checked with Qt 6.4.2 (Debian 12); guarded by ClipboardOffer.OwnTextIsKnownAtOnce
// (tests/display/test_clipboard_offer.cpp).
SelectionHolder HolderOf(Selection selection);

}  // namespace fw::detail
