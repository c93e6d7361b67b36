// Canvas: a backdrop picture, the Paint event, and drops of text and of
// files of registered types, from a real drag or through Drop().
#include <QMimeData>
#include <QPainter>
#include <QWidget>

#include "framework/run/Application.h"
#include "framework/controls/Controls.h"
#include "framework/windows/Window.h"
#include "framework/controls/CanvasDrops.h"
#include "framework/transfer/Drops.h"
#include "framework/drawing/PictureImpl.h"
#include "framework/windows/WindowImpl.h"

namespace fw {

namespace detail {

namespace {

class CanvasWidget : public QWidget {
 public:
  Canvas* owner = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!owner) return;
    QPainter painter(this);
    const Picture& backdrop = owner->Backdrop();
    if (backdrop) painter.drawImage(0, 0, backdrop.impl()->image);
    if (owner->Paint) {
      Graphics g(painter, width(), height());
      owner->Paint(g);
    }
  }
  void dragEnterEvent(QDragEnterEvent* e) override { dragMoveEvent(e); }
  void dragMoveEvent(QDragMoveEvent* e) override {
    if (owner)
      DragMoveTo(*owner, this, e);
    else
      e->ignore();
  }
  void dropEvent(QDropEvent* e) override {
    if (owner)
      DropOn(*owner, this, e);
    else
      e->ignore();
  }
};

// The drag action constants of the program: 1 copy, 2 move, 3 link.
int ActionCode(Qt::DropAction a) {
  switch (a) {
    case Qt::CopyAction:
      return 1;
    case Qt::MoveAction:
      return 2;
    case Qt::LinkAction:
      return 3;
    default:
      return 0;
  }
}

bool AcceptsFile(const Canvas& canvas, const FolderItem& file) {
  Application* app = TheApplication();
  if (!app) return false;
  for (const String& name : canvas.AcceptedFileTypes()) {
    const FileType* type = app->FileTypeNamed(name);
    if (type && type->Matches(file)) return true;
  }
  return false;
}

// The program copies what is dropped: a move would let the source delete
// the dragged text or file. A drag that can only be moved is refused.
bool AcceptAsCopy(QDropEvent* e) {
  const Qt::DropActions possible = e->possibleActions();
  if (possible & Qt::CopyAction) {
    e->setDropAction(Qt::CopyAction);
  } else if (possible & Qt::LinkAction) {
    e->setDropAction(Qt::LinkAction);
  } else {
    e->ignore();
    return false;
  }
  e->accept();
  return true;
}

QPoint MapTo(const Canvas& target, QWidget* receiver, const QPointF& pos) {
  return target.widget()->mapFromGlobal(receiver->mapToGlobal(pos.toPoint()));
}

}  // namespace

DropKind ResolveDrop(const Canvas& canvas, const DragItem& item) {
  if (canvas.DropsRefused && canvas.DropsRefused()) return DropKind::Refused;
  // A file list is read at the drop: its first file's type is known then.
  const bool fileUnknown = item.FolderItemAvailable && item.File.IsNull();
  if (fileUnknown && !canvas.AcceptedFileTypes().empty()) return DropKind::File;
  if (item.FolderItemAvailable && !fileUnknown)
    return AcceptsFile(canvas, item.File) ? DropKind::File : DropKind::Refused;
  if (item.TextAvailable && canvas.AcceptsText()) return DropKind::Text;
  return DropKind::Refused;
}

void DragMoveTo(Canvas& target, QWidget* receiver, QDragMoveEvent* e) {
  NoteDragAnswer(target, receiver, DropKind::Refused, false);
  const DragItem item = DragItemFromMime(*e->mimeData(), false);
  // One dropped text arrives at a time.
  const DropKind kind = DroppedTextArriving() ? DropKind::Refused : ResolveDrop(target, item);
  if (kind == DropKind::Refused) {
    e->ignore();
    return;
  }
  const QPoint p = MapTo(target, receiver, e->position());
  // DragOver returning True refuses the drop; False leaves it allowed.
  if (target.DragOver && target.DragOver(p.x(), p.y(), item, ActionCode(e->proposedAction()))) {
    e->ignore();
    return;
  }
  if (AcceptAsCopy(e)) NoteDragAnswer(target, receiver, kind, item.FolderItemAvailable && item.TextAvailable);
}

void DropOn(Canvas& target, QWidget*, QDropEvent* e) {
  // On X11, what another program drops is read by the layer (XdndDrops.cpp)
  // and never through the toolkit's transfer, which waits on that program.
  const bool fromAnotherProgram = e->source() == nullptr && XdndDropsWatched();
  if (fromAnotherProgram || DroppedTextArriving() || !target.WouldAccept(DragItemFromMime(*e->mimeData(), false))) {
    e->ignore();
    return;
  }
  const DragItem item = DragItemFromMime(*e->mimeData(), true);
  if (!target.WouldAccept(item)) {
    e->ignore();
    return;
  }
  if (AcceptAsCopy(e)) target.Drop(item);
}

}  // namespace detail

namespace {
QWidget* MakeCanvasWidget() { return new detail::CanvasWidget; }
}  // namespace

Canvas::Canvas(Window& w, Control* parent, String name, Rect r)
    : Control(w, parent, std::move(name), r, MakeCanvasWidget()) {
  static_cast<detail::CanvasWidget*>(widget())->owner = this;
  widget()->setFocusPolicy(Qt::NoFocus);
}

void Canvas::SetBackdrop(const Picture& p) {
  backdrop_ = p;
  widget()->update();
}

namespace {
void AcceptDropsOn(Canvas& c) {
  detail::WatchXdndDrops();
  c.widget()->setAcceptDrops(true);
  // Drops landing on controls that lie over the canvas come through the window.
  c.ParentWindow().impl().content->setAcceptDrops(true);
}
}  // namespace

void Canvas::AcceptTextDrop() {
  acceptText_ = true;
  AcceptDropsOn(*this);
}

void Canvas::AcceptFileDrop(const String& fileTypeName) {
  for (const String& name : fileTypes_)
    if (TextEquals(name, fileTypeName)) return;  // registering twice changes nothing
  fileTypes_.push_back(fileTypeName);
  AcceptDropsOn(*this);
}

bool Canvas::WouldAccept(const DragItem& item) const {
  return detail::ResolveDrop(*this, item) != detail::DropKind::Refused;
}

bool Canvas::Drop(DragItem item) {
  switch (detail::ResolveDrop(*this, item)) {
    case detail::DropKind::Refused:
      return false;
    case detail::DropKind::File:  // the file alone, not its path as text
      item.TextAvailable = false;
      item.Text.clear();
      break;
    case detail::DropKind::Text:
      item.FolderItemAvailable = false;
      item.File = FolderItem();
      break;
  }
  if (DropObject) DropObject(item, 0);
  return true;
}

}  // namespace fw
