// The count of a text: every character once, in text order, whatever its
// encoding; a progress step before each block of 1,024 characters; the text
// of a character recorded exactly for the stretches of 16,384- and
// 1,024-character blocks.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "counting/CountText.h"
#include "framework/text/Utf8.h"
#include "framework/text/Text.h"

namespace {

// The occurrences alone, as a plain pass gives them.
struct Occurrences {
  std::vector<std::int64_t> ttot = std::vector<std::int64_t>(kTableSize, 0);
  std::map<std::int32_t, std::int64_t> ttotsup;
};

struct Tables : Occurrences {
  std::vector<fw::String> s = std::vector<fw::String>(kTableSize);
  std::map<std::int32_t, fw::String> ssup;
  CountTables Refs() { return {ttot, ttotsup, s, ssup}; }
};

// Counts with the layer's own decoder, one character at a time. Without
// the recorded texts: a table of them is 65,537 strings to build.
Occurrences PlainPass(const std::string& text) {
  Occurrences t;
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    char32_t cp;
    p += fw::DecodeUtf8(p, end, cp);
    if (cp < char32_t(kTableSize))
      t.ttot[cp]++;
    else
      t.ttotsup[std::int32_t(cp)]++;
  }
  return t;
}

// A plain loop: the test code is built unoptimised, where std::accumulate
// calls a function for each step of its iterator.
std::int64_t Sum(const std::vector<std::int64_t>& counts) {
  const std::int64_t* p = counts.data();
  std::int64_t sum = 0;
  for (std::size_t i = 0, n = counts.size(); i < n; ++i) sum += p[i];
  return sum;
}

std::vector<char32_t> Codes(const std::string& text) {
  std::vector<char32_t> codes;
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    char32_t cp;
    p += fw::DecodeUtf8(p, end, cp);
    codes.push_back(cp);
  }
  return codes;
}

std::string Utf8(char32_t cp) {
  std::string s;
  fw::AppendUtf8(s, cp);
  return s;
}

// The i-th scalar value from U+0100 up, surrogates left out: every position of
// a text built from them holds a character of its own, partly above 65536.
char32_t DistinctCode(std::int64_t i) {
  char32_t cp = char32_t(0x100 + i);
  if (cp >= 0xD800) cp += 0x800;
  return cp;
}

std::string DistinctText(std::int64_t n) {
  std::string text;
  for (std::int64_t i = 0; i < n; ++i) text += Utf8(DistinctCode(i));
  return text;
}

// French-like filler that ends exactly at n characters.
std::string ProseText(std::int64_t n, unsigned seed) {
  static const char* const kPieces[] = {"le ", "de la ", "été ", "à ", "très ", "l’", "« x » ", "cœur ", "Ça\n"};
  std::mt19937 rng(seed);
  std::string text;
  std::int64_t chars = 0;
  while (chars < n) {
    const std::string piece = kPieces[rng() % std::size(kPieces)];
    for (char32_t cp : Codes(piece)) {
      if (chars == n) break;
      text += Utf8(cp);
      ++chars;
    }
  }
  return text;
}

struct Recorded {
  std::vector<std::string> events;        // "y" for a yield check, "b<pos>" for a block
  std::vector<std::int64_t> blockStarts;  // positions given to beforeBlock
};

CountHooks Recording(Recorded& r) {
  CountHooks h;
  h.yieldCheck = [&r] { r.events.push_back("y"); };
  h.beforeBlock = [&r](std::int64_t pos) {
    r.events.push_back("b" + std::to_string(pos));
    r.blockStarts.push_back(pos);
  };
  return h;
}

class LadderEffects : public ::testing::TestWithParam<std::int64_t> {};

TEST_P(LadderEffects, CountsProgressStepsAndRecordedTexts) {
  const std::int64_t n = GetParam();
  const std::string text = DistinctText(n);
  ASSERT_EQ(CharacterCount(text), n);
  ASSERT_EQ(fw::Len(text), n);

  Tables t;
  Recorded rec;
  CountText(text, n, t.Refs(), Recording(rec));

  const Occurrences plain = PlainPass(text);
  EXPECT_EQ(t.ttot, plain.ttot);
  EXPECT_EQ(t.ttotsup, plain.ttotsup);

  // One progress step per whole block, each after a yield check.
  std::vector<std::string> expected;
  std::vector<std::int64_t> starts;
  for (std::int64_t b = 0; b < n / 1024; ++b) {
    expected.push_back("y");
    expected.push_back("b" + std::to_string(b * 1024));
    starts.push_back(b * 1024);
  }
  EXPECT_EQ(rec.events, expected);
  EXPECT_EQ(rec.blockStarts, starts);

  // Texts recorded exactly for the positions of the two stretches.
  const auto large = CaptureRangeLarge(n);
  const auto small = CaptureRangeSmall(n);
  std::int64_t recorded = 0;
  for (std::int64_t i = 0; i < n; ++i) {
    const char32_t cp = DistinctCode(i);
    const bool kept = (i >= large.begin && i < large.end) || (i >= small.begin && i < small.end);
    const fw::String got = cp < 65537 ? t.s[cp] : (t.ssup.count(std::int32_t(cp)) ? t.ssup.at(std::int32_t(cp)) : "");
    ASSERT_EQ(got, kept ? Utf8(cp) : "") << "position " << i;
    recorded += kept;
  }
  EXPECT_EQ(recorded, (large.end - large.begin) + (small.end - small.begin));
}

