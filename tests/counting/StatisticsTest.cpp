// The statistics step without windows: rows in final order with their cell
// texts, ranks with ties, exclusions, the net total and the totals text.
#include <gtest/gtest.h>

#include <algorithm>

#include "counting/Statistics.h"

namespace {

using Cells = std::vector<fw::String>;

// ttot has one slot for each code from 0 to 65536, and sup holds the codes above that. Run passes
// the include-invisibles flag first, then the include-punctuation flag.
struct Counts {
  std::vector<std::int64_t> ttot = std::vector<std::int64_t>(65537, 0);
  std::map<std::int32_t, std::int64_t> sup;
  std::vector<std::int32_t> punctuation;

  StatisticsResult Run(bool invisibles, bool punct) const {
    return ComputeStatistics({ttot, sup, invisibles, punct, punctuation});
  }
};

std::vector<std::int32_t> CodesOf(const StatisticsResult& r) {
  std::vector<std::int32_t> codes;
  for (const auto& row : r.rows) codes.push_back(row.code);
  return codes;
}

std::vector<fw::String> Column(const StatisticsResult& r, int col) {
  std::vector<fw::String> out;
  for (const auto& row : r.rows) out.push_back(row.cells[std::size_t(col)]);
  return out;
}

// The columns are rank, character, code, count, percentage and running percentage. Numbers are
// right-aligned, and percentages use a decimal comma with three places, e.g. 2/3 gives 66,667.
TEST(Statistics, TwoAAndOneBGiveTwoRowsWithPercentages) {
  Counts c;
  c.ttot['a'] = 2;
  c.ttot['b'] = 1;
  const auto r = c.Run(true, true);
  EXPECT_EQ(r.net, 3);
  ASSERT_EQ(r.rows.size(), 2u);
  EXPECT_EQ(r.rows[0].cells, (Cells{"      1", "a", "     97", "           2", "   66,667 % ", "   66,667 % "}));
  EXPECT_EQ(r.rows[1].cells, (Cells{"      2", "b", "     98", "           1", "   33,333 %", "  100,000 % "}));
}

// Both counts of 3 get rank 2 and the next rank is 4, so ranks skip past ties. Equal counts are
// listed by ascending code.
TEST(Statistics, TiesShareARankAndKeepCodeOrder) {
  Counts c;
  c.ttot['d'] = 1;
  c.ttot['c'] = 3;
  c.ttot['b'] = 3;
  c.ttot['a'] = 5;
  const auto r = c.Run(true, true);
  EXPECT_EQ(CodesOf(r), (std::vector<std::int32_t>{'a', 'b', 'c', 'd'}));
  EXPECT_EQ(Column(r, 0), (std::vector<fw::String>{"      1", "      2", "      2", "      4"}));
  EXPECT_EQ(r.rows.back().cells[5], "  100,000 % ");
}

// With both flags off, é is still listed, because it is neither invisible nor punctuation.
TEST(Statistics, ASingleCharacterIsAHundredPercent) {
  Counts c;
  c.ttot[U'é'] = 7;
  const auto r = c.Run(false, false);
  ASSERT_EQ(r.rows.size(), 1u);
  EXPECT_EQ(r.rows[0].cells, (Cells{"      1", "é", "    233", "           7", "  100,000 % ", "  100,000 % "}));
}

// Code 0 is dropped whatever the invisibles flag says, and it is left out of net as well.
TEST(Statistics, CodeZeroIsNeverListedNorCounted) {
  Counts c;
  c.ttot[0] = 10;
  c.ttot['x'] = 1;
  for (bool inv : {false, true}) {
    const auto r = c.Run(inv, true);
    EXPECT_EQ(r.net, 1);
    EXPECT_EQ(CodesOf(r), (std::vector<std::int32_t>{'x'}));
  }
}

// InvisibleCodes contains 0, so including invisibles lists all the codes but that one. The net is
// 1 + 2 for each code listed.
TEST(Statistics, InvisiblesAreLeftOutUnlessIncluded) {
  Counts c;
  for (std::int32_t code : InvisibleCodes()) c.ttot[std::size_t(code)] = 2;
  c.ttot['z'] = 1;
  const auto out = c.Run(false, true);
  EXPECT_EQ(out.net, 1);
  EXPECT_EQ(CodesOf(out), (std::vector<std::int32_t>{'z'}));
  const auto in = c.Run(true, true);
  const std::size_t listed = InvisibleCodes().size() - 1;  // all but code 0
  EXPECT_EQ(in.net, 1 + 2 * std::int64_t(listed));
  EXPECT_EQ(in.rows.size(), listed + 1);
}

// Space, tab and CR are the only counts, so once invisibles are excluded nothing is left and net
// is 0.
TEST(Statistics, OnlyBlanksLeaveNoRow) {
  Counts c;
  c.ttot[' '] = 4;
  c.ttot['\t'] = 1;
  c.ttot['\r'] = 2;
  const auto r = c.Run(false, false);
  EXPECT_TRUE(r.rows.empty());
  EXPECT_EQ(r.net, 0);
}

// With punctuation excluded, every listed code is removed, from ttot or sup, even when it is
// listed twice. Space is removed even though invisibles are kept. Entries outside the code range
// do no harm. The net is ',' 2 + 'a' 1 = 3. Including punctuation orders the rows by count: 5, 4,
// 3, 2, 1.
TEST(Statistics, PunctuationInForceIsLeftOutOnceEvenWhenListedTwiceOrInvisible) {
  Counts c;
  c.ttot['!'] = 3;
  c.ttot[','] = 2;
  c.ttot[' '] = 5;
  c.ttot['a'] = 1;
  c.sup[0x1F600] = 4;
  c.punctuation = {33, 33, 32, 0x1F600, 0, -5, 0x7FFFFFFF, 0x110000};
  const auto out = c.Run(true, false);
  EXPECT_EQ(CodesOf(out), (std::vector<std::int32_t>{',', 'a'}));
  EXPECT_EQ(out.net, 3);
  const auto in = c.Run(true, true);
  EXPECT_EQ(CodesOf(in), (std::vector<std::int32_t>{' ', 0x1F600, '!', ',', 'a'}));
}

// Slot 65536 is the last in the table, and codes above it come from sup. All counts are 2, so code
// order decides. 1114111 fills the 7-character code column exactly.
TEST(Statistics, CodesAboveTheTableAreListedInCodeOrderAmongTies) {
  Counts c;
  c.ttot[65536] = 2;
  c.sup[0x10FFFF] = 2;
  c.sup[0x1F600] = 2;
  c.ttot['a'] = 2;
  const auto r = c.Run(true, true);
  EXPECT_EQ(CodesOf(r), (std::vector<std::int32_t>{'a', 65536, 0x1F600, 0x10FFFF}));
  EXPECT_EQ(r.rows[2].cells[1], "😀");
  EXPECT_EQ(r.rows[2].cells[2], " 128512");
  EXPECT_EQ(r.rows[3].cells[2], "1114111");
  EXPECT_EQ(r.net, 8);
}

// 1/1000 prints as ",100" with no leading zero.
TEST(Statistics, PercentagesBelowOnePercent) {
  Counts c;
  c.ttot['a'] = 999;
  c.ttot['b'] = 1;
  const auto r = c.Run(true, true);
  EXPECT_EQ(r.rows[1].cells[4], "     ,100 %");
  EXPECT_EQ(r.rows[0].cells[4], "   99,900 % ");
}

// Counts are grouped with U+202F. Once any count reaches a billion, every count is padded to the
// 13 characters of "1 000 000 000". Equal widths keep the descending text order in line with the
// numbers.
TEST(Statistics, LargeCountsKeepOneWidthSoTheTextSortStaysRight) {
  Counts c;
  c.ttot['a'] = 1'000'000'000;
  c.ttot['b'] = 999'999'999;
  c.ttot['c'] = 12'345'678;
  c.ttot['d'] = 5;
  const auto r = c.Run(true, true);
  const auto occ = Column(r, 3);
  EXPECT_EQ(occ, (std::vector<fw::String>{"1\u202F000\u202F000\u202F000", "  999\u202F999\u202F999",
                                          "   12\u202F345\u202F678", "            5"}));
  EXPECT_TRUE(std::is_sorted(occ.rbegin(), occ.rend()));
}

// All counts are under a billion, so each is padded to 12 characters. Rows follow the counts: 999
// 999 999, 100 000 000, 99 000 000, 10 000 000.
TEST(Statistics, CountsBelowABillionSortAsTwelveCharacterTexts) {
  Counts c;
  c.ttot['a'] = 99'000'000;
  c.ttot['b'] = 100'000'000;
  c.ttot['c'] = 999'999'999;
  c.ttot['d'] = 10'000'000;
  const auto r = c.Run(true, true);
  const auto occ = Column(r, 3);
  for (const auto& o : occ) EXPECT_EQ(fw::Len(o), 12);
  EXPECT_TRUE(std::is_sorted(occ.rbegin(), occ.rend()));
  EXPECT_EQ(CodesOf(r), (std::vector<std::int32_t>{'c', 'b', 'a', 'd'}));
}

// Each code gets a count of code % 1000 + 1. Code 0 is dropped, leaving 65536 rows. The second
// argument is called over and over while the rows are built.
TEST(Statistics, EveryCodeOfTheTablePresent) {
  Counts c;
  for (std::size_t code = 0; code < c.ttot.size(); ++code) c.ttot[code] = std::int64_t(code % 1000) + 1;
  int yields = 0;
  const auto r = ComputeStatistics({c.ttot, c.sup, true, true, c.punctuation}, [&] { ++yields; });
  EXPECT_EQ(r.rows.size(), 65536u);
  EXPECT_GT(yields, 100);
  EXPECT_EQ(r.rows.back().cells[5], "  100,000 % ");
  EXPECT_TRUE(std::is_sorted(r.rows.begin(), r.rows.end(), [](const auto& a, const auto& b) {
    return a.count != b.count ? a.count > b.count : a.code < b.code;
  }));
}

// Running twice on the same counts must give the same cells, including the tie between 'q' and
// 'r'.
TEST(Statistics, RerunWithTheSameCountsIsIdentical) {
  Counts c;
  c.ttot['q'] = 4;
  c.ttot['r'] = 4;
  c.ttot[','] = 1;
  c.punctuation = {','};
  const auto a = c.Run(false, false);
  const auto b = c.Run(false, false);
  ASSERT_EQ(a.rows.size(), b.rows.size());
  for (std::size_t i = 0; i < a.rows.size(); ++i) EXPECT_EQ(a.rows[i].cells, b.rows[i].cells);
}

// TotalsText joins raw, net and distinct with CR, each grouped by U+202F. Short captions start at
// exactly 1 000 000 000.
TEST(Totals, TextAndCaptionThreshold) {
  EXPECT_EQ(TotalsText(1234567, 1000, 12), "1\u202F234\u202F567\r1\u202F000\r12");
  EXPECT_FALSE(UsesShortCaptions(999'999'999));
  EXPECT_TRUE(UsesShortCaptions(1'000'000'000));
}

}  // namespace
