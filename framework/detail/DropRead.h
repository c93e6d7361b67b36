// Layer internals: the text of an XDND drop, read from the program it was
// dragged from over the layer's own X11 transfer (sizes in 64 bits, pieces
// read as they come), not the toolkit's.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/detail/X11Selection.h"

namespace fw::detail {

// Starts reading the drag's text (the XdndSelection as of the drop's
// timestamp) and returns at once; `progress`, then `done` exactly once, are
// called from the event loop (see SelectionReader). Cancel() on the returned
// reader tells `done` Cancelled; releasing it first gives the read up
// without a word.
std::shared_ptr<SelectionReader> StartDroppedTextRead(std::uint32_t dropTime, SelectionReader::Progress progress,
                                                      SelectionReader::Done done);
// The same for the drag's file list (text/uri-list), as its bytes; a list
// longer than a file list can sanely be is TooLarge.
std::shared_ptr<SelectionReader> StartDroppedFileListRead(std::uint32_t dropTime, SelectionReader::Done done);

}  // namespace fw::detail