INSTANTIATE_TEST_SUITE_P(Lengths, LadderEffects, ::testing::Values(0, 3, 21, 1023, 1024, 5000, 20000, 65536, 65541));

TEST(LadderStretches, AreTheTiersOf16384And1024) {
  struct Case {
    std::int64_t n;
    CaptureRange large, small;
  };
  const Case cases[] = {
      {1023, {0, 0}, {0, 0}},
      {1024, {0, 0}, {0, 1024}},
      {5000, {0, 0}, {4096, 4096}},  // four blocks, all in the tier of 4,096
      {20000, {0, 16384}, {16384, 19456}},
      {65536, {65536, 65536}, {65536, 65536}},  // counted wholly by the tier of 65,536
      {65541, {65536, 65536}, {65536, 65536}},
      {100000, {65536, 98304}, {98304, 99328}},
  };
  for (const Case& c : cases) {
    const auto large = CaptureRangeLarge(c.n);
    const auto small = CaptureRangeSmall(c.n);
    EXPECT_EQ(large.begin, c.large.begin) << c.n;
    EXPECT_EQ(large.end, c.large.end) << c.n;
    EXPECT_EQ(small.begin, c.small.begin) << c.n;
    EXPECT_EQ(small.end, c.small.end) << c.n;
  }
}

// In a stretch whose texts are recorded, a block's progress step comes before
// any of its characters is counted: the text of its first character is not
// there yet, that of the character before it is.
TEST(LadderOrder, ProgressStepComesBeforeTheBlocksCharacters) {
  const std::int64_t n = 20000;
  const std::string text = DistinctText(n);
  Tables t;
  int checked = 0;
  CountHooks h;
  h.beforeBlock = [&](std::int64_t pos) {
    if (pos < 1024 || pos >= 19456) return;
    EXPECT_TRUE(t.s[DistinctCode(pos)].empty()) << pos;
    EXPECT_EQ(t.s[DistinctCode(pos - 1)], Utf8(DistinctCode(pos - 1))) << pos;
    ++checked;
  };
  CountText(text, n, t.Refs(), h);
  EXPECT_EQ(checked, 18);
}

TEST(LadderProse, CountsEqualAPlainPassAtEveryLength) {
  for (std::int64_t n : {0, 3, 21, 63, 64, 65, 1023, 1024, 5000, 20000, 65536, 65541, 300000}) {
    const std::string text = ProseText(n, unsigned(n));
    ASSERT_EQ(CharacterCount(text), n);
    Tables t;
    Recorded rec;
    CountText(text, n, t.Refs(), Recording(rec));
    const Occurrences plain = PlainPass(text);
    EXPECT_EQ(t.ttot, plain.ttot) << n;
    EXPECT_EQ(t.ttotsup, plain.ttotsup) << n;
    EXPECT_EQ(std::int64_t(rec.blockStarts.size()), n / 1024) << n;
  }
}

TEST(CountScripts, AccentsCjkAndEmojiAreOneCharacterEach) {
  const std::string text = "é漢😀a😀\u00A0字𝄞";
  Tables t;
  const std::int64_t n = CharacterCount(text);
  EXPECT_EQ(n, 8);
  CountText(text, n, t.Refs());
  EXPECT_EQ(t.ttot[U'é'], 1);
  EXPECT_EQ(t.ttot[U'漢'], 1);
  EXPECT_EQ(t.ttot[U'字'], 1);
  EXPECT_EQ(t.ttot[0xA0], 1);
  EXPECT_EQ(t.ttot['a'], 1);
  const std::map<std::int32_t, std::int64_t> apart{{0x1D11E, 1}, {0x1F600, 2}};
  EXPECT_EQ(t.ttotsup, apart);
  std::int64_t total = 0;
  for (auto c : t.ttot) total += c;
  EXPECT_EQ(total, 5);
}

TEST(CountScripts, CodeSixtyFiveThousandFiveHundredThirtySixHasACounter) {
  const std::string text = Utf8(0x10000) + Utf8(0x10001);
  Tables t;
  CountText(text, 2, t.Refs());
  EXPECT_EQ(t.ttot[65536], 1);
  EXPECT_EQ(t.ttotsup, (std::map<std::int32_t, std::int64_t>{{65537, 1}}));
}

