// Left padding of numeric cell texts, and the built-in punctuation set.
#include <gtest/gtest.h>

#include <algorithm>

#include "counting/Ponct.h"
#include "counting/Pouralpha.h"

namespace {

// Spaces are added on the left until the text is width characters long. A text already as long or
// longer, or a width of 0, is returned unchanged; "65" at width 7, for example, gets five spaces.
TEST(Pouralpha, PadsOnTheLeftToTheWidth) {
  struct Case {
    fw::String text;
    int width;
    fw::String expected;
  };
  const Case cases[] = {
      {"", 7, "       "},
      {"65", 7, "     65"},
      {"12345", 7, "  12345"},
      {"1234567", 7, "1234567"},
      {"12345678", 7, "12345678"},  // longer than the width: unchanged
      {"1\u202F000\u202F000\u202F000", 12, "1\u202F000\u202F000\u202F000"},
      {"999\u202F999\u202F999", 12, " 999\u202F999\u202F999"},  // U+202F: one character, three bytes
      {"é", 3, "  é"},                                          // width counts characters, not bytes
      {"66,667 %", 11, "   66,667 %"},
      {"x", 0, "x"},
  };
  for (const Case& c : cases) EXPECT_EQ(pouralpha(c.text, c.width), c.expected) << c.text;
}

// For every width from 0 to 15 and every text that fits, the padded result is exactly width
// characters long.
TEST(Pouralpha, ResultIsExactlyAsWideAsTheWidthWhenTheTextFits) {
  for (int width = 0; width <= 15; ++width)
    for (int len = 0; len <= width; ++len)
      EXPECT_EQ(fw::Len(pouralpha(fw::String(std::size_t(len), '9'), width)), width);
}

// std::is_sorted together with no equal neighbours proves the 69 codes are strictly ascending,
// from 33 up to 65374.
TEST(Ponct, HoldsTheSixtyNineCodesInAscendingOrder) {
  const auto codes = BuiltInPunctuation();
  ASSERT_EQ(codes.size(), 69u);
  EXPECT_EQ(codes.front(), 33);
  EXPECT_EQ(codes.back(), 65374);
  EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
  EXPECT_EQ(std::adjacent_find(codes.begin(), codes.end()), codes.end());
  for (int c : {0x2019, 0x00AB, 0x00BB, 0x2026, 0x3002, 0xFF5E})
    EXPECT_NE(std::find(codes.begin(), codes.end(), c), codes.end()) << c;
}

}  // namespace
