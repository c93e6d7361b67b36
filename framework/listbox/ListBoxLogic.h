// Layer internals: the list box's logic that needs no widget (column widths,
// headings, the text sort, scroll clamping), kept apart so it is tested
// directly.
#pragma once

#include <vector>

#include "framework/text/Text.h"

namespace fw::detail {

using ListRows = std::vector<std::vector<String>>;

// "50,25,50,80,70" or "92 92": one entry per column, in pixels; an entry
// that is empty or not a whole number is -1 (no width given).
std::vector<int> ParseColumnWidths(const String& text);

// Widths of `count` columns across `total` pixels: a column with a given width
// keeps it; the last column and the columns without a width share the rest
// (the last takes what the division leaves). Never negative.
std::vector<int> ComputeColumnWidths(const std::vector<int>& given, int count, int total);

// The headings of a tab-separated text (a trailing line break is dropped).
std::vector<String> SplitHeadings(const String& tabbed);

// The order of the rows sorted on the texts of `column` (byte order of the
// UTF-8 text, which is code point order), stable in both directions: rows
// with equal texts keep their present order. order[newPosition] = oldRow.
std::vector<int> SortedRowOrder(const ListRows& rows, int column, bool descending);

// The first visible row for a wanted one: 0 at least, and at most the last
// position that still fills the view (rowCount - visibleRows).
int ClampScrollPosition(long long wanted, int rowCount, int visibleRows);

}  // namespace fw::detail
