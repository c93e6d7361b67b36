#include "framework/listbox/ListBoxView.h"

#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QScrollBar>
#include <algorithm>

#include "framework/listbox/ListBoxLogic.h"
#include "framework/toolkit/QtText.h"
#include "framework/controls/ControlImpl.h"

namespace fw::detail {

namespace {

// The selection highlight (the view palette's highlight).
constexpr QRgb kSelectionColor = 0xB4D5FE;

}  // namespace

ListView* CreateListView() { return new ListView(); }

// ---- model ----

int ListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() || !d ? 0 : d->modelRows; }

int ListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() || !d ? 0 : d->lb.ColumnCount(); }

QVariant ListModel::data(const QModelIndex& index, int role) const {
  if (!d || !index.isValid()) return {};
  if (role == Qt::DisplayRole || role == Qt::EditRole)
    return ToQ(d->lb.Cell(index.row(), index.column()));  // "" outside the rows
  if (role == Qt::TextAlignmentRole)
    return QVariant::fromValue(HorizontalAlignment(d->lb.ColumnAlignment(index.column())) | Qt::AlignVCenter);
  return {};
}

QVariant ListModel::headerData(int section, Qt::Orientation o, int role) const {
  if (!d || o != Qt::Horizontal) return {};
  if (role == Qt::DisplayRole) return ToQ(d->lb.Heading(section));
  if (role == Qt::TextAlignmentRole)
    return QVariant::fromValue(HorizontalAlignment(d->lb.ColumnAlignment(section)) | Qt::AlignVCenter);
  return {};
}

Qt::ItemFlags ListModel::flags(const QModelIndex& index) const {
  // Editable so that EditCell can open an editor; the view has no edit
  // trigger of its own. Selectable: a row is selected whole.
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::NoItemFlags;
}

void ListModel::Reorder(const std::vector<int>& newRowOf, const std::function<void()>& apply) {
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  apply();
  const QModelIndexList from = persistentIndexList();
  QModelIndexList to;
  to.reserve(from.size());
  for (const QModelIndex& i : from) {
    const int r = i.row() >= 0 && std::size_t(i.row()) < newRowOf.size() ? newRowOf[std::size_t(i.row())] : -1;
    to.push_back(r >= 0 ? index(r, i.column()) : QModelIndex());
  }
  changePersistentIndexList(from, to);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ListModel::CellChanged(int row, int column) {
  const QModelIndex i = index(row, column);
  emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
}

void ListModel::HeadingsChanged(int columns) {
  if (columns > 0) emit headerDataChanged(Qt::Horizontal, 0, columns - 1);
}

// ---- view ----

ListView::ListView() {
  // One selected row, held by the view's selection model: what the list
  // shows, what assistive tools read and select, and what ListIndex reports.
  // Clicks and keys are the list's own (below), so Qt changes it no other way.
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  QPalette pal = palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    pal.setColor(group, QPalette::Highlight, QColor(kSelectionColor));
  setPalette(pal);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(false);
  setWordWrap(false);
  setShowGrid(false);  // the cells draw their own grid lines (two styles)
  setCornerButtonEnabled(false);
  setDragEnabled(false);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  verticalHeader()->hide();
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void ListView::paintEvent(QPaintEvent* e) {
  QTableView::paintEvent(e);
  if (d) d->PaintEmptyRows(e->rect());
}

void ListView::mousePressEvent(QMouseEvent* e) {
  // The list handles its clicks itself (no Qt selection or drag).
  if (e->button() != Qt::LeftButton || !d) {
    e->ignore();
    return;
  }
  if (focusPolicy() & Qt::ClickFocus) setFocus(Qt::MouseFocusReason);
  d->MousePress(e->position().toPoint());
}

void ListView::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }
void ListView::mouseMoveEvent(QMouseEvent* e) { e->ignore(); }
void ListView::mouseReleaseEvent(QMouseEvent* e) { e->ignore(); }

void ListView::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      if (d && e->modifiers() == Qt::NoModifier) {
        d->KeyMove(e->key());
        return;
      }
      break;
    default:
      break;
  }
  // Other keys go on to the window (Return for its default button, ...).
  e->ignore();
}

