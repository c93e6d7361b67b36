// The list box's event contracts: cell painting, clicks and cell editing.
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

#include "ListBoxFixture.h"
#include "framework/drawing/Graphics.h"

namespace fw::testing {
namespace {

using ListBoxEvents = ListBoxFixture;

constexpr Color kBack = RGB(0x66, 0x66, 0x66);
constexpr Color kSelected = RGB(138, 193, 250);

// The results table's background handler: the selected row filled whole,
// other positions from x = 1 and 19 pixels high, leaving the list's own
// pixels in column x = 0 and row y = 19.
bool PaintLikeTheResultsTable(ListBox& lb, Graphics& g, int row) {
  if (lb.Selected(row)) {
    g.SetForeColor(kSelected);
    g.FillRect(0, 0, 500, 30);
  } else {
    g.SetForeColor(kBack);
    g.FillRect(1, 0, 500, 19);
  }
  return true;
}

TEST_F(ListBoxEvents, BackgroundPaintCoversEveryRowPositionInView) {
  Fill(3);
  lb->SetListIndex(1);
  std::vector<int> backgroundRows;
  std::vector<int> textRows;
  lb->CellBackgroundPaint = [&](Graphics& g, int row, int column) {
    EXPECT_EQ(g.Height(), 20);
    EXPECT_EQ(g.Width(), lb->ColumnWidth(column));
    if (row >= lb->ListCount()) {
      EXPECT_FALSE(lb->Selected(row));
    }
    backgroundRows.push_back(row);
    return PaintLikeTheResultsTable(*lb, g, row);
  };
  lb->CellTextPaint = [&](Graphics&, int row, int, int, int) {
    textRows.push_back(row);
    return false;
  };
  const QImage img = Grab();

  // Every position in view is painted, the empty ones below the last row too
  // (their indices continue after the last row).
  const int positions = (viewport()->height() + 19) / 20;
  for (int row = 0; row < positions; ++row)
    EXPECT_NE(std::find(backgroundRows.begin(), backgroundRows.end(), row), backgroundRows.end()) << row;
  for (int row : textRows) EXPECT_LT(row, 3) << "no text event for an empty position";

  struct Probe {
    int row, column, x, y;
    QRgb expected;
    const char* what;
  } probes[] = {
      {0, 2, 10, 5, Rgb(kBack), "unselected row"},
      {1, 2, 10, 5, Rgb(kSelected), "selected row, whole cell"},
      {1, 2, 0, 19, Rgb(kSelected), "selected row, corner"},
      {5, 2, 10, 5, Rgb(kBack), "empty position below the rows"},
      {5, 0, 10, 5, Rgb(kBack), "empty position, first column"},
      {0, 2, 0, 5, qRgb(255, 255, 255), "the list's own background at x = 0 (grid line is dotted)"},
  };
  for (const auto& p : probes) {
    const QPoint at = CellOrigin(p.row, p.column) + QPoint(p.x, p.y);
    // A dotted grid line may put its dot exactly here: take the row above it.
    QRgb got = img.pixel(at);
    if (p.expected == qRgb(255, 255, 255) && got != p.expected) got = img.pixel(at + QPoint(0, 1));
    EXPECT_EQ(got & 0xFFFFFF, p.expected & 0xFFFFFF) << p.what;
  }
}

TEST_F(ListBoxEvents, BackgroundFalseLetsTheListDrawItsSelection) {
  Fill(2);
  lb->SetListIndex(0);
  lb->SetGridLinesHorizontal(1);
  lb->SetGridLinesVertical(1);
  lb->CellBackgroundPaint = [&](Graphics& g, int, int) {
    g.SetForeColor(kBack);
    g.FillRect(1, 0, 500, 19);
    return false;
  };
  const QImage img = Grab();
  const QPoint inSelected = CellOrigin(0, 2) + QPoint(10, 5);
  const QPoint inOther = CellOrigin(1, 2) + QPoint(10, 5);
  const QPoint inEmpty = CellOrigin(4, 2) + QPoint(10, 5);
  EXPECT_NE(img.pixel(inSelected) & 0xFFFFFF, Rgb(kBack) & 0xFFFFFF) << "the list's highlight goes over";
  EXPECT_EQ(img.pixel(inOther) & 0xFFFFFF, Rgb(kBack) & 0xFFFFFF);
  EXPECT_EQ(img.pixel(inEmpty) & 0xFFFFFF, Rgb(kBack) & 0xFFFFFF) << "empty positions are never selected";
  // Grid lines off: the row's last pixel row is the list's plain background.
  EXPECT_EQ(img.pixel(CellOrigin(1, 2) + QPoint(10, 19)) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(ListBoxEvents, GridLineStylesDrawInTheCellsGaps) {
  Fill(1);
  lb->CellBackgroundPaint = [&](Graphics& g, int row, int) { return PaintLikeTheResultsTable(*lb, g, row); };
  struct Case {
    int style;
    bool solid, any;
  } cases[] = {{1, false, false}, {2, false, true}, {3, true, true}};
  for (const auto& c : cases) {
    lb->SetGridLinesHorizontal(c.style);
    lb->SetGridLinesVertical(c.style);
    const QImage img = Grab();
    int darkH = 0, darkV = 0;
    const QPoint cell = CellOrigin(0, 2);
    for (int x = 1; x < 40; ++x) darkH += (img.pixel(cell + QPoint(x, 19)) & 0xFFFFFF) != 0xFFFFFFu;
    for (int y = 0; y < 19; ++y) darkV += (img.pixel(cell + QPoint(0, y)) & 0xFFFFFF) != 0xFFFFFFu;
    if (!c.any) {
      EXPECT_EQ(darkH, 0) << c.style;
      EXPECT_EQ(darkV, 0) << c.style;
    } else if (c.solid) {
      EXPECT_EQ(darkH, 39) << c.style;
      EXPECT_EQ(darkV, 19) << c.style;
    } else {  // dotted: some pixels, not all
      EXPECT_GT(darkH, 5) << c.style;
      EXPECT_LT(darkH, 39) << c.style;
      EXPECT_GT(darkV, 3) << c.style;
      EXPECT_LT(darkV, 19) << c.style;
    }
  }
}

TEST_F(ListBoxEvents, TextPaintGetsAPositionForTheColumnsAlignment) {
  lb->AddRow({"", "", "", "MMM", "MMM", "MMM"});
  lb->SetColumnAlignment(3, Align::Left);
  lb->SetColumnAlignment(4, Align::Center);
  lb->SetColumnAlignment(5, Align::Right);
  std::map<int, std::pair<int, int>> at;
  lb->CellTextPaint = [&](Graphics& g, int row, int column, int x, int y) {
    EXPECT_EQ(row, 0);
    EXPECT_EQ(g.ForeColor(), Color(0)) << "black until the handler sets a colour";
    at[column] = {x, y};
    g.SetForeColor(RGB(255, 0, 0));
    return false;
  };
  Grab();
  ASSERT_EQ(at.count(3) + at.count(4) + at.count(5), 3u);
  const int w3 = lb->ColumnWidth(3), w4 = lb->ColumnWidth(4), w5 = lb->ColumnWidth(5);
  // Relative to the column: left near 0, centred around the middle, right
  // toward the end.
  EXPECT_LT(at[3].first, w3 / 2);
  EXPECT_LE(at[4].first, w4 / 2);
  EXPECT_GT(at[5].first, at[4].first + (w5 - w4) / 2);
  for (int c = 3; c <= 5; ++c) {
    EXPECT_GT(at[c].second, 0) << "baseline inside the cell";
    EXPECT_LE(at[c].second, 20);
  }
}

TEST_F(ListBoxEvents, ClickContract) {
  Fill(4);
  struct Case {
    bool handlerTakes;
    int expectedIndex;
  } cases[] = {{true, -1}, {false, 2}};
  for (const auto& c : cases) {
    lb->SetListIndex(-1);
    std::vector<std::pair<int, int>> clicks;
    lb->CellClick = [&](int row, int column, int x, int y) {
      clicks.push_back({row, column});
      EXPECT_EQ(lb->ListIndex(), -1) << "the event comes before the selection";
      EXPECT_GE(x, 0);
      EXPECT_LT(x, lb->ColumnWidth(column));
      EXPECT_GE(y, 0);
      EXPECT_LT(y, 20);
      return c.handlerTakes;
    };
    lb->ClickCell(2, 4);
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{2, 4}}));
    EXPECT_EQ(lb->ListIndex(), c.expectedIndex);

    // The same with the mouse.
    lb->SetListIndex(-1);
    clicks.clear();
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, CellOrigin(2, 4) + QPoint(7, 6));
    EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{2, 4}}));
    EXPECT_EQ(lb->ListIndex(), c.expectedIndex);
  }
  // Outside the rows: no cell event; a click below the rows clears the selection.
  std::vector<int> seen;
  lb->CellClick = [&](int row, int, int, int) {
    seen.push_back(row);
    return false;
  };
  lb->ClickCell(4, 0);
  lb->ClickCell(0, 6);
  EXPECT_TRUE(seen.empty());
  lb->SetListIndex(1);
  QTest::mouseClick(viewport(), Qt::LeftButton, {}, CellOrigin(8, 1) + QPoint(5, 5));
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(lb->ListIndex(), -1);
}

