// Layer internals: what a drag brings, which drops a canvas takes, and the
// Qt drag events of a canvas or of a window that forwards them to its canvas.
#pragma once

#include <QDropEvent>
#include <QMimeData>
#include <optional>

#include "framework/Controls.h"

namespace fw::detail {

// The first item of a drag: a local file when the first address is one (its
// path is then not offered as text), else the text when there is some.
DragItem DragItemFromMime(const QMimeData& mime);

// The item as the canvas takes it, or nothing when it refuses it: drops
// refused for now; a file that is none of the accepted types; text where
// text is not accepted. A file of an accepted type is taken as the file alone.
std::optional<DragItem> ResolveDrop(const Canvas& canvas, const DragItem& item);

// Drag events received by `receiver` (the canvas itself, or the client area
// of its window) for the canvas `target`.
void DragMoveTo(Canvas& target, QWidget* receiver, QDragMoveEvent* e);
void DropOn(Canvas& target, QWidget* receiver, QDropEvent* e);

}  // namespace fw::detail
