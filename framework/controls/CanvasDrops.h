// Layer internals: which drops a canvas takes, and the Qt drag events of a
// canvas or of a window that forwards them to its canvas.
#pragma once

#include <QDropEvent>

#include "framework/controls/Controls.h"

namespace fw::detail {

enum class DropKind { Refused, File, Text };
// How the canvas takes the item: refused (drops refused for now; a file that
// is none of the accepted types; text where text is not accepted), a file of
// an accepted type (taken as the file alone; a file list not read yet, or
// that did not come, where some file type is accepted), or text.
DropKind ResolveDrop(const Canvas& canvas, const DragItem& item);

// Takes over the drops of text from other X11 programs (XdndDrops.cpp).
void WatchXdndDrops();
// Whether drops from other X11 programs are read by the layer.
bool XdndDropsWatched();
// The answer given to a drag's position over `receiver`'s window for the
// canvas `target`: which drop it would take there; `textToo`: the drag offers
// a text form besides a file list.
void NoteDragAnswer(Canvas& target, QWidget* receiver, DropKind kind, bool textToo);

// Drag events received by `receiver` (the canvas itself, or the client area
// of its window) for the canvas `target`.
void DragMoveTo(Canvas& target, QWidget* receiver, QDragMoveEvent* e);
void DropOn(Canvas& target, QWidget* receiver, QDropEvent* e);

}  // namespace fw::detail
