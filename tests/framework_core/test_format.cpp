// Number formatting with the program's patterns, independent of the locale:
// written the French way, grouped by thousands with a narrow no-break space
// (U+202F), with a decimal comma.
#include <gtest/gtest.h>

#include <string>

#include "framework/text/Text.h"

namespace {

struct FormatCase {
  double value;
  const char* pattern;
  const char* expected;
};

class FormatTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTable, Formats) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(fw::Format(c.value, c.pattern), c.expected) << c.value << " with " << c.pattern;
}

const FormatCase kFormatCases[] = {
    // Counts: grouping by three whatever the pattern's commas.
    {1234567, "###,####,####", "1\u202F234\u202F567"},
    {0, "###,####,####", "0"},
    {7, "###,####,####", "7"},
    {999, "###,####,####", "999"},
    {1000, "###,####,####", "1\u202F000"},
    {1234567, "###,####,####,###", "1\u202F234\u202F567"},
    {2147483647, "###,####,####,###", "2\u202F147\u202F483\u202F647"},
    {0, "###,###,###,###", "0"},
    {-1234, "###,###,###,###", "-1\u202F234"},
    {4294967296.0, "###,###,###,###", "4\u202F294\u202F967\u202F296"},
    // Numbers longer than the pattern are printed whole.
    {1234567890123.0, "###,####,####", "1\u202F234\u202F567\u202F890\u202F123"},
    {1e20, "###,###,###,###", "100\u202F000\u202F000\u202F000\u202F000\u202F000\u202F000"},
    {123456, "###", "123456"},
    // Percentages.
    {66.66666, "###.000", "66,667"},
    {100, "###.000", "100,000"},
    {100.0 / 3.0, "###.000", "33,333"},
    {0.5, "###.000", ",500"},
    {0, "###.000", ",000"},
    {0.0004, "###.000", ",000"},
    {0.0005, "###.000", ",001"},
    {-0.0004, "###.000", ",000"},
    {-2.5, "###.000", "-2,500"},
    {9.9995, "###.000", "10,000"},
    {999.9996, "###.000", "1000,000"},
    // Round half away from zero.
    {123.5, "###", "124"},
    {-123.5, "###", "-124"},
    {0.5, "###", "1"},
    {-0.5, "###", "-1"},
    {0.4, "###", "0"},
    {2.675, "#.00", "2,68"},
    // Required and optional digits.
    {5, "000", "005"},
    {0.5, "0.000", "0,500"},
    {1.5, "#.0#", "1,5"},
    {1.25, "#.0#", "1,25"},
    {3, "#.##", "3"},
    {0, "#.##", "0"},
    {1234.5, "000,000.00", "001\u202F234,50"},
};

INSTANTIATE_TEST_SUITE_P(Table, FormatTable, ::testing::ValuesIn(kFormatCases));

}  // namespace
