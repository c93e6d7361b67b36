// Layer internals: the text of the clipboard or of the primary selection,
// taken without waiting on another program.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/Clipboard.h"
#include "framework/detail/Selection.h"

namespace fw::detail {

// As Clipboard::FetchText, for `selection`: another X11 program's text is
// read by the layer's reader while the event loop runs, the program's own
// (or any on another platform) is the toolkit's, handed over from the event
// loop. Escape gives it up. Null without an application. With `keepBytes`
// (0: all), only the first `keepBytes` bytes of another program's text are
// kept, and given to `done`.
std::unique_ptr<TextTransfer> FetchSelectionText(Selection selection, Clipboard::Progress progress,
                                                 Clipboard::Done done, std::uint64_t keepBytes = 0);

}  // namespace fw::detail
