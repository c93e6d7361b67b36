/*
 * A list box keeps its cell texts in rows_ and a parallel tags_ vector, one entry per row, while
 * Impl holds the Qt view and model plus cached state such as modelRows (the rows the model has
 * been told of) and reportedRow (the selected row last reported through Change). Row changes are
 * bracketed by the model's Begin/End calls so the view stays in step. Appends go through
 * RowsAppended instead, so those rows can lie past modelRows. When rows are inserted, removed or
 * sorted, reportedRow is moved along with them, so that Change fires only when the selected row
 * itself changes.
 */
#include "framework/listbox/ListBox.h"

#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>

#include "framework/listbox/ListBoxLogic.h"
#include "framework/listbox/ListBoxView.h"

namespace fw {

namespace {
// Gives Cell a reference to return when asked for a cell outside the rows.
const String kEmptyCell;
}

ListBox::ListBox(Window& w, Control* parent, String name, Rect r)
    : Control(w, parent, std::move(name), r, detail::CreateListView()) {
  // One sort direction and one alignment per column, sized before impl_ exists.
  sortDirection_.assign(std::size_t(columnCount_), 1);
  align_.assign(std::size_t(columnCount_), Align::Default);
  impl_ = std::make_unique<Impl>(*this, static_cast<detail::ListView*>(widget()));
  impl_->ApplyRowHeight();
  impl_->ApplyColumnWidths();
}

// Resetting here destroys Impl while rows_ and the other members still live; impl_ is declared
// first and would otherwise be destroyed last.
ListBox::~ListBox() { impl_.reset(); }

// ---- columns and headings ----

void ListBox::SetColumnCount(int n) {
  // At least one column: 0 or a negative count becomes 1.
  n = std::max(1, n);
  if (n == columnCount_) return;
  impl_->EndEdit();
  impl_->Flush();
  const int selected = ListIndex();  // a reset clears the view's selection
  impl_->model->BeginReset();
  columnCount_ = n;
  sortDirection_.resize(std::size_t(n), 1);
  align_.resize(std::size_t(n), Align::Default);
  // A sort column past the new count is dropped: heading index 3 with n = 2 becomes -1.
  if (headingIndex_ >= n) headingIndex_ = -1;
  impl_->model->EndReset();
  impl_->SelectRow(selected);
  impl_->ApplyColumnWidths();
  impl_->ApplyHeader();
}

void ListBox::SetColumnWidths(const String& widths) {
  columnWidthsGiven_ = detail::ParseColumnWidths(widths);
  impl_->ApplyColumnWidths();
}

int ListBox::ColumnWidth(int column) const {
  // Recomputes the widths first, so the answer matches the current size; a column out of range
  // gives 0.
  impl_->ApplyColumnWidths();
  const auto& w = impl_->widths;
  return column >= 0 && std::size_t(column) < w.size() ? w[std::size_t(column)] : 0;
}

void ListBox::SetHasHeading(bool v) {
  hasHeading_ = v;
  impl_->ApplyHeader();
}

void ListBox::SetInitialValue(const String& tabbedHeadings) {
  headings_ = detail::SplitHeadings(tabbedHeadings);
  impl_->model->HeadingsChanged(columnCount_);
}

String ListBox::Heading(int column) const {
  return column >= 0 && std::size_t(column) < headings_.size() ? headings_[std::size_t(column)] : String();
}

void ListBox::SetColumnAlignment(int column, Align a) {
  if (column < 0 || column >= columnCount_) return;
  align_[std::size_t(column)] = a;
  impl_->model->HeadingsChanged(columnCount_);
  impl_->UpdateAll();
}

Align ListBox::ColumnAlignment(int column) const {
  return column >= 0 && std::size_t(column) < align_.size() ? align_[std::size_t(column)] : Align::Default;
}

void ListBox::SetDefaultRowHeight(int pixels) {
  // Zero or a negative value means automatic, and RowHeight then answers impl_->autoRowHeight.
  rowHeight_ = pixels > 0 ? pixels : -1;  // -1: from the text size
  impl_->ApplyRowHeight();
}

int ListBox::RowHeight() const { return rowHeight_ > 0 ? rowHeight_ : impl_->autoRowHeight; }

void ListBox::SetGridLinesHorizontal(int style) {
  gridH_ = style;
  impl_->UpdateAll();
}

void ListBox::SetGridLinesVertical(int style) {
  gridV_ = style;
  impl_->UpdateAll();
}

// ---- rows ----

void ListBox::AddRow() {
  rows_.emplace_back(std::size_t(columnCount_));
  tags_.push_back(kNoTag);
  // Appended rows skip the insert bracket; RemoveRow compares against modelRows for that reason.
  impl_->RowsAppended();
}

void ListBox::AddRow(const std::vector<String>& cells) { AddRow(cells, kNoTag); }

void ListBox::AddRow(const std::vector<String>& cells, std::int64_t tag) {
  rows_.push_back(cells);
  // Short rows are padded: 2 cells with 4 columns gets 2 empty cells. Longer rows are kept, but
  // Cell never reads past columnCount_.
  if (rows_.back().size() < std::size_t(columnCount_)) rows_.back().resize(std::size_t(columnCount_));
  tags_.push_back(tag);
  impl_->RowsAppended();
}

void ListBox::InsertRow(int row, const std::vector<String>& cells) {
  impl_->Flush();
  // Out-of-range positions clamp: -3 becomes 0, and 99 in a 10-row list becomes 10, an append.
  row = std::clamp(row, 0, ListCount());
  impl_->model->BeginInsert(row, row);
  auto it = rows_.insert(rows_.begin() + row, cells);
  if (it->size() < std::size_t(columnCount_)) it->resize(std::size_t(columnCount_));
  tags_.insert(tags_.begin() + row, kNoTag);
  ++impl_->modelRows;
  impl_->model->EndInsert();
  // The selection stays on its row (the view moves it).
  if (impl_->reportedRow >= row) ++impl_->reportedRow;
}

void ListBox::RemoveRow(int row) {
  if (row < 0 || row >= ListCount()) return;
  // A row the model has not yet been told of is erased without a remove bracket.
  const bool known = row < impl_->modelRows;
  if (known) impl_->model->BeginRemove(row, row);
  rows_.erase(rows_.begin() + row);
  tags_.erase(tags_.begin() + row);
  if (known) {
    --impl_->modelRows;
    impl_->model->EndRemove();
  }
  // The view drops the selection with its row, or moves it up.
  int& reported = impl_->reportedRow;
  // Selected row 5: removing row 3 makes it 4; removing row 5 clears it and reports Change.
  if (reported > row) {
    --reported;
  } else if (reported == row) {
    reported = -1;
    if (Change) Change();
  }
}

void ListBox::DeleteAllRows() {
  impl_->model->BeginReset();
  rows_.clear();
  tags_.clear();
  impl_->modelRows = 0;
  impl_->model->EndReset();  // the view's selection goes with the rows
  // Change fires only when a row had been reported as selected.
  if (impl_->reportedRow != -1) {
    impl_->reportedRow = -1;
    if (Change) Change();
  }
}

const String& ListBox::Cell(int row, int column) const {
  if (row < 0 || std::size_t(row) >= rows_.size() || column < 0 || column >= columnCount_) return kEmptyCell;
  const auto& cells = rows_[std::size_t(row)];
  return std::size_t(column) < cells.size() ? cells[std::size_t(column)] : kEmptyCell;
}

void ListBox::SetCell(int row, int column, const String& text) {
  if (row < 0 || std::size_t(row) >= rows_.size() || column < 0 || column >= columnCount_) return;
  auto& cells = rows_[std::size_t(row)];
  // Guards a row shorter than the column count by padding it to full width first.
  if (cells.size() <= std::size_t(column)) cells.resize(std::size_t(columnCount_));
  cells[std::size_t(column)] = text;
  impl_->UpdateCell(row, column);  // a program write: no CellTextChange
}

void ListBox::Reserve(int n) {
  if (n <= 0) return;
  rows_.reserve(std::size_t(n));
  tags_.reserve(std::size_t(n));
}

std::int64_t ListBox::RowTag(int row) const {
  return row >= 0 && std::size_t(row) < tags_.size() ? tags_[std::size_t(row)] : kNoTag;
}

void ListBox::SetRowTag(int row, std::int64_t tag) {
  if (row >= 0 && std::size_t(row) < tags_.size()) tags_[std::size_t(row)] = tag;
}

int ListBox::RowWithTag(std::int64_t tag) const {
  // Rows holding kNoTag are never matched; with duplicate tags the lowest row wins.
  if (tag == kNoTag) return -1;
  const auto found = std::find(tags_.begin(), tags_.end(), tag);
  return found == tags_.end() ? -1 : int(found - tags_.begin());
}

// ---- selection and scrolling ----

int ListBox::ListIndex() const { return impl_->SelectedRow(); }

void ListBox::SetListIndex(int row) {
  // Any row out of range means no selection: row 10 in a 10-row list becomes -1.
  if (row < -1 || row >= ListCount()) row = -1;
  // No Change when the selection stays the same.
  if (row == ListIndex()) return;
  impl_->SelectRow(row);  // the view repaints both rows
  impl_->reportedRow = row;
  if (Change) Change();
}

void ListBox::ShowRow(int row) {
  if (row < 0 || row >= ListCount()) return;
  impl_->Flush();
  // Lays out pending rows first, so scrollTo works with their real positions.
  impl_->view->executeDelayedItemsLayout();
  impl_->view->scrollTo(impl_->model->index(row, 0), QAbstractItemView::EnsureVisible);
}

int ListBox::ScrollPosition() const {
  // The view may not have laid out a change of the rows yet.
  const int v = impl_->view->verticalScrollBar()->value();
  return detail::ClampScrollPosition(v, ListCount(), impl_->VisibleRows());
}

void ListBox::SetScrollPosition(int firstRow) {
  impl_->Flush();
  const int v = detail::ClampScrollPosition(firstRow, ListCount(), impl_->VisibleRows());
  QScrollBar* sb = impl_->view->verticalScrollBar();
  // A hidden list may not have computed its range yet.
  if (sb->maximum() < v) sb->setMaximum(v);
  sb->setValue(v);
}

// ---- sorting ----

void ListBox::SetHeadingIndex(int column) {
  headingIndex_ = column >= 0 && column < columnCount_ ? column : -1;
  impl_->ApplyHeader();
}

int ListBox::ColumnSortDirection(int column) const {
  return column >= 0 && std::size_t(column) < sortDirection_.size() ? sortDirection_[std::size_t(column)] : 0;
}

void ListBox::SetColumnSortDirection(int column, int direction) {
  // Only the sign is kept: 5 becomes 1, and -7 becomes -1.
  direction = direction > 0 ? 1 : direction < 0 ? -1 : 0;  // 0: the column does not sort
  if (column == -1) {
    std::fill(sortDirection_.begin(), sortDirection_.end(), direction);  // every column
  } else if (column >= 0 && column < columnCount_) {
    sortDirection_[std::size_t(column)] = direction;
  }
  impl_->ApplyHeader();
}

void ListBox::PressHeader(int column) {
  if (column < 0 || column >= columnCount_) return;
  // A HeaderPressed handler that returns true cancels both the press and the sort.
  if (HeaderPressed && HeaderPressed(column)) return;
  headingIndex_ = column;
  impl_->ApplyHeader();
  Sort();
}

void ListBox::Sort() {
  const int column = headingIndex_;
  if (column < 0 || column >= columnCount_) return;
  const int direction = sortDirection_[std::size_t(column)];
  // Nothing to do for a column that does not sort or for fewer than two rows.
  if (direction == 0 || rows_.size() < 2) return;
  impl_->Flush();
  const std::vector<int> order = detail::SortedRowOrder(rows_, column, direction < 0);
  std::vector<int> newRowOf(order.size());
  // order lists the old index for each new position; newRowOf is its inverse, so order {2,0,1}
  // gives newRowOf {1,2,0}.
  for (std::size_t i = 0; i < order.size(); ++i) newRowOf[std::size_t(order[i])] = int(i);
  // The cells and tags are moved only inside the callback handed to Reorder, together with the
  // old-to-new map.
  impl_->model->Reorder(newRowOf, [&] {
    std::vector<std::vector<String>> sorted;
    // Reserving the old capacity keeps a reservation made by Reserve across the swap.
    sorted.reserve(rows_.capacity());
    std::vector<std::int64_t> sortedTags;
    sortedTags.reserve(tags_.capacity());
    for (int old : order) {
      sorted.push_back(std::move(rows_[std::size_t(old)]));
      sortedTags.push_back(tags_[std::size_t(old)]);
    }
    rows_.swap(sorted);
    tags_.swap(sortedTags);
  });
  // The view's selection follows its row.
  int& reported = impl_->reportedRow;
  // The reported row follows its row: with newRowOf {1,2,0}, row 0 becomes row 1.
  if (reported >= 0 && std::size_t(reported) < newRowOf.size()) reported = newRowOf[std::size_t(reported)];
  impl_->UpdateAll();
}

// ---- editing ----

void ListBox::EditCell(int row, int column) {
  if (row < 0 || row >= ListCount() || column < 0 || column >= columnCount_) return;
  impl_->Flush();
  impl_->EndEdit();  // one cell at a time
  auto* view = impl_->view;
  const QModelIndex index = impl_->model->index(row, column);
  view->executeDelayedItemsLayout();
  view->scrollTo(index);
  view->edit(index);
  // CellGotFocus fires only if the view actually opened an editor.
  if (impl_->editor && CellGotFocus) CellGotFocus(row, column);
}

bool ListBox::Editing() const { return impl_->editor != nullptr; }

// ---- clicks ----

void ListBox::ClickCell(int row, int column) {
  if (row < 0 || row >= ListCount() || column < 0 || column >= columnCount_) return;
  impl_->Flush();
  // Clicks at the centre of the cell: a column 80 wide with rows 20 high gives (40, 10).
  impl_->UserClick(row, column, ColumnWidth(column) / 2, RowHeight() / 2);
}

}  // namespace fw
