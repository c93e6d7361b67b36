// The beginning of a text as it is appended to the window titles.
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "counting/TitleRule.h"

namespace {

struct TitleCase {
  const char* name;
  std::string text;
  std::string appended;
  std::size_t units;
};

std::string Joined(const std::vector<fw::String>& units) {
  return std::accumulate(units.begin(), units.end(), std::string());
}

class TitleRule : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleRule, AppendsTheExpectedUnits) {
  const TitleCase& c = GetParam();
  const auto units = TitleUnits(c.text);
  EXPECT_EQ(Joined(units), c.appended);
  EXPECT_EQ(units.size(), c.units);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TitleRule,
    ::testing::Values(
        TitleCase{"ElevenLetters", "abcdefghijk", "abcdefghi", 9},
        TitleCase{"NineLettersThenMore", "abcdefghi jklm", "abcdefghi ", 10},
        TitleCase{"TenOneLetterWords", "a b c d e f g h i j", "a b c d e ", 10},
        TitleCase{"SevenSpaceThree", "abcdefg hij", "abcdefg h", 9},
        TitleCase{"TwoLettersAndSpaceAtEnd", "ab ", "ab ", 3},
        TitleCase{"LeadingBlanksOfEveryKind", " \t\r\n\u00A0\u3000mot", "mot", 3},
        TitleCase{"RunOfBlanksIsOneSpace", "un\r\r\t\u00A0deux", "un deux", 7},
        TitleCase{"IdeographicSpaceBetweenWords", "日本\u3000語", "日本 語", 4},
        TitleCase{"EmptyText", "", "", 0},
        TitleCase{"BlanksOnly", " \t\r\n\u00A0\u3000  ", "", 0},
        TitleCase{"ControlCharactersAreBlanks", "a\x01\x1F" "b", "a b", 3},
        TitleCase{"EmojiIsOneUnit", "😀😀😀😀😀😀😀😀😀😀", "😀😀😀😀😀😀😀😀😀", 9},
        TitleCase{"InvalidByteBecomesReplacement", "a\xFF" "b", "a\uFFFD" "b", 3},
        TitleCase{"NoBreakSpaceAfterWordIsOneSpace", "x\u00A0", "x ", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TitleRuleYield, LongRunsOfBlanksAreWalkedWithYieldChecks) {
  int checks = 0;
  const std::string text = std::string(5000, ' ') + "fin";
  EXPECT_EQ(Joined(TitleUnits(text, [&] { ++checks; })), "fin");
  EXPECT_GE(checks, 4);
}

}  // namespace