TEST_F(ListBoxEvents, HelpTagShowsOverTheRows) {
  Fill(2);
  lb->SetHelpTag("Rang : classement");
  for (const int row : {0, 8}) {  // a row, and the empty space below the rows
    const QPoint at = CellOrigin(row, 1) + QPoint(5, 5);
    QHelpEvent help(QEvent::ToolTip, at, viewport()->mapToGlobal(at));
    QApplication::sendEvent(viewport(), &help);
    EXPECT_EQ(QToolTip::text(), "Rang : classement") << row;
    QToolTip::hideText();
  }
}

class ListBoxEditing : public ListBoxFixture {
 protected:
  void SetUp() override {
    ListBoxFixture::SetUp();
    lb->SetColumnCount(2);
    lb->AddRow({"a", "97"});
    lb->AddRow({"", ""});
    win->widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(win->widget()));
  }
  QLineEdit* Editor() const { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }
};

TEST_F(ListBoxEditing, EditCellOpensAFocusedEditorAndReportsTyping) {
  std::vector<std::pair<int, int>> gotFocus;
  std::vector<String> typed;  // the cell's text as each change is reported
  lb->CellGotFocus = [&](int row, int column) { gotFocus.push_back({row, column}); };
  lb->CellTextChange = [&](int row, int column) {
    EXPECT_EQ(row, 1);
    EXPECT_EQ(column, 0);
    typed.push_back(lb->Cell(row, column));
    // The program writes the other cell as the user types.
    lb->SetCell(row, 1, Str(Asc(lb->Cell(row, 0))));
  };
  lb->EditCell(1, 0);
  ASSERT_TRUE(lb->Editing());
  EXPECT_EQ(gotFocus, (std::vector<std::pair<int, int>>{{1, 0}}));
  QLineEdit* e = Editor();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->parentWidget(), viewport());

  QTest::keyClick(e, 'x');
  QKeyEvent accented(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("é"));
  QApplication::sendEvent(e, &accented);
  EXPECT_EQ(typed, (std::vector<String>{"x", "xé"}));
  EXPECT_EQ(lb->Cell(1, 1), "120");

  // A program write into the edited cell shows in the editor, raising nothing.
  lb->SetCell(1, 0, "!");
  EXPECT_EQ(e->text(), "!");
  EXPECT_EQ(typed.size(), 2u);

  // Taking the focus away ends the editing; the cell keeps its text.
  view()->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(lb->Editing());
  EXPECT_EQ(lb->Cell(1, 0), "!");
  EXPECT_EQ(typed.size(), 2u);
}

