// Layer internals: the text of an XDND drop, read from the program it was
// dragged from over the layer's own X11 transfer (sizes in 64 bits, pieces
// read as they come), not the toolkit's.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/TextBuffer.h"

namespace fw::detail {

enum class DropReadOutcome {
  Taken,       // the text, whole
  NotOffered,  // the source gives the text in none of the forms asked
  Stopped,     // offered, but the source stopped sending (or never answered)
  TooLarge,    // offered, but larger than the memory the program can get
  Cancelled,   // given up by the program
};

struct DroppedText {
  DropReadOutcome outcome = DropReadOutcome::NotOffered;
  TextBuffer text;
};

using DropReadProgress = std::function<void(std::uint64_t received, std::uint64_t expected)>;
using DropReadDone = std::function<void(DroppedText)>;

// Starts reading the drag's text (the XdndSelection as of the drop's
// timestamp) and returns at once; `progress`, then `done` exactly once, are
// called from the event loop. Releasing the returned handle first gives the
// read up, and neither is called any more.
std::shared_ptr<void> StartDroppedTextRead(std::uint32_t dropTime, DropReadProgress progress, DropReadDone done);
// The same for the drag's file list (text/uri-list), as its bytes; a list
// longer than a file list can sanely be is TooLarge.
std::shared_ptr<void> StartDroppedFileListRead(std::uint32_t dropTime, DropReadDone done);

}  // namespace fw::detail
