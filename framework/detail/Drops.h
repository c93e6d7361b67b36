// Layer internals: what a drag brings, which drops a canvas takes, and the
// Qt drag events of a canvas or of a window that forwards them to its canvas.
#pragma once

#include <QDropEvent>
#include <QMimeData>

#include "framework/Controls.h"

namespace fw::detail {

// The first item of a drag: a local file when the first address is one (its
// path is then not offered as text), else the text when there is some.
// Without withText only TextAvailable is set (a drag moving over a window).
DragItem DragItemFromMime(const QMimeData& mime, bool withText);

enum class DropKind { Refused, File, Text };
// How the canvas takes the item: refused (drops refused for now; a file that
// is none of the accepted types; text where text is not accepted), a file of
// an accepted type (taken as the file alone), or text.
DropKind ResolveDrop(const Canvas& canvas, const DragItem& item);

// Takes over the drops of text from other X11 programs (XdndDrops.cpp).
void WatchXdndDrops();
// The answer given to a drag's position over `receiver`'s window for the
// canvas `target`: which drop it would take there.
void NoteDragAnswer(Canvas& target, QWidget* receiver, DropKind kind);

// Drag events received by `receiver` (the canvas itself, or the client area
// of its window) for the canvas `target`.
void DragMoveTo(Canvas& target, QWidget* receiver, QDragMoveEvent* e);
void DropOn(Canvas& target, QWidget* receiver, QDropEvent* e);

}  // namespace fw::detail
