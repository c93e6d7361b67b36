// Rows, sorting, scrolling, selection and headings of the list box.
#include <QScrollBar>
#include <QTest>
#include <algorithm>

#include "ListBoxFixture.h"

namespace fw::testing {
namespace {

using ListBoxRows = ListBoxFixture;

// The statistics step's pattern on a full table: 65,537 rows written while
// the list is hidden, sorted descending on a padded column, read back, ranked,
// then shown and scrolled. How long it takes is checked in
// test_listbox_timing.cpp.
TEST_F(ListBoxRows, FillsSortsAndScrollsAFullTable) {
  FillSortRankAndScrollAFullTable();
  ASSERT_EQ(lb->ListCount(), kFullTableRows);
  EXPECT_EQ(lb->HeadingIndex(), 3);
  EXPECT_EQ(lb->ScrollPosition(), 30000);
  EXPECT_EQ(FirstWholeRowShown(), 30000);
  // Descending by count; equal counts keep increasing code order.
  for (int r = 1; r < kFullTableRows; ++r) {
    const int a = int(Val(lb->Cell(r - 1, 3))), b = int(Val(lb->Cell(r, 3)));
    ASSERT_GE(a, b) << "row " << r;
    if (a == b) {
      ASSERT_LT(Val(lb->Cell(r - 1, 2)), Val(lb->Cell(r, 2))) << "row " << r;
    }
  }
  EXPECT_EQ(Val(lb->Cell(0, 3)), 999);
  EXPECT_EQ(lb->Cell(0, 0), "      1");
}

// Sorting is on the texts, by the sort column and its direction.
TEST_F(ListBoxRows, SortsTextsByColumnAndDirection) {
  const std::vector<std::vector<String>> rows = {
      {"b", "   10"}, {"a", "    9"}, {"B", "  100"}, {"é", "    9"}, {"a", "   10"}};
  struct Case {
    int column, direction;
    std::vector<String> firstColumn;
    std::vector<String> secondColumn;
  } cases[] = {
      {0, 1, {"B", "a", "a", "b", "é"}, {"  100", "    9", "   10", "   10", "    9"}},
      {0, -1, {"é", "b", "a", "a", "B"}, {"    9", "   10", "    9", "   10", "  100"}},
      {1, 1, {"a", "é", "b", "a", "B"}, {"    9", "    9", "   10", "   10", "  100"}},
      {1, -1, {"B", "b", "a", "a", "é"}, {"  100", "   10", "   10", "    9", "    9"}},
  };
  for (const auto& c : cases) {
    lb->DeleteAllRows();
    for (const auto& r : rows) lb->AddRow(r);
    lb->SetColumnSortDirection(c.column, c.direction);
    lb->PressHeader(c.column);
    std::vector<String> first, second;
    for (int r = 0; r < lb->ListCount(); ++r) {
      first.push_back(lb->Cell(r, 0));
      second.push_back(lb->Cell(r, 1));
    }
    EXPECT_EQ(first, c.firstColumn) << "column " << c.column << " direction " << c.direction;
    EXPECT_EQ(second, c.secondColumn) << "column " << c.column << " direction " << c.direction;
  }
}

TEST_F(ListBoxRows, HeaderPressContract) {
  Fill(3);  // rows "0", "1", "2"
  lb->SetColumnSortDirection(0, -1);
  std::vector<int> pressed;
  std::vector<String> firstRowSeen;  // the event comes before the sort
  bool refuse = true;
  lb->HeaderPressed = [&](int column) {
    pressed.push_back(column);
    firstRowSeen.push_back(lb->Cell(0, 0));
    return refuse;
  };
  // True: the handler took the press; nothing is sorted.
  lb->PressHeader(0);
  EXPECT_EQ(pressed, std::vector<int>{0});
  EXPECT_EQ(lb->Cell(0, 0), "0");
  EXPECT_EQ(lb->HeadingIndex(), -1);
  // False: the list sorts by the pressed column and shows it pressed.
  refuse = false;
  lb->PressHeader(0);
  EXPECT_EQ(lb->Cell(0, 0), "2");
  EXPECT_EQ(lb->HeadingIndex(), 0);
  // Pressing from code again keeps the direction that was set.
  lb->PressHeader(0);
  EXPECT_EQ(lb->Cell(0, 0), "2");
  EXPECT_EQ(lb->ColumnSortDirection(0), -1);
  // Outside the columns: nothing.
  lb->PressHeader(6);
  lb->PressHeader(-1);
  EXPECT_EQ(pressed, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(firstRowSeen, (std::vector<String>{"0", "0", "2"}));
}

TEST_F(ListBoxRows, SetHeadingIndexShowsThePressWithoutSorting) {
  lb->AddRow({"b"});
  lb->AddRow({"a"});
  lb->SetHeadingIndex(0);
  EXPECT_EQ(lb->HeadingIndex(), 0);
  EXPECT_EQ(lb->Cell(0, 0), "b");
  // The pressed header is darker than the others (sampled away from the text).
  QHeaderView* h = view()->horizontalHeader();
  QApplication::processEvents();
  const QImage heading = h->viewport()->grab().toImage();
  const auto shade = [&](int column) {
    return qGray(heading.pixel(h->sectionViewportPosition(column) + h->sectionSize(column) - 3, 2));
  };
  EXPECT_LT(shade(0), shade(1));
  EXPECT_EQ(shade(1), shade(2));
  lb->Sort();  // by the heading index and its direction
  EXPECT_EQ(lb->Cell(0, 0), "a");
  lb->SetHeadingIndex(9);
  EXPECT_EQ(lb->HeadingIndex(), -1);
}

TEST_F(ListBoxRows, DirectionZeroKeepsTheOrder) {
  // While a row is added at the end, the program turns sorting off for every
  // column (column -1) and back on afterwards.
  lb->AddRow({"b"});
  lb->AddRow({"a"});
  lb->SetColumnSortDirection(-1, 0);
  lb->PressHeader(0);
  EXPECT_EQ(lb->Cell(0, 0), "b");
  lb->SetColumnSortDirection(-1, 1);
  EXPECT_EQ(lb->ColumnSortDirection(5), 1);
  lb->PressHeader(0);
  EXPECT_EQ(lb->Cell(0, 0), "a");
}

TEST_F(ListBoxRows, UserHeaderClickPressesAndReversesOnSecondClick) {
  lb->AddRow({"b"});
  lb->AddRow({"c"});
  lb->AddRow({"a"});
  int events = 0;
  lb->HeaderPressed = [&](int column) {
    ++events;
    EXPECT_EQ(column, 0);
    return false;
  };
  QHeaderView* h = view()->horizontalHeader();
  const QPoint at(h->sectionViewportPosition(0) + 10, h->height() / 2);
  QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(lb->HeadingIndex(), 0);
  EXPECT_EQ(lb->Cell(0, 0), "a");
  QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(events, 2);
  EXPECT_EQ(lb->ColumnSortDirection(0), -1);
  EXPECT_EQ(lb->Cell(0, 0), "c");
}

TEST_F(ListBoxRows, ScrollPositionIsClampedToThePossibleRange) {
  Fill(100);
  const int last = 100 - VisibleRows();
  ASSERT_GT(last, 0);
  struct Case {
    int wanted, expected;
  } cases[] = {{29, 29}, {-8, 0}, {last, last}, {last + 1, last}, {1000000, last}, {0, 0}};
  for (const auto& c : cases) {
    lb->SetScrollPosition(c.wanted);
    QApplication::processEvents();
    EXPECT_EQ(lb->ScrollPosition(), c.expected) << "wanted " << c.wanted;
    EXPECT_EQ(FirstWholeRowShown(), c.expected) << "first row shown for " << c.wanted;
  }
  // The user's scrolling is what the list reports.
  view()->verticalScrollBar()->setValue(40);
  EXPECT_EQ(lb->ScrollPosition(), 40);
  // Rows removed: the position follows the shorter list.
  lb->DeleteAllRows();
  EXPECT_EQ(lb->ScrollPosition(), 0);
}

TEST_F(ListBoxRows, ScrollPositionSetWhileHiddenHoldsWhenShown) {
  lb->SetVisible(false);
  Fill(100);
  const int last = 100 - VisibleRows();
  lb->SetScrollPosition(29);
  EXPECT_EQ(lb->ScrollPosition(), 29);
  lb->SetScrollPosition(5000);
  EXPECT_EQ(lb->ScrollPosition(), last);
  lb->SetScrollPosition(29);
  lb->SetVisible(true);
  QApplication::processEvents();
  EXPECT_EQ(lb->ScrollPosition(), 29);
  EXPECT_EQ(FirstWholeRowShown(), 29);
}

TEST_F(ListBoxRows, SelectionIsOneRowAndRaisesChange) {
  Fill(5);
  int changes = 0;
  lb->Change = [&] { ++changes; };
  lb->SetListIndex(3);
  EXPECT_EQ(lb->ListIndex(), 3);
  EXPECT_TRUE(lb->Selected(3));
  EXPECT_FALSE(lb->Selected(2));
  EXPECT_EQ(changes, 1);
  lb->SetListIndex(3);  // unchanged: no event
  EXPECT_EQ(changes, 1);
  lb->SetListIndex(99);  // no such row: none selected
  EXPECT_EQ(lb->ListIndex(), -1);
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(lb->Selected(-1));

  // The selection follows its row through removals, insertions and sorts.
  lb->SetListIndex(3);  // row "3"
  lb->RemoveRow(0);
  EXPECT_EQ(lb->ListIndex(), 2);
  lb->InsertRow(0, {"9"});
  EXPECT_EQ(lb->ListIndex(), 3);
  EXPECT_EQ(lb->Cell(3, 0), "3");
  lb->SetColumnSortDirection(0, -1);
  lb->PressHeader(0);  // 9 4 3 2 1
  EXPECT_EQ(lb->ListIndex(), 2);
  EXPECT_EQ(lb->Cell(lb->ListIndex(), 0), "3");
  const int before = changes;
  lb->RemoveRow(2);  // the selected row
  EXPECT_EQ(lb->ListIndex(), -1);
  EXPECT_EQ(changes, before + 1);
  lb->SetListIndex(0);
  lb->DeleteAllRows();
  EXPECT_EQ(lb->ListIndex(), -1);
  EXPECT_EQ(changes, before + 3);
}

TEST_F(ListBoxRows, CellsOutsideTheRowsReadEmptyAndIgnoreWrites) {
  Fill(2);
  lb->SetCell(5, 0, "x");
  lb->SetCell(0, 6, "x");
  lb->SetCell(-1, 0, "x");
  EXPECT_EQ(lb->Cell(5, 0), "");
  EXPECT_EQ(lb->Cell(0, 6), "");
  EXPECT_EQ(lb->Cell(-1, -1), "");
  EXPECT_EQ(lb->ListCount(), 2);
  lb->AddRow({"short"});  // fewer cells than columns
  EXPECT_EQ(lb->Cell(2, 5), "");
  lb->SetCell(2, 5, "end");
  EXPECT_EQ(lb->Cell(2, 5), "end");
  lb->RemoveRow(7);
  EXPECT_EQ(lb->ListCount(), 3);
}

// Each row's tag stays with the row through every change of the rows, as in
// a plain list of (text, tag) pairs changed the same way.
TEST_F(ListBoxRows, TagsMoveWithTheirRows) {
  using Plain = std::vector<std::pair<String, std::int64_t>>;
  Plain plain;
  std::uint32_t seed = 12345;
  const auto next = [&](std::uint32_t below) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % below;
  };
  for (int step = 0; step < 400; ++step) {
    const int rows = lb->ListCount();
    switch (next(6)) {
      case 0:
      case 1: {  // a row with a tag; texts repeat so that sorting meets ties
        const String text = Str(int(next(5)));
        const auto tag = std::int64_t(next(1000));
        lb->AddRow({text}, tag);
        plain.emplace_back(text, tag);
        break;
      }
      case 2: {  // a row inserted, without a tag
        const int at = int(next(std::uint32_t(rows + 1)));
        lb->InsertRow(at, {"i"});
        plain.insert(plain.begin() + at, {"i", ListBox::kNoTag});
        break;
      }
      case 3:
        if (rows > 0) {
          const int at = int(next(std::uint32_t(rows)));
          lb->RemoveRow(at);
          plain.erase(plain.begin() + at);
        }
        break;
      case 4: {
        const bool descending = next(2) == 1;
        lb->SetColumnSortDirection(0, descending ? -1 : 1);
        lb->PressHeader(0);
        std::stable_sort(plain.begin(), plain.end(), [&](const auto& a, const auto& b) {
          return descending ? b.first < a.first : a.first < b.first;
        });
        break;
      }
      case 5:
        if (rows > 0) {
          const int at = int(next(std::uint32_t(rows)));
          lb->SetRowTag(at, 7000 + step);
          plain[std::size_t(at)].second = 7000 + step;
        }
        break;
    }
    ASSERT_EQ(lb->ListCount(), int(plain.size())) << "step " << step;
    for (int r = 0; r < lb->ListCount(); ++r) {
      ASSERT_EQ(lb->Cell(r, 0), plain[std::size_t(r)].first) << "step " << step << " row " << r;
      ASSERT_EQ(lb->RowTag(r), plain[std::size_t(r)].second) << "step " << step << " row " << r;
    }
  }
  // The first row that carries a tag is found; kNoTag never is.
  const auto firstWith = [&](std::int64_t tag) {
    for (std::size_t r = 0; r < plain.size(); ++r)
      if (plain[r].second == tag && tag != ListBox::kNoTag) return int(r);
    return -1;
  };
  for (std::int64_t tag : {std::int64_t(0), std::int64_t(500), ListBox::kNoTag, lb->RowTag(0), std::int64_t(99999)})
    EXPECT_EQ(lb->RowWithTag(tag), firstWith(tag)) << "tag " << tag;
  EXPECT_EQ(lb->RowTag(-1), ListBox::kNoTag);
  EXPECT_EQ(lb->RowTag(lb->ListCount()), ListBox::kNoTag);
  lb->AddRow({"last"}, 4242);
  lb->DeleteAllRows();
  EXPECT_EQ(lb->RowWithTag(4242), -1);
}

TEST_F(ListBoxRows, RowsAddedFromCodeReachTheView) {
  Fill(3);
  QApplication::processEvents();
  EXPECT_EQ(view()->model()->rowCount(), 3);
  EXPECT_EQ(view()->model()->index(2, 0).data().toString(), "2");
  lb->SetCell(2, 0, "é");
  EXPECT_EQ(view()->model()->index(2, 0).data().toString(), QString::fromUtf8("é"));
}

TEST_F(ListBoxRows, HeadingsWidthsAndAlignment) {
  EXPECT_EQ(lb->Heading(0), "Rang");
  EXPECT_EQ(lb->Heading(2), "ASCII ");
  EXPECT_EQ(lb->Heading(5), "%  cumulé");
  EXPECT_EQ(lb->Heading(6), "");
  EXPECT_EQ(view()->model()->headerData(4, Qt::Horizontal).toString(), "%      ");
  EXPECT_TRUE(view()->horizontalHeader()->isVisible());

  const int widths[] = {50, 25, 50, 80, 70};
  int used = 0;
  for (int c = 0; c < 5; ++c) {
    EXPECT_EQ(lb->ColumnWidth(c), widths[c]);
    EXPECT_EQ(view()->columnWidth(c), widths[c]);
    used += widths[c];
  }
  EXPECT_EQ(lb->ColumnWidth(5), viewport()->width() - used) << "the last column takes the rest";
  EXPECT_EQ(view()->columnWidth(5), viewport()->width() - used);

  lb->SetColumnAlignment(3, Align::Right);
  EXPECT_EQ(lb->ColumnAlignment(3), Align::Right);
  EXPECT_EQ(lb->ColumnAlignment(9), Align::Default);

  lb->SetHasHeading(false);
  EXPECT_FALSE(view()->horizontalHeader()->isVisible());
}

TEST_F(ListBoxRows, RowHeightGivenOrAutomatic) {
  EXPECT_EQ(lb->RowHeight(), 20);
  EXPECT_EQ(view()->verticalHeader()->defaultSectionSize(), 20);
  lb->SetDefaultRowHeight(-1);
  EXPECT_EQ(lb->DefaultRowHeight(), -1);
  EXPECT_GT(lb->RowHeight(), 0);
  EXPECT_EQ(view()->verticalHeader()->defaultSectionSize(), lb->RowHeight());
}

}  // namespace
}  // namespace fw::testing
