// Every row of the results table is chosen alike, by a click on its cell and
// by the arrow keys: the row is selected and the search fields show its
// character and code. The row of U+FEFF (the byte-order mark, which a UTF-8
// conversion may drop from the start of a text) is one of them.
#include <gtest/gtest.h>

#include <string>

#include "core/t.h"
#include "framework/run/Application.h"
#include "framework/controls/Controls.h"
#include "mainwindow/FPR.h"
#include "../support/UserKeys.h"

namespace {

constexpr int kBom = 0xFEFF;

struct RowText {
  const char* name;
  const char* text;  // counted; U+FEFF ranks first
};

void PrintTo(const RowText& r, std::ostream* os) { *os << r.name; }

class ResultsRows : public ::testing::TestWithParam<RowText> {
 protected:
  void SetUp() override {
    FPRWindow& w = FPR();
    fw::DragItem item;
    item.TextAvailable = true;
    item.Text = GetParam().text;
    ASSERT_TRUE(w.Canvas5->Drop(item));
    ASSERT_TRUE(fw::ProcessEventsUntil([&] { return !w.t1->Running(); }, 60000));
    ASSERT_TRUE(userkeys::ShowActive(w));
    bom_ = w.LBcaracteres->RowWithTag(kBom);
    ASSERT_GE(bom_, 0) << "U+FEFF is listed";
  }

  // The row is selected and the fields show the row's code and character.
  static void ExpectChosen(int row) {
    FPRWindow& w = FPR();
    const auto code = std::int32_t(w.LBcaracteres->RowTag(row));
    EXPECT_EQ(w.LBcaracteres->ListIndex(), row);
    EXPECT_EQ(w.TextField3->Text(), fw::Str(code));
    EXPECT_EQ(fw::Len(w.textfield2->Text()), 1);
    EXPECT_EQ(fw::Asc(w.textfield2->Text()), code);
    EXPECT_EQ(w.STintrouvable->Text(), "");
  }

  int bom_ = -1;
};

TEST_P(ResultsRows, EveryRowIsChosenByAClick) {
  FPRWindow& w = FPR();
  for (int row = 0; row < w.LBcaracteres->ListCount(); ++row) {
    SCOPED_TRACE(row);
    userkeys::ClickCell(*w.LBcaracteres, row, 1);
    ExpectChosen(row);
  }
}

TEST_P(ResultsRows, TheArrowKeysWalkEveryRow) {
  FPRWindow& w = FPR();
  userkeys::ClickCell(*w.LBcaracteres, 0, 1);
  ExpectChosen(0);
  for (int row = 1; row < w.LBcaracteres->ListCount(); ++row) {
    SCOPED_TRACE(row);
    userkeys::Press("Down");
    ExpectChosen(row);
  }
  for (int row = w.LBcaracteres->ListCount() - 2; row >= 0; --row) {
    SCOPED_TRACE(row);
    userkeys::Press("Up");
    ExpectChosen(row);
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, ResultsRows,
                         ::testing::Values(RowText{"MarkFirst", "\uFEFF\uFEFF\uFEFFab\uFEFFa"},
                                           RowText{"MarkAmongOthers", "xx\uFEFF\uFEFF\uFEFFy\u00A0z"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
