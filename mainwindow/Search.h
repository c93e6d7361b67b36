// The searches of the standard form: a character or a code found in the
// results table. The pieces that need no window are here, tested directly.
#pragma once

namespace search {

// The scroll position that brings `row` to about the middle of a table of
// `height` pixels with rows of `rowHeight`: the row after about half of the
// rows in view, less a fixed 20 pixels. May lie outside the table; the list
// shows the nearest possible position.
int ScrollPositionFor(int row, int height, int rowHeight);

}  // namespace search
