// The client area of a window: the parent of its controls, the presses on its
// bare surface, and the drags over it that go to the window's drop canvas.
#include <QMouseEvent>

#include "framework/controls/Controls.h"
#include "framework/controls/ControlImpl.h"
#include "framework/controls/CanvasDrops.h"
#include "framework/windows/WindowImpl.h"

namespace fw {

namespace detail {

ContentArea::ContentArea(Window& w) : owner(&w) {}

void ContentArea::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (owner) owner->impl().ContentResized(e->size().width(), e->size().height());
}

void ContentArea::mousePressEvent(QMouseEvent* e) {
  // A press on the bare client area (not one let through by a control).
  if (owner && owner->MouseDown && e->button() == Qt::LeftButton) {
    const QPoint p = e->position().toPoint();
    if (!OnChildControl(this, p) && owner->MouseDown(p.x(), p.y())) {
      e->accept();
      return;
    }
  }
  e->ignore();
}

void ContentArea::dragEnterEvent(QDragEnterEvent* e) { dragMoveEvent(e); }

void ContentArea::dragMoveEvent(QDragMoveEvent* e) {
  // A drag over a control that is not a drop zone goes to the window's zone.
  Canvas* zone = owner ? DropCanvasOf(*owner) : nullptr;
  if (!zone) {
    e->ignore();
    return;
  }
  DragMoveTo(*zone, this, e);
}

void ContentArea::dropEvent(QDropEvent* e) {
  Canvas* zone = owner ? DropCanvasOf(*owner) : nullptr;
  if (!zone) {
    e->ignore();
    return;
  }
  DropOn(*zone, this, e);
}

Canvas* DropCanvasOf(const Window& w) {
  for (const auto& c : w.Controls()) {
    auto* canvas = dynamic_cast<Canvas*>(c.get());
    if (canvas && (canvas->AcceptsText() || !canvas->AcceptedFileTypes().empty())) return canvas;
  }
  return nullptr;
}

}  // namespace detail

}  // namespace fw
