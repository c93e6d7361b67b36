// A list of rows of text cells on a model/view: filling, sorting and scrolling
// tens of thousands of rows stays fast (no widget per cell). The list sorts on
// the texts of its cells (code point order, stable); it supplies no numeric
// comparison. Each row may carry a number of the program's own (its tag: what
// the row stands for, kept apart from how its cells show it), which moves with
// the row when the rows are sorted.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/controls/Control.h"
#include "framework/drawing/Graphics.h"

namespace fw {

class ListBox : public Control {
 public:
  ListBox(Window& w, Control* parent, String name, Rect r);
  ~ListBox() override;

  // Columns and headings.
  int ColumnCount() const { return columnCount_; }
  void SetColumnCount(int n);
  // "50,25,50,80,70": widths of the first columns; the last takes the rest.
  void SetColumnWidths(const String& widths);
  int ColumnWidth(int column) const;
  bool HasHeading() const { return hasHeading_; }
  void SetHasHeading(bool v);
  // The headings as one text, joined by tabs.
  void SetInitialValue(const String& tabbedHeadings);
  String Heading(int column) const;
  void SetColumnAlignment(int column, Align a);
  Align ColumnAlignment(int column) const;

  // -1: automatic, from the text size.
  int DefaultRowHeight() const { return rowHeight_; }
  void SetDefaultRowHeight(int pixels);
  int RowHeight() const;  // in pixels, also when automatic
  // Grid-line style codes: 1 none, 2 thin dotted lines, 3 thin solid lines.
  int GridLinesHorizontal() const { return gridH_; }
  int GridLinesVertical() const { return gridV_; }
  void SetGridLinesHorizontal(int style);
  void SetGridLinesVertical(int style);

  // Rows.
  int ListCount() const { return int(rows_.size()); }
  void AddRow();  // a row of empty cells
  void AddRow(const std::vector<String>& cells);
  void AddRow(const std::vector<String>& cells, std::int64_t tag);
  void InsertRow(int row, const std::vector<String>& cells);
  void RemoveRow(int row);
  void DeleteAllRows();
  const String& Cell(int row, int column) const;  // "" outside the rows
  // The text the cell shows in its column: without the blanks that pad it
  // when they do not fit, drawn narrower when it still does not, and
  // shortened with an ellipsis only past the narrowest.
  String ShownCellText(int row, int column) const;
  void SetCell(int row, int column, const String& text);
  // Reserves room for n rows (a hint before a large fill).
  void Reserve(int n);

  // Row tags. A row added without one holds kNoTag, as does any row asked
  // for outside the rows; kNoTag is never found.
  static constexpr std::int64_t kNoTag = -1;
  std::int64_t RowTag(int row) const;
  void SetRowTag(int row, std::int64_t tag);
  // The first row carrying `tag`; -1 when none.
  int RowWithTag(std::int64_t tag) const;

  // Selection (single row: the view's own selection, which assistive tools
  // read and may change; Change follows every change of the selected row)
  // and scrolling.
  int ListIndex() const;
  void SetListIndex(int row);  // -1: none
  bool Selected(int row) const { return row >= 0 && row == ListIndex(); }
  // Scrolls the least that brings the row into view; a row in view stays put.
  void ShowRow(int row);
  int ScrollPosition() const;
  void SetScrollPosition(int firstRow);  // clamped to the possible range

  // Sorting: the sort column shows its header pressed.
  int HeadingIndex() const { return headingIndex_; }
  void SetHeadingIndex(int column);  // shows the header pressed, no sort
  // 1 ascending, -1 descending, 0 not sorted by a header press. Column -1
  // sets every column.
  int ColumnSortDirection(int column) const;
  void SetColumnSortDirection(int column, int direction);
  // As a click on the header: HeaderPressed, then (unless it returned True)
  // the rows are sorted by that column in its direction. A user's click on
  // the header that already shows pressed first reverses the direction.
  void PressHeader(int column);
  void Sort();  // by HeadingIndex and its direction

  // Cell editing (one cell, started by the program): a line edit over the
  // cell takes the focus; what the user types is written into the cell as it
  // is typed (CellTextChange after each change); the editing ends when the
  // editor loses the focus.
  void EditCell(int row, int column);
  bool Editing() const;
  // The most characters a cell's editor holds, as a text field's maximum
  // length; the editors opened from now on take it.
  int CellMaxLength() const { return cellMaxLength_; }
  void SetCellMaxLength(int characters) { cellMaxLength_ = characters; }

  // Events.
  std::function<bool(Graphics& g, int row, int column)> CellBackgroundPaint;
  std::function<bool(Graphics& g, int row, int column, int x, int y)> CellTextPaint;
  std::function<bool(int row, int column, int x, int y)> CellClick;
  std::function<bool(int column)> HeaderPressed;
  std::function<void(int row, int column)> CellTextChange;
  std::function<void(int row, int column)> CellGotFocus;
  std::function<void()> Change;  // selection changed

  // Clicks a cell as the user does (tests).
  void ClickCell(int row, int column);

  struct Impl;

 private:
  friend struct Impl;
  std::unique_ptr<Impl> impl_;
  int columnCount_ = 1;
  int cellMaxLength_ = kDefaultMaxLength;
  bool hasHeading_ = false;
  int rowHeight_ = 20;
  int gridH_ = 2, gridV_ = 2;
  std::vector<std::vector<String>> rows_;
  std::vector<std::int64_t> tags_;  // one per row
  std::vector<int> columnWidthsGiven_;
  std::vector<String> headings_;
  std::vector<Align> align_;
  std::vector<int> sortDirection_;
  int headingIndex_ = -1;
};

}  // namespace fw
