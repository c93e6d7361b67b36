// Character-based text functions on non-ASCII text, number conversion,
// case-insensitive comparison. The speed of Len is checked in
// test_text_speed.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "framework/text/Text.h"

namespace {

// "a", "é", "中", "😀", "b": 1, 2, 3, 4 and 1 bytes.
const std::string kMixed =
    "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80"
    "b";
// The three multi-byte characters of kMixed, by themselves, so that expected cuts can be built
// from whole characters.
const std::string kE = "\xC3\xA9";
const std::string kZhong = "\xE4\xB8\xAD";
const std::string kEmoji = "\xF0\x9F\x98\x80";

// Len counts characters, not bytes: kMixed is 11 bytes but 5 characters, and two emoji of 4 bytes
// each count as 2.
TEST(TextFunctions, LenCountsCodePoints) {
  EXPECT_EQ(fw::Len(""), 0);
  EXPECT_EQ(fw::Len(kMixed), 5);
  EXPECT_EQ(fw::Len(kEmoji + kEmoji), 2);
}

// Start counts characters from 1; a negative length, as in {4, -1} and {1, -1}, runs to the end of
// the text.
struct MidCase {
  std::int64_t start;
  std::int64_t length;
  std::string expected;
};

// Out-of-range arguments are clamped, not refused: start 0 with length 2 still gives "a" and "é";
// start -3 gives "a"; {5, 10} is cut to the last character "b"; start 6, one past the end, gives
// nothing.
TEST(TextFunctions, MidCutsByCharacters) {
  const MidCase cases[] = {
      {1, 1, "a"},           {2, 1, kE},   {2, 2, kE + kZhong}, {4, 1, kEmoji},
      {4, -1, kEmoji + "b"}, {5, 10, "b"}, {6, 1, ""},          {1, 0, ""},
      {0, 2, "a" + kE},      {-3, 1, "a"}, {1, -1, kMixed},     {3, 99, kZhong + kEmoji + "b"},
  };
  for (const MidCase& c : cases) {
    EXPECT_EQ(fw::Mid(kMixed, c.start, c.length), c.expected) << "start " << c.start << " length " << c.length;
  }
}

// A count of zero or below gives an empty text, and a count past the length gives the whole text;
// Right counts from the end, so 2 gives the emoji and "b".
TEST(TextFunctions, LeftAndRight) {
  EXPECT_EQ(fw::Left(kMixed, 0), "");
  EXPECT_EQ(fw::Left(kMixed, -1), "");
  EXPECT_EQ(fw::Left(kMixed, 3), "a" + kE + kZhong);
  EXPECT_EQ(fw::Left(kMixed, 99), kMixed);
  EXPECT_EQ(fw::Right(kMixed, 0), "");
  EXPECT_EQ(fw::Right(kMixed, -2), "");
  EXPECT_EQ(fw::Right(kMixed, 2), kEmoji + "b");
  EXPECT_EQ(fw::Right(kMixed, 4), kE + kZhong + kEmoji + "b");
  EXPECT_EQ(fw::Right(kMixed, 99), kMixed);
  // Long ASCII runs on both sides of the multi-byte characters.
  const std::string longText = std::string(100, 'x') + kMixed + std::string(100, 'y');
  // longText has 205 characters, 100 + 5 + 100; the last 102 are the emoji, "b" and the 100 "y",
  // so the cut falls on a 4-byte character, not inside it.
  EXPECT_EQ(fw::Right(longText, 102), kEmoji + "b" + std::string(100, 'y'));
  EXPECT_EQ(fw::Right(longText, 104), kE + kZhong + kEmoji + "b" + std::string(100, 'y'));
  EXPECT_EQ(fw::Left(longText, 103), std::string(100, 'x') + "a" + kE + kZhong);
}

// The 8 characters split into chunks at starts 1 and 5: "a é 中 😀", then "b c d 中". Each chunk is
// then peeled one character at a time, with Left 1 and Right of the rest, until it is empty. A
// rebuilt text equal to the input shows that no cut splits a character.
TEST(TextFunctions, TheChunkCutsOfTheCountKeepEveryCharacter) {
  // Taking a text apart four characters at a time from the left, as the count does.
  const std::string text = kMixed + "cd" + kZhong;  // 8 characters
  std::string rebuilt;
  for (std::int64_t start = 1; start <= fw::Len(text); start += 4) {
    std::string chunk = fw::Mid(text, start, 4);
    for (std::int64_t i = 0, n = fw::Len(chunk); i < n; ++i) {
      rebuilt += fw::Left(chunk, 1);
      chunk = fw::Right(chunk, n - i - 1);
    }
    EXPECT_EQ(chunk, "");
  }
  EXPECT_EQ(rebuilt, text);
}

// Asc decodes only the first character: an empty text and a leading NUL both give 0, and a stray
// byte 0x80 gives U+FFFD.
TEST(TextFunctions, AscGivesTheFirstCode) {
  EXPECT_EQ(fw::Asc(""), 0);
  EXPECT_EQ(fw::Asc("A"), 65);
  EXPECT_EQ(fw::Asc("AB"), 65);
  EXPECT_EQ(fw::Asc(kE), 0xE9);
  EXPECT_EQ(fw::Asc(kZhong), 0x4E2D);
  EXPECT_EQ(fw::Asc(kEmoji), 0x1F600);
  EXPECT_EQ(fw::Asc("\x80"), 0xFFFD);
  EXPECT_EQ(fw::Asc(std::string("\0x", 2)), 0);
}

// Surrogates, codes past 0x10FFFF and negative codes all give the UTF-8 bytes of U+FFFD. The round
// trip covers each boundary between 1-, 2-, 3- and 4-byte encodings.
TEST(TextFunctions, ChrBuildsOneCharacter) {
  EXPECT_EQ(fw::Chr(65), "A");
  EXPECT_EQ(fw::Chr(0xE9), kE);
  EXPECT_EQ(fw::Chr(0x4E2D), kZhong);
  EXPECT_EQ(fw::Chr(0x1F600), kEmoji);
  EXPECT_EQ(fw::Chr(0), std::string(1, '\0'));
  for (std::int32_t bad : {0xD800, 0xDFFF, 0x110000, -1, std::numeric_limits<std::int32_t>::min()}) {
    EXPECT_EQ(fw::Chr(bad), "\xEF\xBF\xBD") << bad;
  }
  for (std::int32_t code : {1, 127, 128, 2047, 2048, 65535, 65536, 0x10FFFF}) {
    EXPECT_EQ(fw::Asc(fw::Chr(code)), code);
  }
}

// The int64 minimum is included, since its magnitude does not fit in a positive int64.
TEST(TextFunctions, StrIsPlainDecimal) {
  EXPECT_EQ(fw::Str(0), "0");
  EXPECT_EQ(fw::Str(65), "65");
  EXPECT_EQ(fw::Str(-1234567), "-1234567");
  EXPECT_EQ(fw::Str(std::numeric_limits<std::int64_t>::max()), "9223372036854775807");
  EXPECT_EQ(fw::Str(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

// Leading blanks are skipped and reading stops at the first byte that cannot continue a number. So
// "1,5" gives 1, an unfinished exponent such as "1e+" is dropped, and "0x10" stops at the x.
// Overflow gives HUGE_VAL, underflow 0.
TEST(TextFunctions, ValReadsTheLeadingNumber) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"65", 65},          {"   65", 65},    {"\t 7", 7},         {"abc", 0},    {"", 0},   {"   ", 0},
      {"12abc", 12},       {"  -3.5", -3.5}, {"+4", 4},           {".5", 0.5},   {"5.", 5}, {"1,5", 1},
      {"1e3", 1000},       {"2E-2", 0.02},   {"1e", 1},           {"1e+", 1},    {"-", 0},  {"-.", 0},
      {"  65536 ", 65536}, {"0x10", 0},      {"1e999", HUGE_VAL}, {"1e-999", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(fw::Val(c.text), c.value) << '"' << c.text << '"';
}

// Case pairs are matched one character for one, in Latin, Polish, Greek and Cyrillic, and the
// micro sign matches capital mu. "ß" does not expand to "SS". Malformed bytes match only the same
// bytes, not U+FFFD.
TEST(TextFunctions, TextEqualsIgnoresCase) {
  const struct {
    std::string a, b;
    bool equal;
  } cases[] = {
      {"", "", true},
      {"abc", "ABC", true},
      {"abc", "abd", false},
      {"abc", "ab", false},
      {"Liste 1", "liste 1", true},
      {"\xC3\x89"
       "cole",
       "\xC3\xA9"
       "COLE",
       true},                          // École / éCOLE
      {"\xC5\xB8", "\xC3\xBF", true},  // Ÿ / ÿ
      {"\xC5\x81\xC3\xB3"
       "d\xC5\xBA",
       "\xC5\x82\xC3\x93"
       "D\xC5\xB9",
       true},                                                          // Łódź / łÓDŹ
      {"\xCE\xA9\xCE\xBC\xCE\xAD", "\xCF\x89\xCE\x9C\xCE\x88", true},  // Ωμέ / ωΜΈ
      {"\xD0\x9F\xD1\x80\xD0\xB8", "\xD0\xBF\xD0\xA0\xD0\x98", true},  // При / пРИ
      {"\xC2\xB5", "\xCE\x9C", true},                                  // micro sign / capital mu
      {"stra\xC3\x9F"
       "e",
       "STRASSE", false},               // no full folding
      {"\xC3\x97", "\xC3\xB7", false},  // × and ÷ are not a case pair
      {"\xE4\xB8\xAD", "\xE4\xB8\xAD", true},
      {"\x80", "\x81", false},  // malformed bytes match only themselves
      {"a\x80", "A\x80", true},
      {"\xEF\xBF\xBD", "\x80", false},
      {"\xC3", "\xC3\xA9", false},
  };
  // Each pair is checked both ways round, so the comparison must be symmetric.
  for (const auto& c : cases) {
    EXPECT_EQ(fw::TextEquals(c.a, c.b), c.equal) << c.a << " / " << c.b;
    EXPECT_EQ(fw::TextEquals(c.b, c.a), c.equal) << c.b << " / " << c.a;
  }
}

// The extension check of file names: the last characters, compared as
// TextEquals compares.
TEST(TextFunctions, EndsWithIgnoringCaseComparesTheLastCharacters) {
  // The ending is matched over its last characters, not its bytes: "É" (2 bytes) folds to "é". A
  // malformed byte before the ending does not affect the match.
  const struct {
    std::string text, ending;
    bool ends;
  } cases[] = {
      {"r\xC3\xA9sultats.VLK", ".vlk", true},
      {"R\xC3\x89SULTATS.vlk", "\xC3\xA9sultats.VLK", true},  // a folded accented letter
      {".vlk", ".vlk", true},
      {"vlk", ".vlk", false},  // shorter than the ending
      {"r\xC3\xA9sultats.vlk.txt", ".vlk", false},
      {"a.vl\xC3\xA9", ".vle", false},  // no accent folding
      {"\xFF.vlk", ".vlk", true},       // malformed bytes before it
  };
  for (const auto& c : cases) EXPECT_EQ(fw::EndsWithIgnoringCase(c.text, c.ending), c.ends) << c.text;
}

// A CR LF pair becomes a single LF, a lone CR becomes LF, and an LF already there is kept.
TEST(TextFunctions, CrToLf) {
  EXPECT_EQ(fw::CrToLf("a\rb"), "a\nb");
  EXPECT_EQ(fw::CrToLf("a\r\nb"), "a\nb");
  EXPECT_EQ(fw::CrToLf("a\r\r"), "a\n\n");
  EXPECT_EQ(fw::CrToLf("a\nb"), "a\nb");
  EXPECT_EQ(fw::CrToLf(""), "");
}

}  // namespace
