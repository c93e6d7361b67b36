// The layout of the printed results table: block positions, rows per block,
// page breaks.
#include <gtest/gtest.h>

#include <string>

#include "counting/PrintLayout.h"

namespace {

// kToutes turns on all six columns and kRang only the first. LargeurBloc adds up the widths of the
// columns that are on: the first alone gives 32, the second and fourth give 15 + 47, all six give
// 229, and none gives 0.
constexpr std::array<bool, 6> kToutes{true, true, true, true, true, true};
constexpr std::array<bool, 6> kRang{true, false, false, false, false, false};

TEST(PrintLayout, BlockWidths) {
  EXPECT_EQ(LargeurBloc(kToutes), 229);
  EXPECT_EQ(LargeurBloc(kRang), 32);
  EXPECT_EQ(LargeurBloc({false, true, false, true, false, false}), 15 + 47);
  EXPECT_EQ(LargeurBloc({}), 0);
}

// Each Bloc is written as {page, x0, y0, premiere, lignes}. A page's first block starts at y0 65
// and holds up to 50 rows. Later blocks start at y0 23 and hold up to 53. The next block starts at
// x0 + width + 5, so 254 = 20 + 229 + 5 for a full-width table.
struct LayoutCase {
  const char* what;
  std::int64_t rows;
  std::array<bool, 6> columns;
  std::vector<Bloc> blocks;
};

class PrintLayoutCases : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PrintLayoutCases, BlocksArePlacedAsExpected) {
  const auto& c = GetParam();
  EXPECT_EQ(MiseEnPage(c.rows, LargeurBloc(c.columns)), c.blocks);
}

// Even 0 rows give one empty block. 103 = 50 + 53 fills page one with two full-width blocks. A
// 104th row opens page two at x0 20. For 210 rows, 50 + 53 + 53 + 53 = 209, so a single row goes
// on to page three.
INSTANTIATE_TEST_SUITE_P(
    Tables, PrintLayoutCases,
    ::testing::Values(LayoutCase{"empty", 0, kToutes, {{1, 20, 65, 0, 0}}},
                      LayoutCase{"all_50", 50, kToutes, {{1, 20, 65, 0, 50}}},
                      LayoutCase{"all_103", 103, kToutes, {{1, 20, 65, 0, 50}, {1, 254, 23, 50, 53}}},
                      LayoutCase{
                          "all_104", 104, kToutes, {{1, 20, 65, 0, 50}, {1, 254, 23, 50, 53}, {2, 20, 23, 103, 1}}},
                      LayoutCase{"all_third_page",
                                 210,
                                 kToutes,
                                 {{1, 20, 65, 0, 50},
                                  {1, 254, 23, 50, 53},
                                  {2, 20, 23, 103, 53},
                                  {2, 254, 23, 156, 53},
                                  {3, 20, 23, 209, 1}}}),
    [](const auto& info) { return std::string(info.param.what); });

// 7·50 + 7·53 + 1 = 722 rows in blocks 32 wide, stepping 37. On page one, blocks 0 to 6 start at
// y0 65 with 50 rows and blocks 7 to 13 start at 23 with 53, the last at x0 501. The 722nd row
// goes alone to page two, since a fifteenth block would cross the right edge.
TEST(PrintLayout, RankOnlyFillsFourteenBlocksOnPageOne) {
  const auto blocks = MiseEnPage(7 * 50 + 7 * 53 + 1, 32);
  ASSERT_EQ(blocks.size(), 15u);
  std::int64_t first = 0;
  for (int i = 0; i < 14; ++i) {
    const Bloc& b = blocks[std::size_t(i)];
    EXPECT_EQ(b.page, 1) << i;
    EXPECT_EQ(b.x0, 20 + 37 * i) << i;
    EXPECT_EQ(b.y0, i < 7 ? 65 : 23) << i;
    EXPECT_EQ(b.lignes, i < 7 ? 50 : 53) << i;
    EXPECT_EQ(b.premiere, first) << i;
    first += b.lignes;
  }
  EXPECT_EQ(blocks[13].x0, 501);
  EXPECT_EQ(blocks[14], (Bloc{2, 20, 23, first, 1}));
}

// For every width, including 0, and every row count, each block starts where the previous one
// ended, stays inside kBordDroit and keeps under its height cap. The blocks' rows add up to the
// total.
TEST(PrintLayout, EveryRowIsPrintedOnceWithoutGaps) {
  for (int width : {0, 15, 32, 62, 229}) {
    for (std::int64_t rows : {0, 1, 49, 50, 51, 103, 104, 1000}) {
      std::int64_t next = 0;
      for (const Bloc& b : MiseEnPage(rows, width)) {
        EXPECT_EQ(b.premiere, next);
        EXPECT_LE(b.x0 + width, kBordDroit);
        // A full block of either height ends on the same bottom line.
        ASSERT_TRUE(b.y0 == 65 || b.y0 == 23);
        EXPECT_LE(b.lignes, b.y0 == 65 ? 50 : 53);
        next += b.lignes;
      }
      EXPECT_EQ(next, rows) << width << " " << rows;
    }
  }
}

// fw::Len counts characters, so "abcdefghij" at 5 units each is exactly 50 and is kept. With an
// 11th character the text is cut to 9 and ends with U+2026, which is again 50. When even the
// ellipsis alone is too wide, it is still returned.
TEST(PrintLayout, LongTitlesAreElidedToFit) {
  auto width = [](const fw::String& s) { return double(fw::Len(s)) * 5; };  // 5 units per character
  EXPECT_EQ(Elider("court", 100, width), "court");
  EXPECT_EQ(Elider("abcdefghij", 50, width), "abcdefghij");
  const fw::String elided = Elider("abcdefghijé", 50, width);
  EXPECT_EQ(elided, "abcdefghi\xE2\x80\xA6");
  EXPECT_LE(width(elided), 50);
  EXPECT_EQ(Elider("abc", 2, width), "\xE2\x80\xA6");
}

}  // namespace
