// Layer internals: what a drag brings, read from the toolkit's form of its
// data.
#pragma once

#include <QMimeData>
#include <string_view>

#include "framework/transfer/DragItem.h"

namespace fw::detail {

// The first item of a drag at its drop (`atDrop`): a local file when the
// first address is one (its path is then not offered as text), else the text
// when there is some. While the drag moves, what it offers is told from its
// types alone, with nothing read from the program it comes from: a file list
// (File null) and a text form, each when offered.
DragItem DragItemFromMime(const QMimeData& mime, bool atDrop);

// The first address of a file list (text/uri-list: one address a line,
// lines that start with '#' are comments), as a file when it is a local one.
DragItem FileListItem(std::string_view list);

}  // namespace fw::detail
