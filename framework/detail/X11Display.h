// Layer internals: what the layer's own X11 connections (the selection
// reader, the clipboard watch, the drop take-over) share.
#pragma once

#include <xcb/xcb.h>

#include <string>

namespace fw::detail {

// The name of the display the toolkit talks to (with -display it is not
// $DISPLAY); "" when the toolkit is not on X11.
std::string ToolkitDisplayName();

// The atom named `name`, XCB_ATOM_NONE when the server gives none.
xcb_atom_t InternAtom(xcb_connection_t* c, const char* name);

}  // namespace fw::detail
