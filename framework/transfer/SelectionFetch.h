// Layer internals: the text of the clipboard or of the primary selection,
// taken without waiting on another program (SelectionFetch.cpp).
#pragma once

#include <cstdint>
#include <memory>

#include "framework/transfer/Clipboard.h"
#include "framework/transfer/Selection.h"

class QMimeData;

namespace fw::detail {

// What the toolkit offers for `selection` now: the program's own text, or,
// on X11, another program's that the toolkit would wait for. Null without
// an application.
const QMimeData* ToolkitMimeData(Selection selection);
// The text as the toolkit holds it now (Taken, empty when there is none).
ClipboardText ToolkitText(Selection selection);

// As Clipboard::FetchText, for `selection`: another X11 program's text is
// read by the layer's reader while the event loop runs, the program's own
// (or any on another platform) is the toolkit's, handed over from the event
// loop; with no holder the text is empty. Escape gives it up. Null without
// an application. With `keepBytes` (0: all), only the first `keepBytes`
// bytes of another program's text are kept, and given to `done` as soon as
// they have come.
std::unique_ptr<TextTransfer> FetchSelectionText(Selection selection, Clipboard::Progress progress,
                                                 Clipboard::Done done, std::uint64_t keepBytes = 0);

}  // namespace fw::detail
