// Painting of the list's cells: its own background and grid lines, the
// program's paint events, the cell text (shortened to its column), and the
// empty positions below the last row.
#include <QFontMetrics>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "framework/listbox/ListBoxView.h"
#include "framework/toolkit/QtText.h"
#include "framework/drawing/QtValues.h"

namespace fw::detail {

namespace {

// The list's own background and its grid lines.
constexpr QRgb kListBackground = 0xFFFFFF;
constexpr QRgb kGridColor = 0xA0A0A0;
constexpr int kTextInset = 3;
// The narrowest a cell's text is drawn, against its font's own width.
constexpr qreal kNarrowest = 0.6;

}  // namespace

// ---- header ----

void ListHeader::paintEvent(QPaintEvent* e) {
  QHeaderView::paintEvent(e);
  // The sort column's header is shaded as pressed (an arrow would take the
  // room of its text in the narrow columns).
  if (pressed < 0 || pressed >= count()) return;
  QPainter p(viewport());
  p.fillRect(QRect(sectionViewportPosition(pressed), 0, sectionSize(pressed), viewport()->height()),
             QColor(0, 0, 0, 40));
}

// ---- delegate ----

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (d) d->PaintCell(*painter, option.rect, index.row(), index.column(), true, option.state & QStyle::State_Selected);
}

QSize CellDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
  if (!d) return {};
  return {d->view->columnWidth(index.column()), d->lb.RowHeight()};
}

}  // namespace fw::detail

namespace fw {

ListBox::Impl::FittedText ListBox::Impl::FitCellText(const QFontMetrics& fm, int row, int column, int width) const {
  const int room = std::max(0, width - 2 * detail::kTextInset);
  QString full = detail::ToQ(lb.Cell(row, column));
  // Blanks around a text only pad it (numbers for sorting): a text that
  // does not fit drops them before it is shortened.
  if (fm.horizontalAdvance(full) > room) {
    qsizetype first = 0, end = full.size();
    while (first < end && full[first] == u' ') ++first;
    while (end > first && full[end - 1] == u' ') --end;
    full = full.mid(first, end - first);
  }
  // A text still too wide is drawn narrower, so that a long number shows
  // every digit; past the narrowest it is shortened.
  FittedText fitted;
  fitted.text = fm.elidedText(full, Qt::ElideRight, int(room / detail::kNarrowest));
  const int natural = fm.horizontalAdvance(fitted.text);
  fitted.scale = natural > room ? qreal(room) / natural : 1.0;
  fitted.width = std::min(natural, room);
  return fitted;
}

String ListBox::ShownCellText(int row, int column) const {
  if (column < 0 || column >= impl_->header->count()) return {};
  const Impl::FittedText fitted =
      impl_->FitCellText(QFontMetrics(impl_->view->font()), row, column, impl_->view->columnWidth(column));
  return detail::FromQ(fitted.text);
}

void ListBox::Impl::PaintCell(QPainter& p, const QRect& cell, int row, int column, bool real, bool selected) {
  const int w = cell.width(), h = cell.height();
  p.save();
  p.translate(cell.topLeft());
  p.setClipRect(QRect(0, 0, w, h), Qt::IntersectClip);

  // The list's own background and grid lines; a background handler paints
  // over them, and what it leaves unpainted stays visible.
  p.fillRect(QRect(0, 0, w, h), QColor(detail::kListBackground));
  auto gridPen = [](int style) {
    return QPen(QColor(detail::kGridColor), 1, style == 3 ? Qt::SolidLine : Qt::DotLine);
  };
  if (lb.gridH_ == 2 || lb.gridH_ == 3) {
    p.setPen(gridPen(lb.gridH_));
    p.drawLine(0, h - 1, w - 1, h - 1);
  }
  if ((lb.gridV_ == 2 || lb.gridV_ == 3) && column > 0) {
    p.setPen(gridPen(lb.gridV_));
    p.drawLine(0, 0, 0, h - 1);
  }

  const QFont font = view->font();
  const double textSize = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
  bool handled = false;
  if (lb.CellBackgroundPaint) {
    p.save();
    Graphics g(p, w, h);
    g.TextSize = textSize;
    handled = lb.CellBackgroundPaint(g, row, column);
    p.restore();
  }
  if (!handled && real && selected) p.fillRect(QRect(0, 0, w, h), view->palette().color(QPalette::Highlight));

  const bool editing = editor && editIndex.row() == row && editIndex.column() == column;
  if (real && !editing) {
    const QFontMetrics fm(font);
    const FittedText fitted = FitCellText(fm, row, column, w);
    const QString& text = fitted.text;
    const int tw = fitted.width;
    int x = detail::kTextInset;
    switch (lb.ColumnAlignment(column)) {
      case Align::Center:
        x = (w - tw) / 2;
        break;
      case Align::Right:
        x = w - detail::kTextInset - tw;
        break;
      default:
        break;
    }
    const int y = (h - fm.height()) / 2 + fm.ascent();  // baseline, centred vertically
    Graphics g(p, w, h);
    g.TextSize = textSize;
    bool textHandled = false;
    if (lb.CellTextPaint) {
      p.save();
      textHandled = lb.CellTextPaint(g, row, column, x, y);
      p.restore();
    }
    if (!textHandled && !text.isEmpty()) {
      p.setPen(detail::ToQColor(g.ForeColor()));
      p.setFont(font);
      p.translate(x, 0);
      p.scale(fitted.scale, 1);
      p.drawText(QPoint(0, y), text);
    }
  }
  p.restore();
}

void ListBox::Impl::PaintEmptyRows(const QRect& dirty) {
  const int vh = view->viewport()->height();
  const int rh = lb.RowHeight();
  const int columns = header->count();
  if (rh <= 0 || columns <= 0) return;
  int y = 0;
  if (modelRows > 0) y = view->rowViewportPosition(modelRows - 1) + view->rowHeight(modelRows - 1);
  if (y >= vh) return;
  // Positions below the last row: indices from ListCount on, never selected.
  const int first = std::max(modelRows, lb.ListCount());
  QPainter p(view->viewport());
  for (int k = 0; y < vh; ++k, y += rh) {
    for (int c = 0; c < columns; ++c) {
      const QRect cell(view->columnViewportPosition(c), y, view->columnWidth(c), rh);
      if (cell.intersects(dirty)) PaintCell(p, cell, first + k, c, false, false);
    }
  }
}

}  // namespace fw
