// Every digit of a count shows in the results table, whatever its size: a
// count of billions is drawn whole in the occurrences column, not cut short
// with an ellipsis.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/t.h"
#include "framework/run/Application.h"
#include "framework/controls/Controls.h"
#include "mainwindow/FPR.h"
#include "../support/UserKeys.h"

namespace {

// Keeps only ASCII digits, so separators drop out before comparing: "1 234" gives "1234".
std::string Digits(const std::string& s) {
  std::string digits;
  for (const char c : s)
    if (c >= '0' && c <= '9') digits += c;
  return digits;
}

struct CountCase {
  const char* name;
  // 64-bit, so counts past 2'147'483'647, the largest 32-bit signed value, fit.
  std::int64_t count;  // of the letter a, beside one b
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class CountsShown : public ::testing::TestWithParam<CountCase> {
 protected:
  // Clears the counters and redraws with zero totals, so the next test does not meet these large
  // counts.
  void TearDown() override {
    FPRWindow& w = FPR();
    w.t1->ClearCounters();
    w.t1->stat_aff(0, 0, false);
  }
};

TEST_P(CountsShown, EveryDigitShowsInItsColumn) {
  FPRWindow& w = FPR();
  w.t1->ClearCounters();
  // Two characters counted, so the table has two rows; the total passed to stat_aff is count + 1,
  // e.g. 1'234 a's and one b give 1'235.
  w.t1->ttot['a'] = GetParam().count;
  w.t1->ttot['b'] = 1;
  w.t1->stat_aff(0, GetParam().count + 1, true);
  ASSERT_TRUE(userkeys::ShowActive(w));
  fw::ListBox& table = *w.LBcaracteres;
  ASSERT_EQ(table.ListCount(), 2);
  // Row 0, column 3 holds the a's occurrences: for Thousands it must read "1234" once its digits
  // are kept.
  EXPECT_EQ(Digits(table.Cell(0, 3)), std::to_string(GetParam().count));
  for (int row = 0; row < table.ListCount(); ++row) {
    for (int column = 0; column < table.ColumnCount(); ++column) {
      SCOPED_TRACE("row " + std::to_string(row) + ", column " + std::to_string(column));
      const std::string shown = table.ShownCellText(row, column);
      // Compares the drawn text with the cell's full text, so a count drawn short loses digits and
      // fails here.
      EXPECT_EQ(Digits(shown), Digits(table.Cell(row, column))) << "shown: \"" << shown << "\"";
      EXPECT_EQ(shown.find("\xE2\x80\xA6"), std::string::npos) << "shown: \"" << shown << "\"";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Counts, CountsShown,
                         ::testing::Values(CountCase{"Thousands", 1'234}, CountCase{"Millions", 12'345'678},
                                           CountCase{"ABillionAndAHalf", 1'500'000'000},
                                           CountCase{"TwoBillionsAndMore", 2'147'483'647},
                                           CountCase{"HundredsOfBillions", 999'999'999'999}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