void ListView::resizeEvent(QResizeEvent* e) {
  QTableView::resizeEvent(e);
  if (d) d->ApplyColumnWidths();
}

void ListView::changeEvent(QEvent* e) {
  QTableView::changeEvent(e);
  if (d && e->type() == QEvent::FontChange) d->FontChanged();
}

void ListView::showEvent(QShowEvent* e) {
  if (d) d->Flush();
  QTableView::showEvent(e);
  if (d) d->ApplyColumnWidths();
}

}  // namespace fw::detail

// ---- the list's Qt side ----

namespace fw {

ListBox::Impl::Impl(ListBox& owner, detail::ListView* v) : lb(owner), view(v), guard(std::make_unique<QObject>()) {
  model = new detail::ListModel(view);
  delegate = new detail::CellDelegate(view);
  header = new detail::ListHeader(view);
  model->d = this;
  delegate->d = this;
  view->d = this;
  view->setHorizontalHeader(header);
  view->setModel(model);
  view->setItemDelegate(delegate);
  QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, guard.get(),
                   [this] { PostSelectionCheck(); });
  header->setSectionsClickable(true);
  header->setHighlightSections(false);
  header->setSectionResizeMode(QHeaderView::Fixed);
  header->setMinimumSectionSize(0);
  header->setStretchLastSection(false);
  QObject::connect(header, &QHeaderView::sectionClicked, guard.get(), [this](int column) { HeaderClicked(column); });
  FontChanged();
  ApplyHeader();
}

ListBox::Impl::~Impl() {
  // The widget outlives this object (its control deletes it): detach it.
  view->EndEdit();
  model->BeginReset();
  model->d = nullptr;
  model->EndReset();
  delegate->d = nullptr;
  view->d = nullptr;
}

void ListBox::Impl::Flush() {
  flushPosted = false;
  const int total = lb.ListCount();
  if (modelRows >= total) return;
  model->BeginInsert(modelRows, total - 1);
  modelRows = total;
  model->EndInsert();
}

void ListBox::Impl::RowsAppended() {
  if (flushPosted) return;
  flushPosted = true;
  QMetaObject::invokeMethod(
      guard.get(), [this] { Flush(); }, Qt::QueuedConnection);
}

int ListBox::Impl::SelectedRow() const {
  const QItemSelection s = view->selectionModel()->selection();
  return s.isEmpty() ? -1 : s.first().top();
}

