// A window holding one list laid out as the results table (six columns,
// headings, 20-pixel rows), shown on the offscreen platform.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QTableView>
#include <memory>

#include "framework/listbox/ListBox.h"
#include "framework/windows/Window.h"

namespace fw::testing {

class ListBoxFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    win = std::make_unique<Window>(WindowKind::Document);
    win->SetWidth(370);
    win->SetHeight(613);
    lb = win->Add<ListBox>("LB", nullptr, {5, 53, 360, 518});
    lb->SetColumnCount(6);
    lb->SetColumnWidths("50,25,50,80,70");
    lb->SetHasHeading(true);
    lb->SetInitialValue("Rang\tC.\tASCII \tOccurrences\t%      \t%  cumulé");
    lb->SetDefaultRowHeight(20);
    win->Show();
    QApplication::processEvents();
  }
  void TearDown() override {
    lb = nullptr;
    win.reset();
  }

  QTableView* view() const { return static_cast<QTableView*>(lb->widget()); }
  QWidget* viewport() const { return view()->viewport(); }
  // The rows the viewport can show whole.
  int VisibleRows() const { return viewport()->height() / lb->RowHeight(); }
  QImage Grab() const {
    QApplication::processEvents();
    return viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  // At the last position a view whose height is not a whole number of rows
  // shows part of the row above at its top.
  int FirstWholeRowShown() const {
    const int r = view()->rowAt(0);
    return r >= 0 && view()->rowViewportPosition(r) < 0 ? r + 1 : r;
  }
  // Top-left of a cell in the viewport (row counted from the first row,
  // whether or not it exists).
  QPoint CellOrigin(int row, int column) const {
    const int first = lb->ScrollPosition();
    return {view()->columnViewportPosition(column), (row - first) * lb->RowHeight()};
  }
  void Fill(int rows) {
    for (int r = 0; r < rows; ++r) lb->AddRow({Str(r), "", "", "", "", ""});
  }

  // The statistics step's pattern on a full table: kFullTableRows rows
  // written while the list is hidden, sorted descending on a padded column
  // (many equal counts), read back and ranked, then shown, scrolled to row
  // 30,000 and painted once.
  static constexpr int kFullTableRows = 65537;
  static String Pad(const String& s, std::size_t width) {
    return s.size() >= width ? s : String(width - s.size(), ' ') + s;
  }
  void FillSortRankAndScrollAFullTable() {
    const auto count = [](int code) { return (code * 7919) % 1000; };
    lb->SetVisible(false);
    lb->DeleteAllRows();
    for (int code = 0; code < kFullTableRows; ++code) {
      lb->AddRow();
      lb->SetCell(code, 1, "x");
      lb->SetCell(code, 2, Pad(Str(code), 7));
      lb->SetCell(code, 3, Pad(Str(count(code)), 12));
      lb->SetCell(code, 5, Str(count(code)));
    }
    lb->SetColumnSortDirection(3, -1);
    lb->PressHeader(3);
    for (int r = 0; r < kFullTableRows; ++r) {
      lb->SetCell(r, 0, Pad(Str(r + 1), 7));
      lb->SetCell(r, 4, lb->Cell(r, 5) + " %");
    }
    lb->SetVisible(true);
    lb->SetScrollPosition(30000);
    QApplication::processEvents();
    viewport()->grab();
  }

  std::unique_ptr<Window> win;
  ListBox* lb = nullptr;
};

inline QRgb Rgb(Color c) { return qRgb(c.Red(), c.Green(), c.Blue()); }

}  // namespace fw::testing
