// UTF-8 decoding: well-formed sequences, and U+FFFD per maximal invalid
// subpart; the forward and backward scans must agree on every text.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "framework/text/Text.h"
#include "framework/text/Utf8.h"

namespace {

// The code point every invalid subpart decodes to in the expected lists below.
constexpr char32_t R = 0xFFFD;

// One table row. The name becomes the test's suffix; expected holds one code point per character,
// replacements included, so its size is also the count Len must give.
struct DecodeCase {
  const char* name;
  std::string bytes;
  std::vector<char32_t> expected;
};

// Code points as numbers, so that a failure prints them.
std::vector<std::uint32_t> DecodeAll(const std::string& s) {
  std::vector<std::uint32_t> out;
  const char* p = s.data();
  const char* end = p + s.size();
  while (p < end) {
    char32_t cp = 0;
    // DecodeUtf8 reads one character at p without passing end, stores it in cp and returns the
    // bytes it used; only a step of at least one byte moves p forward.
    const std::size_t n = fw::DecodeUtf8(p, end, cp);
    EXPECT_GE(n, 1u);
    p += n;
    out.push_back(cp);
  }
  return out;
}

class Utf8Decode : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8Decode, CodePoints) {
  const DecodeCase& c = GetParam();
  // Expected is widened to uint32_t so both sides compare, and print, as numbers.
  EXPECT_EQ(DecodeAll(c.bytes), std::vector<std::uint32_t>(c.expected.begin(), c.expected.end()));
}

TEST_P(Utf8Decode, LenCountsTheSameCharacters) {
  const DecodeCase& c = GetParam();
  EXPECT_EQ(fw::Len(c.bytes), static_cast<std::int64_t>(c.expected.size()));
  // Inside long ASCII runs, where the word-at-a-time paths take over.
  const std::string padded = std::string(45, 'a') + c.bytes + std::string(37, 'b');
  // The padding adds 45 + 37 = 82 ASCII bytes, each one character, so the count must rise by
  // exactly 82.
  EXPECT_EQ(fw::Len(padded), static_cast<std::int64_t>(c.expected.size()) + 82);
}

TEST_P(Utf8Decode, LeftAndRightSplitAtTheSameBoundaries) {
  const DecodeCase& c = GetParam();
  // The case appears twice, after nine ASCII bytes and after "yz", so that boundaries are tried
  // after ASCII and after a malformed tail. For Ascii, s is 9 + 3 + 2 + 3 = 17 bytes and n = 17.
  const std::string s = std::string(9, 'x') + c.bytes + "yz" + c.bytes;
  const std::int64_t n = fw::Len(s);
  // For every split point, Left(k) and Right(n−k) must join back to s and count k and n−k.
  // ByteOffsetOfChar(s, k) must equal Left's byte length.
  for (std::int64_t k = 0; k <= n; ++k) {
    const std::string left = fw::Left(s, k);
    const std::string right = fw::Right(s, n - k);
    EXPECT_EQ(left + right, s) << "k=" << k;
    EXPECT_EQ(fw::Len(left), k) << "k=" << k;
    EXPECT_EQ(fw::Len(right), n - k) << "k=" << k;
    EXPECT_EQ(fw::ByteOffsetOfChar(s, k), left.size()) << "k=" << k;
  }
}

// Well-formed rows come first; in the malformed ones each R in expected stands for one maximal
// invalid subpart.
const DecodeCase kCases[] = {
    {"Ascii", "Az~", {'A', 'z', '~'}},
    {"Nul", std::string("\0", 1), {0}},
    {"TwoBytes", "\xC3\xA9", {0xE9}},
    {"ThreeBytes", "\xE2\x82\xAC", {0x20AC}},
    {"Cjk", "\xE4\xB8\xAD", {0x4E2D}},
    {"FourBytes", "\xF0\x9F\x98\x80", {0x1F600}},
    {"LiteralReplacement", "\xEF\xBF\xBD", {0xFFFD}},
    {"BoundaryValues",
     "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
     {0x7F, 0x80, 0x7FF, 0x800, 0xD7FF, 0xE000, 0xFFFF, 0x10000, 0x10FFFF}},
    {"LoneContinuation", "\x80", {R}},
    {"TwoContinuations", "\x80\xBF", {R, R}},
    {"OverlongTwoByteLeads", "\xC0\x80\xC1\xBF", {R, R, R, R}},
    {"OverlongThreeBytes", "\xE0\x80\x80", {R, R, R}},
    {"OverlongThreeBytesHigh", "\xE0\x9F\xBF", {R, R, R}},
    {"OverlongFourBytes", "\xF0\x80\x80\x80", {R, R, R, R}},
    {"Surrogate", "\xED\xA0\x80", {R, R, R}},
    {"LowSurrogate", "\xED\xBF\xBF", {R, R, R}},
    {"AboveMax", "\xF4\x90\x80\x80", {R, R, R, R}},
    {"LeadF5", "\xF5\x80\x80\x80", {R, R, R, R}},
    {"LeadFF", "\xFF", {R}},
    {"TruncatedTwoAtEnd", "\xC3", {R}},
    {"TruncatedTwoBeforeAscii",
     "\xC3"
     "A",
     {R, 'A'}},
    {"TruncatedThreeAtEnd", "\xE2\x82", {R}},
    {"TruncatedThreeBeforeAscii",
     "\xE2\x82"
     "A",
     {R, 'A'}},
    {"TruncatedFourAtEnd", "\xF0\x9F\x98", {R}},
    {"TruncatedFourBeforeAscii",
     "\xF0\x9F"
     "A",
     {R, 'A'}},
    {"TruncatedBeforeLead", "\xE2\x82\xC3\xA9", {R, 0xE9}},
    // The example of the Unicode standard for maximal subparts.
    {"UnicodeExample", "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64", {'a', R, R, R, 'b', R, 'c', R, R, 'd'}},
};

