// Layer internals: the two selections through which X11 programs hand each
// other text, and which the toolkit also serves for the program itself.
#pragma once

#include <QClipboard>

namespace fw::detail {

enum class Selection {
  Clipboard,  // copy and paste
  Primary,    // the text last selected, pasted by the middle button
};

// The selection's atom on X11.
inline const char* AtomName(Selection s) { return s == Selection::Primary ? "PRIMARY" : "CLIPBOARD"; }

// The toolkit's name for it.
inline QClipboard::Mode ToolkitMode(Selection s) {
  return s == Selection::Primary ? QClipboard::Selection : QClipboard::Clipboard;
}

}  // namespace fw::detail