void ListBox::Impl::SelectRow(int row) {
  QItemSelectionModel* sm = view->selectionModel();
  if (row < 0) {
    sm->clearSelection();
    return;
  }
  if (row >= modelRows) Flush();  // a row appended just now
  sm->select(model->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ListBox::Impl::SelectionChanged() {
  const int row = SelectedRow();
  if (row == reportedRow) return;
  reportedRow = row;
  if (lb.Change) lb.Change();
}

void ListBox::Impl::PostSelectionCheck() {
  // The layer's own changes keep reportedRow in step as they go; one made
  // elsewhere may come in steps (an assistive tool clears, then selects), so
  // it is looked at once they are done: one Change for the new row.
  if (selectionCheckPosted) return;
  selectionCheckPosted = true;
  QMetaObject::invokeMethod(
      guard.get(),
      [this] {
        selectionCheckPosted = false;
        SelectionChanged();
      },
      Qt::QueuedConnection);
}

bool ListBox::Impl::Shown() const { return view->isVisible(); }

void ListBox::Impl::UpdateCell(int row, int column) {
  if (row < 0 || row >= modelRows) return;
  // A hidden list is painted whole when it is shown; only an open editor
  // needs to hear about its cell.
  const bool edited = editor && editIndex.row() == row && editIndex.column() == column;
  if (edited) {
    const QString t = detail::ToQ(lb.Cell(row, column));
    if (editor->text() != t) editor->setText(t);
  }
  if (Shown()) model->CellChanged(row, column);
}

void ListBox::Impl::UpdateAll() {
  if (Shown()) view->viewport()->update();
}

int ListBox::Impl::ViewportWidth() const {
  if (Shown()) return view->viewport()->width();
  view->ensurePolished();
  return view->width() - 2 * view->frameWidth() - view->verticalScrollBar()->sizeHint().width();
}

int ListBox::Impl::ViewportHeight() const {
  if (Shown()) return view->viewport()->height();
  // As the view lays itself out: frame, then the heading row when shown.
  view->ensurePolished();
  int h = view->height() - 2 * view->frameWidth();
  if (lb.HasHeading()) {
    const int hh = std::max(header->minimumHeight(), header->sizeHint().height());
    h -= std::clamp(hh, header->minimumHeight(), header->maximumHeight());
  }
  return h;
}

int ListBox::Impl::VisibleRows() const { return std::max(1, ViewportHeight() / lb.RowHeight()); }

void ListBox::Impl::ApplyColumnWidths() {
  widths = detail::ComputeColumnWidths(lb.columnWidthsGiven_, lb.ColumnCount(), ViewportWidth());
  const int n = std::min<int>(int(widths.size()), header->count());
  for (int i = 0; i < n; ++i)
    if (header->sectionSize(i) != widths[std::size_t(i)]) view->setColumnWidth(i, widths[std::size_t(i)]);
}

void ListBox::Impl::ApplyRowHeight() { view->verticalHeader()->setDefaultSectionSize(lb.RowHeight()); }

void ListBox::Impl::ApplyHeader() {
  if (header->isHidden() == lb.HasHeading()) {
    header->setVisible(lb.HasHeading());
    view->updateGeometries();  // the rows start under the heading row, or at the top
  }
  header->pressed = lb.HeadingIndex();
  header->viewport()->update();
}

void ListBox::Impl::FontChanged() {
  autoRowHeight = std::max(8, QFontMetrics(view->font()).height() + 4);
  ApplyRowHeight();
  view->updateGeometries();  // the heading row's height follows the font
}

void ListBox::Impl::UserClick(int row, int column, int x, int y) {
  // CellClick first: True means the handler took the click.
  if (lb.CellClick && lb.CellClick(row, column, x, y)) return;
  lb.SetListIndex(row);
}

void ListBox::Impl::MousePress(const QPoint& pos) {
  const QModelIndex i = view->indexAt(pos);
  if (!i.isValid() || i.row() >= lb.ListCount()) {
    lb.SetListIndex(-1);  // a click below the rows clears the selection
    return;
  }
  UserClick(i.row(), i.column(), pos.x() - view->columnViewportPosition(i.column()),
            pos.y() - view->rowViewportPosition(i.row()));
}

void ListBox::Impl::HeaderClicked(int column) {
  if (column < 0 || column >= lb.ColumnCount()) return;
  if (lb.HeaderPressed && lb.HeaderPressed(column)) return;
  // A second click on the sort column reverses its direction.
  auto& dir = lb.sortDirection_[std::size_t(column)];
  if (column == lb.headingIndex_ && dir != 0) dir = -dir;
  lb.headingIndex_ = column;
  ApplyHeader();
  lb.Sort();
}

void ListBox::Impl::KeyMove(int key) {
  const int count = lb.ListCount();
  if (count == 0) return;
  const int cur = lb.ListIndex();
  const int page = std::max(1, VisibleRows() - 1);
  int next = cur;
  switch (key) {
    case Qt::Key_Up:
      next = cur < 0 ? 0 : cur - 1;
      break;
    case Qt::Key_Down:
      next = cur + 1;
      break;
    case Qt::Key_Home:
      next = 0;
      break;
    case Qt::Key_End:
      next = count - 1;
      break;
    case Qt::Key_PageUp:
      next = cur - page;
      break;
    case Qt::Key_PageDown:
      next = cur < 0 ? page : cur + page;
      break;
    default:
      return;
  }
  next = std::clamp(next, 0, count - 1);
  Flush();
  lb.SetListIndex(next);
  view->scrollTo(model->index(next, 0));
}

}  // namespace fw
