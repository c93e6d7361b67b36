// The beginning of a text as it is appended to the window titles.
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "counting/TitleRule.h"

namespace {

// units is how many elements TitleUnits returns, one per character, where an emoji or U+FFFD
// counts as one.
struct TitleCase {
  const char* name;
  std::string text;
  std::string appended;
  std::size_t units;
};

// Joins the units so a case can be checked against a single UTF-8 string.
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

// At most 10 units are kept, and a 10th unit is kept only when it is a blank. So "abcdefghijk" and
// "abcdefg hij" stop at 9 units, while "abcdefghi " keeps 10. Leading blanks are dropped. Any run
// of blanks, control characters, U+00A0 or U+3000 becomes one space. An invalid byte becomes
// U+FFFD.
INSTANTIATE_TEST_SUITE_P(Cases, TitleRule,
                         ::testing::Values(TitleCase{"ElevenLetters", "abcdefghijk", "abcdefghi", 9},
                                           TitleCase{"NineLettersThenMore", "abcdefghi jklm", "abcdefghi ", 10},
                                           TitleCase{"TenOneLetterWords", "a b c d e f g h i j", "a b c d e ", 10},
                                           TitleCase{"SevenSpaceThree", "abcdefg hij", "abcdefg h", 9},
                                           TitleCase{"TwoLettersAndSpaceAtEnd", "ab ", "ab ", 3},
                                           TitleCase{"LeadingBlanksOfEveryKind", " \t\r\n\u00A0\u3000mot", "mot", 3},
                                           TitleCase{"RunOfBlanksIsOneSpace", "un\r\r\t\u00A0deux", "un deux", 7},
                                           TitleCase{"IdeographicSpaceBetweenWords", "日本\u3000語", "日本 語", 4},
                                           TitleCase{"EmptyText", "", "", 0},
                                           TitleCase{"BlanksOnly", " \t\r\n\u00A0\u3000  ", "", 0},
                                           TitleCase{"ControlCharactersAreBlanks",
                                                     "a\x01\x1F"
                                                     "b",
                                                     "a b", 3},
                                           TitleCase{"EmojiIsOneUnit", "😀😀😀😀😀😀😀😀😀😀", "😀😀😀😀😀😀😀😀😀", 9},
                                           TitleCase{"InvalidByteBecomesReplacement",
                                                     "a\xFF"
                                                     "b",
                                                     "a\uFFFD"
                                                     "b",
                                                     3},
                                           TitleCase{"NoBreakSpaceAfterWordIsOneSpace", "x\u00A0", "x ", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

struct NameCase {
  const char* name;
  std::string title;
  std::string proposed;
};

class ArchiveName : public ::testing::TestWithParam<NameCase> {};

// The name the save dialog proposes is one file name in the folder it shows.
TEST_P(ArchiveName, IsAFileNameMadeFromTheTitle) {
  // The arguments are the title, the name used when nothing is left, and the extension.
  EXPECT_EQ(ProposedArchiveName(GetParam().title, "Sans titre", ".vlk"), GetParam().proposed);
}

// Outer blanks are trimmed. Slashes and control characters, including U+0085, become '-'. Double
// quotes become apostrophes before leading dots, blanks and '~' are stripped, so "\"..\"" keeps
// its dots. The whole name is capped at 255 bytes: 251 + 4. A 2-byte é at byte 251 would make 256,
// so it is dropped. A blank left at the cut is removed too.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArchiveName,
    ::testing::Values(NameCase{"OuterBlanksGo", " Le vieux ", "Le vieux.vlk"},
                      NameCase{"SlashesBecomeDashes", " 12/05/202", "12-05-202.vlk"},
                      NameCase{"NoWayToTheParentFolder", " ../notes ", "-notes.vlk"},
                      NameCase{"NoHiddenFile", " .bashrc m", "bashrc m.vlk"},
                      NameCase{"DotsAndBlanksAtTheStart", " . .\u00A0. x", "x.vlk"},
                      NameCase{"InnerDotsStay", " v1.2 ", "v1.2.vlk"},
                      NameCase{"ControlCharactersBecomeDashes",
                               "a\tb\x7F"
                               "c\u0085d\re",
                               "a-b-c-d-e.vlk"},
                      NameCase{"QuotesBecomeApostrophes", " Il dit \"o", "Il dit 'o.vlk"},
                      NameCase{"QuotedDots", " \"..\"", "'..'.vlk"}, NameCase{"NoHomeFolder", " ~root/x", "root-x.vlk"},
                      NameCase{"InnerTildeStays", " a~b", "a~b.vlk"}, NameCase{"DotsOnly", " ...", "Sans titre.vlk"},
                      NameCase{"SlashOnly", "/", "-.vlk"}, NameCase{"Empty", "", "Sans titre.vlk"},
                      NameCase{"BlanksOnly", " \u3000 ", "Sans titre.vlk"},
                      NameCase{"AddedResultsKeepTheirSeparator", " abc + def", "abc + def.vlk"},
                      NameCase{"LongTitleCutToAFileName", std::string(300, 'a'), std::string(251, 'a') + ".vlk"},
                      NameCase{"CutBetweenCharacters", std::string(250, 'a') + "é", std::string(250, 'a') + ".vlk"},
                      NameCase{"NoBlankLeftAtTheCut", std::string(250, 'a') + " b", std::string(250, 'a') + ".vlk"}),
    [](const auto& info) { return std::string(info.param.name); });

// Blanks are walked with the callback, so 5000 leading spaces give at least 4 checks before "fin".
TEST(TitleRuleYield, LongRunsOfBlanksAreWalkedWithYieldChecks) {
  int checks = 0;
  const std::string text = std::string(5000, ' ') + "fin";
  EXPECT_EQ(Joined(TitleUnits(text, [&] { ++checks; })), "fin");
  EXPECT_GE(checks, 4);
}

}  // namespace
