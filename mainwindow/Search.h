// The searches of the standard form: a character or a code found in the
// results table. The pieces that need no window are here, tested directly.
#pragma once

#include <cstdint>
#include <functional>

#include "framework/Text.h"

namespace search {

// The first row of 0..rows()-1 whose code cell reads as `code`; -1 when none.
// The bound is read again before each row: a statistics step may shorten the
// table while a search looks at it.
int FindRow(double code, const std::function<std::int64_t()>& rows,
            const std::function<fw::String(int row)>& codeCell);

// The scroll position that brings `row` to about the middle of a table of
// `height` pixels with rows of `rowHeight`: the row after about half of the
// rows in view, less a fixed 20 pixels. May lie outside the table; the list
// shows the nearest possible position.
int ScrollPositionFor(int row, int height, int rowHeight);

}  // namespace search