// Invalid UTF-8 gives U+FFFD per maximal invalid subpart, exactly as the
// layer's decoder reads it, and the counts match a plain pass whatever mix
// of valid and invalid bytes surrounds the block and group edges.
TEST(CountInvalid, MatchesThePlainPassOnRandomBytes) {
  static const char* const kPieces[] = {"a",
                                        "e",
                                        " ",
                                        "\xC3\xA9",
                                        "\xC3\xA0",
                                        "\xE2\x80\x99",
                                        "\xF0\x9F\x98\x80",
                                        "\x80",
                                        "\xC3",
                                        "\xE2\x80",
                                        "\xFF",
                                        "\xC0\xAF",
                                        "\xED\xA0\x80",
                                        "\xE0\xA4\x80",
                                        "\xF4\x8F\xBF\xBF",
                                        "\xF0\x90\x80\x80",
                                        "\xC2\xA0",
                                        "\xEF\xBF\xBD",
                                        "\xE0\x80",
                                        "\xF4\x90",
                                        "\xE0\xA0",
                                        "\xC1\xBF"};
  std::mt19937 rng(12345);
  for (int iter = 0; iter < 400; ++iter) {
    std::string text;
    const std::size_t len = rng() % 6000;
    const int mode = int(rng() % 4);
    while (text.size() < len) {
      const unsigned k = rng() % 100;
      if (mode == 0)
        text += kPieces[rng() % std::size(kPieces)];
      else if (mode == 1)
        text += k < 95 ? kPieces[rng() % 4] : kPieces[4 + rng() % (std::size(kPieces) - 4)];
      else if (mode == 2)
        text += char(rng() % 256);
      else
        text += k < 99 ? kPieces[rng() % 3] : kPieces[3 + rng() % (std::size(kPieces) - 3)];
    }
    const std::int64_t n = CharacterCount(text);
    ASSERT_EQ(n, fw::Len(text)) << "iteration " << iter;
    Tables t;
    CountText(text, n, t.Refs());
    const Occurrences plain = PlainPass(text);
    ASSERT_EQ(t.ttot, plain.ttot) << "iteration " << iter;
    ASSERT_EQ(t.ttotsup, plain.ttotsup) << "iteration " << iter;
  }
}

// Sequences at every offset around the edges of the 64-byte groups the count
// reads, in ASCII and in accented surroundings.
TEST(CountInvalid, EverySequenceAtEveryOffsetMatchesThePlainPass) {
  static const char* const kSequences[] = {
      "\xC3\xA9",         "\xE2\x80\x99",     "\xE0\xA0\x80",     "\xED\x9F\xBF", "\xEF\xBF\xBF",
      "\xF0\x90\x80\x80", "\xF4\x8F\xBF\xBF", "\xF3\xBF\xBF\xBF", "\xE0\x80\x80", "\xED\xA0\x80",
      "\xF0\x80\x80\x80", "\xF4\x90\x80\x80", "\xC0\x80",         "\xC3",         "\xE2\x80",
      "\xF0\x9F\x98",     "\x80\x80",         "\xF5\x80",         "\xFF"};
  Tables t;
  for (const char* fill : {"a", "\xC3\xA9"}) {
    for (const char* seq : kSequences) {
      for (int offset = 0; offset < 140; ++offset) {
        std::string text;
        for (int i = 0; i < offset; ++i) text += fill;
        text += seq;
        text += seq;
        for (int i = 0; i < 200; ++i) text += fill;
        const std::int64_t n = CharacterCount(text);
        ASSERT_EQ(n, fw::Len(text)) << offset;
        std::fill(t.ttot.begin(), t.ttot.end(), 0);
        t.ttotsup.clear();
        CountText(text, n, t.Refs());
        std::map<char32_t, std::int64_t> expected;
        for (char32_t cp : Codes(text)) expected[cp]++;
        std::int64_t inTable = 0;
        for (const auto& [cp, count] : expected) {
          ASSERT_EQ(cp < 65537 ? t.ttot[cp] : t.ttotsup[std::int32_t(cp)], count) << "offset " << offset;
          if (cp < 65537) inTable += count;
        }
        ASSERT_EQ(Sum(t.ttot), inTable) << "offset " << offset;
      }
    }
  }
}

