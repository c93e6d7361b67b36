// The list box's logic that needs no widget: column widths, headings, the
// text sort and scroll clamping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>

#include "framework/listbox/ListBoxLogic.h"

namespace fw::detail {
namespace {

struct WidthsCase {
  const char* text;
  std::vector<int> parsed;
};

// Readable test names (the parameter is printed into them).
void PrintTo(const WidthsCase& c, std::ostream* os) { *os << "text \"" << c.text << '"'; }

class ParseColumnWidthsTest : public ::testing::TestWithParam<WidthsCase> {};

TEST_P(ParseColumnWidthsTest, Parses) { EXPECT_EQ(ParseColumnWidths(GetParam().text), GetParam().parsed); }

INSTANTIATE_TEST_SUITE_P(Cases, ParseColumnWidthsTest,
                         ::testing::Values(WidthsCase{"50,25,50,80,70", {50, 25, 50, 80, 70}},
                                           WidthsCase{"92 92", {92, 92}}, WidthsCase{"  92   92 ", {92, 92}},
                                           WidthsCase{"50, 25 ,70", {50, 25, 70}}, WidthsCase{"", {}},
                                           WidthsCase{"50,,70", {50, -1, 70}}, WidthsCase{"50,x,70", {50, -1, 70}},
                                           WidthsCase{"-5,10", {-1, 10}}, WidthsCase{"99999999999", {-1}}));

struct ComputeCase {
  std::vector<int> given;
  int count;
  int total;
  std::vector<int> widths;
};

void PrintTo(const ComputeCase& c, std::ostream* os) {
  *os << c.count << " columns in " << c.total << " px given";
  for (int w : c.given) *os << ' ' << w;
}

class ComputeColumnWidthsTest : public ::testing::TestWithParam<ComputeCase> {};

TEST_P(ComputeColumnWidthsTest, LastColumnTakesTheRest) {
  const auto& c = GetParam();
  EXPECT_EQ(ComputeColumnWidths(c.given, c.count, c.total), c.widths);
}

INSTANTIATE_TEST_SUITE_P(Cases, ComputeColumnWidthsTest,
                         ::testing::Values(
                             // The results table: five widths, the sixth takes the rest.
                             ComputeCase{{50, 25, 50, 80, 70}, 6, 340, {50, 25, 50, 80, 70, 65}},
                             // A width given for the last column does not keep it from filling.
                             ComputeCase{{92, 92}, 2, 181, {92, 89}},
                             // Columns without a width share the rest with the last one.
                             ComputeCase{{}, 3, 100, {33, 33, 34}}, ComputeCase{{40, -1}, 3, 100, {40, 30, 30}},
                             // Not enough room: the last column shrinks to nothing, never below.
                             ComputeCase{{300, 300}, 3, 400, {300, 300, 0}}, ComputeCase{{50}, 1, 120, {120}},
                             ComputeCase{{50}, 0, 120, {}}));

TEST(SplitHeadings, SplitsOnTabsKeepingBlanks) {
  EXPECT_EQ(SplitHeadings("Rang\tC.\tASCII \tOccurrences\t%      \t%  cumulé"),
            (std::vector<String>{"Rang", "C.", "ASCII ", "Occurrences", "%      ", "%  cumulé"}));
  EXPECT_EQ(SplitHeadings("C.\tASCII\r"), (std::vector<String>{"C.", "ASCII"}));
  EXPECT_EQ(SplitHeadings("a\t\tc"), (std::vector<String>{"a", "", "c"}));
  EXPECT_EQ(SplitHeadings(""), (std::vector<String>{""}));
}

ListRows Rows(std::initializer_list<std::pair<const char*, const char*>> cells) {
  ListRows rows;
  for (const auto& [key, tag] : cells) rows.push_back({key, tag});
  return rows;
}

std::vector<String> Column(const ListRows& rows, const std::vector<int>& order, int column) {
  std::vector<String> out;
  for (int r : order) out.push_back(rows[std::size_t(r)][std::size_t(column)]);
  return out;
}

TEST(SortedRowOrder, PaddedNumbersSortByValueAndTiesKeepTheirOrder) {
  // Occurrence texts padded to one width, as the results table writes them.
  const ListRows rows = Rows({{"          5", "a"},
                              {"    123\u202F456", "b"},
                              {"          5", "c"},
                              {"         42", "d"},
                              {"  1\u202F000\u202F000", "e"},
                              {"         42", "f"}});
  EXPECT_EQ(Column(rows, SortedRowOrder(rows, 0, true), 1), (std::vector<String>{"e", "b", "d", "f", "a", "c"}));
  EXPECT_EQ(Column(rows, SortedRowOrder(rows, 0, false), 1), (std::vector<String>{"a", "c", "d", "f", "b", "e"}));
}

TEST(SortedRowOrder, ComparesCodePointsNotLocale) {
  // Byte order of UTF-8 is code point order: capitals before small letters,
  // accented letters after z, characters past U+FFFF last.
  const ListRows rows = Rows(
      {{"é", "1"}, {"z", "2"}, {"A", "3"}, {"a", "4"}, {"\xF0\x9F\x98\x80", "5"}, {"", "6"}, {"\xEF\xBF\xBD", "7"}});
  EXPECT_EQ(Column(rows, SortedRowOrder(rows, 0, false), 1), (std::vector<String>{"6", "3", "4", "2", "1", "7", "5"}));
}

TEST(SortedRowOrder, AgreesWithTextComparisonOnLongAndSharedPrefixes) {
  // Texts longer than 16 bytes, texts that are prefixes of others, zero bytes
  // and bytes above 0x7F, many of them equal: the order is that of a stable
  // sort with std::string's comparison.
  std::uint32_t seed = 12345;
  auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
  const char alphabet[] = {'\0', ' ', 'a', 'b', '\xC3', '\xFF'};
  ListRows rows;
  for (int i = 0; i < 2000; ++i) {
    String s(next() % 3 == 0 ? 0 : 16, 'p');  // most share a 16-byte prefix
    for (std::uint32_t n = next() % 24; n > 0; --n) s.push_back(alphabet[next() % 6]);
    if (next() % 4 == 0) s = s.substr(0, next() % (s.size() + 1));
    rows.push_back({s, Str(i)});
  }
  for (const bool descending : {false, true}) {
    std::vector<int> expected(rows.size());
    for (std::size_t i = 0; i < expected.size(); ++i) expected[i] = int(i);
    std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
      return descending ? rows[std::size_t(b)][0] < rows[std::size_t(a)][0]
                        : rows[std::size_t(a)][0] < rows[std::size_t(b)][0];
    });
    EXPECT_EQ(SortedRowOrder(rows, 0, descending), expected) << (descending ? "descending" : "ascending");
  }
}

TEST(SortedRowOrder, MissingCellsSortAsEmpty) {
  ListRows rows = {{"b", "x"}, {"a"}, {"c", "a"}};
  EXPECT_EQ(SortedRowOrder(rows, 1, false), (std::vector<int>{1, 2, 0}));
}

TEST(ClampScrollPosition, KeepsTheViewFilled) {
  struct Case {
    long long wanted;
    int rows, visible, expected;
  } cases[] = {
      {-8, 100, 24, 0},   // before the first row
      {29, 100, 24, 29},  // in range
      {76, 100, 24, 76},  // the last full page
      {90, 100, 24, 76},  // past it
      {1LL << 40, 100, 24, 76},
      {5, 10, 24, 0},  // fewer rows than fit
      {3, 0, 24, 0},   // empty
      {3, 10, 0, 3},   // a view without room still shows one row
  };
  for (const auto& c : cases)
    EXPECT_EQ(ClampScrollPosition(c.wanted, c.rows, c.visible), c.expected)
        << c.wanted << " of " << c.rows << " rows, " << c.visible << " visible";
}

}  // namespace
}  // namespace fw::detail
