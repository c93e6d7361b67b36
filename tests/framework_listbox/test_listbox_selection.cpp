// The list's selected row is the view's own selection: whatever way a row is
// chosen (code, a click, the keyboard, an assistive tool), ListIndex, the
// view's selection model and what assistive tools read agree, and Change is
// raised once.
#include <QAccessible>
#include <QItemSelectionModel>
#include <QTest>
#include <functional>
#include <string>

#include "ListBoxFixture.h"
#include "framework/run/Application.h"

namespace fw::testing {
namespace {

// The rows the view's selection model holds selected.
std::vector<int> ModelSelectedRows(QTableView* view) {
  // selectedRows() lists only rows whose every column is selected. Sorting makes the result
  // compare equal to a one-element vector whatever order the model reports.
  std::vector<int> rows;
  for (const QModelIndex& i : view->selectionModel()->selectedRows()) rows.push_back(i.row());
  std::sort(rows.begin(), rows.end());
  return rows;
}

std::vector<int> AccessibleSelectedRows(QTableView* view) {
  // A view whose accessible object offers no table interface gives an empty list, so the test's
  // comparison fails instead of dereferencing null.
  QAccessibleTableInterface* t = QAccessible::queryAccessibleInterface(view)->tableInterface();
  std::vector<int> rows;
  if (!t) return rows;
  for (int r : t->selectedRows()) rows.push_back(r);
  std::sort(rows.begin(), rows.end());
  return rows;
}

// Each way is one branch of the switch in the parameterized test.
enum class Way { Code, CellClick, MouseClick, DownKey, EndKey, AccessibleSelectRow };

struct SelectCase {
  const char* label;
  Way way;
  int from;      // the row selected before (-1: none)
  int expected;  // the row selected after
};

// Lets the test framework name a failing case by its label.
void PrintTo(const SelectCase& c, std::ostream* os) { *os << c.label; }

class ListSelection : public ListBoxFixture, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(ListSelection, EveryWayOfChoosingARowIsTheViewsSelection) {
  const SelectCase& c = GetParam();
  Fill(6);
  // The starting row is set and its events are processed before Change is hooked, so only the
  // change under test is counted.
  lb->SetListIndex(c.from);
  QApplication::processEvents();
  int changes = 0;
  // -2 is neither a row nor -1, so it stays only if Change never ran.
  int indexInChange = -2;
  lb->Change = [&] {
    ++changes;
    indexInChange = lb->ListIndex();
  };
  // Code, clicks and the accessible call pick this row. The key cases get their row from the key
  // instead: Down from 3 gives 4, Down from none gives 0, and End gives 5.
  const int target = 4;
  switch (c.way) {
    case Way::Code:
      lb->SetListIndex(target);
      break;
    case Way::CellClick:
      lb->ClickCell(target, 2);
      break;
    case Way::MouseClick:
      // The 5-pixel offset puts the click inside the cell of row 4, column 1, clear of its
      // borders.
      QTest::mouseClick(viewport(), Qt::LeftButton, {}, CellOrigin(target, 1) + QPoint(5, 5));
      break;
    case Way::DownKey:
      // Key presses reach the view only while it has the focus.
      lb->SetFocus();
      QTest::keyClick(view(), Qt::Key_Down);
      break;
    case Way::EndKey:
      lb->SetFocus();
      QTest::keyClick(view(), Qt::Key_End);
      break;
    case Way::AccessibleSelectRow: {
      QAccessibleTableInterface* t = QAccessible::queryAccessibleInterface(view())->tableInterface();
      ASSERT_NE(t, nullptr);
      EXPECT_TRUE(t->selectRow(target));
      break;
    }
  }
  // Some ways raise Change later, from the event loop. This waits up to 200 ms for the first
  // Change; if none comes, the count check below fails.
  fw::ProcessEventsUntil([&] { return changes > 0; }, 200);
  EXPECT_EQ(lb->ListIndex(), c.expected);
  EXPECT_EQ(ModelSelectedRows(view()), std::vector<int>{c.expected});
  EXPECT_EQ(AccessibleSelectedRows(view()), std::vector<int>{c.expected});
  EXPECT_EQ(changes, 1);
  // Change must already see the new ListIndex when it runs, not the old one.
  EXPECT_EQ(indexInChange, c.expected) << "Change sees the new row";
  for (int r = 0; r < lb->ListCount(); ++r) EXPECT_EQ(lb->Selected(r), r == c.expected) << r;
}

// clang-format off
const SelectCase kWays[] = {
  {"Code",                Way::Code,                -1, 4},
  {"CellClick",           Way::CellClick,           -1, 4},
  {"MouseClick",          Way::MouseClick,           1, 4},
  {"DownKey",             Way::DownKey,              3, 4},
  // Taking the focus selects nothing of itself: the first row comes next.
  {"DownKeyFromNone",     Way::DownKey,             -1, 0},
  {"EndKey",              Way::EndKey,               1, 5},
  {"AccessibleSelectRow", Way::AccessibleSelectRow,  1, 4},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(ListBox, ListSelection, ::testing::ValuesIn(kWays),
                         [](const auto& info) { return std::string(info.param.label); });

// The selection stays the view's through every change of the rows.
TEST_F(ListBoxFixture, TheViewsSelectionFollowsItsRow) {
  // One change of the rows, with the ListIndex expected after it.
  struct Step {
    const char* what;
    std::function<void()> apply;
    int expected;
  };
  const Step steps[] = {
      {"fill and select row \"3\"",
       [&] {
         Fill(5);
         lb->SetListIndex(3);
       },
       3},
      {"a row removed above", [&] { lb->RemoveRow(0); }, 2},
      {"a row inserted above", [&] { lb->InsertRow(0, {"9"}); }, 3},
      {"sorted",
       [&] {
         lb->SetColumnSortDirection(0, -1);
         lb->PressHeader(0);
       },
       2},  // 9 4 3 2 1
      {"rows appended, the new last one selected at once",
       [&] {
         lb->AddRow({"7"});
         lb->AddRow({"8"});
         // Selected right after the rows are appended, so the view must already hold the new rows.
         lb->SetListIndex(6);
       },
       6},
      {"the selected row removed", [&] { lb->RemoveRow(6); }, -1},
      {"selected again", [&] { lb->SetListIndex(0); }, 0},
      {"every row deleted", [&] { lb->DeleteAllRows(); }, -1},
  };
  for (const Step& s : steps) {
    s.apply();
    // Lets the view's queued updates land before the model's selection is read.
    QApplication::processEvents();
    EXPECT_EQ(lb->ListIndex(), s.expected) << s.what;
    // No selected row (-1) means the model should hold no selected rows at all.
    const std::vector<int> expected = s.expected < 0 ? std::vector<int>{} : std::vector<int>{s.expected};
    EXPECT_EQ(ModelSelectedRows(view()), expected) << s.what;
  }
}

}  // namespace
}  // namespace fw::testing
