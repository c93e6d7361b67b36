// Layer internals: the clipboard's text taken from another X11 program over
// the layer's own connection to the display.
#pragma once

#include "framework/TextBuffer.h"

namespace fw::detail {

enum class SelectionOutcome {
  Taken,       // the text, whole (empty when no program holds the clipboard)
  NotOffered,  // no display, or the owner offers none of the UTF-8 forms
  Incomplete,  // offered, but not taken whole: no memory for it, or the owner stopped sending
};

struct SelectionText {
  SelectionOutcome outcome = SelectionOutcome::NotOffered;
  TextBuffer text;
};

// The clipboard's text in UTF-8, of any size: sizes and offsets are kept in
// 64 bits, unlike the toolkit's own transfer, which breaks past 2 GiB.
SelectionText TakeX11ClipboardText();

}  // namespace fw::detail