INSTANTIATE_TEST_SUITE_P(Table, Utf8Decode, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Random mixes of ASCII, well-formed and malformed bytes: every function
// must cut at the boundaries the decoder finds, and the validity check must
// agree with it.
TEST(Utf8Random, FunctionsAgreeWithTheDecoder) {
  // A fixed seed builds the same 3000 strings on every run, so a printed failing string can be
  // reproduced.
  std::mt19937 rng(12345);
  const unsigned char pieces[] = {'a',  ' ',  0x80, 0xBF, 0xC2, 0xC3, 0xA9, 0xE0, 0xE2, 0x82, 0xAC, 0xED,
                                  0xA0, 0xF0, 0x9F, 0x98, 0xF4, 0x90, 0x8F, 0xF5, 0xFF, 0xC0, 0xEF, 0xBD};
  for (int round = 0; round < 3000; ++round) {
    std::string s;
    // Up to 39 pieces, each possibly preceded by a run of 0 to 19 'x'.
    const int length = static_cast<int>(rng() % 40);
    for (int i = 0; i < length; ++i) {
      if (rng() % 3 == 0) s += std::string(rng() % 20, 'x');  // ASCII runs for the word paths
      s.push_back(static_cast<char>(pieces[rng() % sizeof pieces]));
    }
    const std::vector<std::uint32_t> cps = DecodeAll(s);
    // Valid exactly when the decoded characters give the same bytes back
    // (a literal U+FFFD included).
    std::string again;
    for (std::uint32_t cp : cps) fw::AppendUtf8(again, cp);
    // IsValid must be true exactly when re-encoding the decoded code points gives s back.
    ASSERT_EQ(fw::utf8::IsValid(s), again == s) << ::testing::PrintToString(s);
    const std::int64_t n = fw::Len(s);
    ASSERT_EQ(n, static_cast<std::int64_t>(cps.size())) << ::testing::PrintToString(s);
    // k steps by 1 to 5 characters and never passes n, so both ends and scattered boundaries are
    // checked.
    for (std::int64_t k = 0; k <= n; k += 1 + static_cast<std::int64_t>(rng() % 5)) {
      const std::string right = fw::Right(s, n - k);
      ASSERT_EQ(fw::Left(s, k) + right, s) << ::testing::PrintToString(s) << " k=" << k;
      if (k < n) {
        // Asc gives the first character of the right part, which must be the k-th decoded code
        // point, counting from 0.
        ASSERT_EQ(static_cast<std::uint32_t>(fw::Asc(right)), cps[k]) << ::testing::PrintToString(s);
      }
      // Mid starts counting at 1: Mid(s, k + 1, 2) must equal the first two characters of Right(s,
      // n − k). At k = n both must be empty.
      ASSERT_EQ(fw::Mid(s, k + 1, 2), fw::Left(right, 2)) << ::testing::PrintToString(s);
    }
  }
}

// One value from each encoded length, plus the edges around the surrogates and the maximum; each
// must decode to itself alone.
TEST(Utf8Encode, RoundTripsEveryScalarValueClass) {
  for (char32_t cp : {0x0u, 0x41u, 0x7Fu, 0x80u, 0xE9u, 0x7FFu, 0x800u, 0x4E2Du, 0xD7FFu, 0xE000u, 0xFFFDu, 0xFFFFu,
                      0x10000u, 0x1F600u, 0x10FFFFu}) {
    std::string s;
    fw::AppendUtf8(s, cp);
    EXPECT_EQ(DecodeAll(s), std::vector<std::uint32_t>{cp}) << std::hex << static_cast<std::uint32_t>(cp);
  }
}

// Surrogates, values above 0x10FFFF and the all-ones value each must append exactly the three
// bytes EF BF BD.
TEST(Utf8Encode, NonScalarValuesBecomeReplacement) {
  for (char32_t cp : {0xD800u, 0xDBFFu, 0xDC00u, 0xDFFFu, 0x110000u, 0xFFFFFFFFu}) {
    std::string s;
    fw::AppendUtf8(s, cp);
    EXPECT_EQ(s, "\xEF\xBF\xBD") << std::hex << static_cast<std::uint32_t>(cp);
  }
}

}  // namespace