TEST_F(ListBoxEditing, EditingMovesBetweenCellsAndSurvivesRowChanges) {
  std::vector<std::pair<int, int>> gotFocus;
  lb->CellGotFocus = [&](int row, int column) { gotFocus.push_back({row, column}); };
  lb->EditCell(1, 0);
  QTest::keyClicks(Editor(), "z");
  lb->EditCell(1, 1);  // the first editor closes, keeping "z"
  EXPECT_EQ(gotFocus, (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}}));
  EXPECT_EQ(lb->Cell(1, 0), "z");
  ASSERT_TRUE(lb->Editing());
  QTest::keyClicks(Editor(), "33");
  EXPECT_EQ(lb->Cell(1, 1), "33");
  // Removing the edited row ends the editing without touching the others.
  lb->RemoveRow(1);
  QApplication::processEvents();
  EXPECT_FALSE(lb->Editing());
  EXPECT_EQ(lb->ListCount(), 1);
  EXPECT_EQ(lb->Cell(0, 0), "a");
  EXPECT_EQ(lb->Cell(0, 1), "97");
  // Outside the rows: nothing.
  lb->EditCell(3, 0);
  EXPECT_FALSE(lb->Editing());
}

TEST_F(ListBoxEditing, ClearingTheWindowsFocusEndsTheEditing) {
  lb->EditCell(1, 0);
  QTest::keyClick(Editor(), 'q');
  win->ClearFocus();
  QApplication::processEvents();
  EXPECT_FALSE(lb->Editing());
  EXPECT_EQ(lb->Cell(1, 0), "q");

  // The same when the editing started while another window was active.
  Window other(WindowKind::Document);
  other.Show();
  other.widget()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(other.widget()));
  lb->EditCell(1, 1);
  ASSERT_TRUE(lb->Editing());
  win->ClearFocus();
  QApplication::processEvents();
  EXPECT_FALSE(lb->Editing());
}

}  // namespace
}  // namespace fw::testing