TEST(CountInvalid, DecoderAgreesWithTheLayerOnEveryShortSequence) {
  // Every sequence of up to three bytes drawn from the bytes that matter.
  const unsigned char bytes[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2, 0xDF,
                                 0xE0, 0xE1, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xFF};
  for (unsigned char a : bytes)
    for (unsigned char b : bytes)
      for (unsigned char c : bytes) {
        const unsigned char seq[] = {a, b, c, 0x80};
        const unsigned char* p = seq;
        const char32_t mine = fw::utf8::DecodeOne(p, seq + 4);
        char32_t theirs;
        const std::size_t used =
            fw::DecodeUtf8(reinterpret_cast<const char*>(seq), reinterpret_cast<const char*>(seq + 4), theirs);
        ASSERT_EQ(mine, theirs) << int(a) << " " << int(b) << " " << int(c);
        ASSERT_EQ(std::size_t(p - seq), used) << int(a) << " " << int(b) << " " << int(c);
      }
}

TEST(CountHooksErrors, TablesAreCompleteWhenAHookThrows) {
  const std::string text(5000, 'x');
  Tables t;
  CountHooks h;
  int blocks = 0;
  h.beforeBlock = [&](std::int64_t) {
    if (++blocks == 3) throw std::runtime_error("stop");
  };
  EXPECT_THROW(CountText(text, 5000, t.Refs(), h), std::runtime_error);
  // Everything counted before the third block is in the table.
  EXPECT_GE(t.ttot['x'], 1024);
  EXPECT_LE(t.ttot['x'], 2048);
}

}  // namespace

namespace {

// Invalid sequences: the count, told only the quick length (which counts
// each of them short), must find the same characters as the layer's text
// functions, and record the texts where the true length puts them.
struct InvalidInput {
  const char* name;
  std::string bytes;
};

void PrintTo(const InvalidInput& c, std::ostream* os) { *os << c.name; }

class CountAgreesWithTheTextFunctions : public ::testing::TestWithParam<InvalidInput> {};

TEST_P(CountAgreesWithTheTextFunctions, OnLengthCountsAndRecordedTexts) {
  const InvalidInput& c = GetParam();
  for (int copies : {1, 7, 1500}) {
    // Distinct characters around the invalid bytes: a text recorded at a
    // wrong position shows as a wrong slot.
    std::string text = DistinctText(19000);
    for (int i = 0; i < copies; ++i) text += c.bytes;
    for (std::int64_t i = 30000; i < 33000; ++i) text += Utf8(DistinctCode(i));

    const std::int64_t quick = QuickLength(text);
    Tables t;
    const std::int64_t n = CountText(text, quick, t.Refs());
    ASSERT_EQ(n, fw::Len(text)) << copies;
    EXPECT_EQ(n, CharacterCount(text)) << copies;
    EXPECT_LE(quick, n) << copies;
    const Occurrences plain = PlainPass(text);
    EXPECT_EQ(t.ttot, plain.ttot) << copies;
    EXPECT_EQ(t.ttotsup, plain.ttotsup) << copies;

    const std::vector<char32_t> codes = Codes(text);
    Tables expected;
    for (const auto range : {CaptureRangeLarge(n), CaptureRangeSmall(n)})
      for (std::int64_t i = range.begin; i < range.end; ++i) {
        const char32_t cp = codes[std::size_t(i)];
        (cp < 65537 ? expected.s[cp] : expected.ssup[std::int32_t(cp)]) = Utf8(cp);
      }
    EXPECT_EQ(t.s, expected.s) << copies;
    EXPECT_EQ(t.ssup, expected.ssup) << copies;
  }
}

const InvalidInput kInvalidInputs[] = {
    {"LoneContinuation", "\x80"},
    {"ContinuationRun", "\x80\xBF\x80"},
    {"TruncatedTwo",
     "\xC3"
     "a"},
    {"TruncatedThree",
     "\xE2\x82"
     "a"},
    {"TruncatedFour",
     "\xF0\x9F\x98"
     "a"},
    {"OverlongTwo", "\xC0\xAF"},
    {"OverlongThree", "\xE0\x80\x80"},
    {"Surrogate", "\xED\xA0\x80"},
    {"AboveMax", "\xF4\x90\x80\x80"},
    {"LeadF5", "\xF5\x80\x80"},
    {"LeadFF", "\xFF"},
    {"AboveTheTable", "\xF0\x9F\x98\x80\x80"},
    {"LiteralReplacementThenStray", "\xEF\xBF\xBD\xBD"},
};

INSTANTIATE_TEST_SUITE_P(Table, CountAgreesWithTheTextFunctions, ::testing::ValuesIn(kInvalidInputs),
                         [](const auto& info) { return std::string(info.param.name); });

// The quick length is the exact one for every well-formed text.
TEST(QuickLength, EqualsTheCountOnWellFormedTexts) {
  for (std::int64_t n : {0, 1, 15, 16, 17, 4079, 4080, 4081, 70000})
    for (unsigned seed : {1u, 2u}) {
      const std::string text = seed == 1 ? ProseText(n, seed) : DistinctText(n);
      EXPECT_EQ(QuickLength(text), n) << n;
    }
}

}  // namespace
