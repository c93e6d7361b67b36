// The numbers of a count as a French reader meets them on a real X display:
// a text of a few thousand characters taken from the clipboard of another
// program (tests/support/selection_owner), then the totals of both forms and
// the cells of the results table read as assistive tools read them. Counts
// are grouped by thousands with a narrow no-break space (U+202F) and
// percentages carry a decimal comma; ranks and codes stay plain.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QTableView>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/t.h"
#include "framework/run/Application.h"
#include "framework/Testing.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"
#include "tests/app/AppFixture.h"
#include "tests/display/Desktop.h"
#include "tests/support/SelectionOwner.h"
#include "tests/support/TempDir.h"

namespace {

// The text of a cell of a list as the accessibility bus carries it.
std::string CellHeard(const fw::ListBox& list, int row, int column) {
  QWidget* w = list.widget();
  auto* view = qobject_cast<QTableView*>(w);
  if (!view) view = w->findChild<QTableView*>();
  if (!view) return "<no table>";
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
  if (!table || !table->tableInterface()) return "<no accessible table>";
  QAccessibleInterface* cell = table->tableInterface()->cellAt(row, column);
  if (!cell) return "<no cell>";
  return cell->text(QAccessible::Name).toStdString();
}

// 1,234 'e', 1,000 'a', 765 spaces and one 'z': 3,000 characters.
std::string FewThousandCharacters() {
  std::string text = "z";
  for (int i = 0; i < 765; ++i) text += "ea ";
  return text + std::string(1234 - 765, 'e') + std::string(1000 - 765, 'a');
}

class NumbersShown : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ASSERT_TRUE(desktop::WaitShown(FPR()));
  }
};

TEST_F(NumbersShown, CountsAndPercentagesReadTheFrenchWay) {
  const std::string text = FewThousandCharacters();
  ASSERT_EQ(text.size(), 3000u);
  const TempDir dir;
  const std::string file = dir / "text";
  TempDir::WriteFile(file, text);
  selectionowner::Owner owner(desktop::DisplayName(), {"--file", file});
  ASSERT_TRUE(owner.Ready());
  App()._fichierCompterlecontenudup_Action();
  ASSERT_TRUE(fw::ProcessEventsUntil([] { return App().PeutRecevoir(); }, 20000));
  WaitForCount();
  ASSERT_EQ(FPR().t1->nbbrut, 3000);
  desktop::Settle(50);

  const std::string nnbsp = "\u202F";
  const std::string totals = "3" + nnbsp + "000\r3" + nnbsp + "000\r4";
  EXPECT_EQ(FPR().STinfosr->Text(), totals);
  EXPECT_EQ(fnano().STinfosr->Text(), totals);
  EXPECT_EQ(fw::testing::ReadAccessible(*FPR().STinfosr).name, "3" + nnbsp + "000\n3" + nnbsp + "000\n4");

  // Rank, character, code, occurrences (12 characters), percentage and
  // cumulative percentage (11 characters, then the row's blank).
  const std::vector<std::vector<std::string>> rows = {
      {"      1", "e", "    101", "       1" + nnbsp + "234", "   41,133 % ", "   41,133 % "},
      {"      2", "a", "     97", "       1" + nnbsp + "000", "   33,333 %", "   74,467 % "},
      {"      3", " ", "     32", "         765", "   25,500 %", "   99,967 % "},
      {"      4", "z", "    122", "           1", "     ,033 %", "  100,000 % "},
  };
  ASSERT_EQ(FPR().LBcaracteres->ListCount(), int(rows.size()));
  for (int r = 0; r < int(rows.size()); ++r) {
    for (int c = 0; c < 6; ++c) {
      SCOPED_TRACE("row " + std::to_string(r) + ", column " + std::to_string(c));
      EXPECT_EQ(CellHeard(*FPR().LBcaracteres, r, c), rows[std::size_t(r)][std::size_t(c)]);
    }
  }
}

}  // namespace
