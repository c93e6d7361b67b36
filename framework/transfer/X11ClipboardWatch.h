// Layer internals: whether another X11 program's clipboard offers text, known
// without waiting on that program. A connection of the layer's own to the
// display the toolkit uses follows the clipboard's owner (XFixes selection
// notices) and asks each new owner for its formats (TARGETS); the answers are
// read from the event loop as they come. Asking never blocks on the owner:
// one that hangs leaves the answer unknown.
#pragma once

namespace fw::detail {

enum class ClipboardOffer {
  Unknown,  // an owner that has not answered yet (or never will), or no watch
  Text,     // the owner offers text in some form
  NoText,   // no program holds the clipboard, or its owner offers no text
};

// Starts following the clipboard, if the toolkit runs on X11 and no watch
// runs yet; the watch ends with the toolkit's application object.
void StartX11ClipboardWatch();

// What the clipboard offers, as last learnt; events already received are
// read first (without waiting). Starts the watch if it does not run yet.
ClipboardOffer X11ClipboardOffer();

}  // namespace fw::detail
