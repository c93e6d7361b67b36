// The archive bytes: a golden file written by hand from the layout, round
// trips, refused values, and bad files that must all be refused whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "counting/Archive.h"

namespace {

// Each int is cast to char, so each value from 0 to 255 gives one byte, and 0xFF and 255 give the
// same byte.
std::string Bytes(std::initializer_list<int> b) {
  std::string s;
  for (int v : b) s.push_back(char(v));
  return s;
}

// Raw total 1,027; code 32 once with text " "; code 101 (e) 1,023 times with
// text "e"; then the emoji U+1F600 three times with an empty text (above the
// table, so after the table's codes).
const std::string kGolden = Bytes({0, 0, 4,    3,                           // raw total 1,027
                                   0, 0, 0,    32,   0, 0, 0, 1,   1, ' ',  // 32, once, " "
                                   0, 0, 0,    101,  0, 0, 3, 255, 1, 'e',  // 101, 1,023, "e"
                                   0, 1, 0xF6, 0x00, 0, 0, 0, 3,   0});     // 128512, 3, ""

// These are the values kGolden encodes, with records in ascending code order and the code above
// the table last.
ArchiveData GoldenData() {
  ArchiveData d;
  d.rawTotal = 1027;
  d.records = {{32, 1, " "}, {101, 1023, "e"}, {0x1F600, 3, ""}};
  return d;
}

TEST(ArchiveFormat, ReadsTheGoldenFile) {
  const auto r = ParseArchive(kGolden);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.archive, GoldenData());
}

TEST(ArchiveFormat, WritesTheGoldenFileFromTheTables) {
  // The tables have 65,537 entries indexed by code, and codes beyond them, like the emoji, come in
  // the sup map.
  std::vector<std::int64_t> ttot(65537, 0);
  std::vector<fw::String> s(65537);
  ttot[32] = 1;
  s[32] = fw::String(" ");
  ttot[101] = 1023;
  s[101] = fw::String("e");
  s[102] = fw::String("f");  // a text without a count is not stored
  // The zero count for 0x1F601 is dropped like the text of 102, since the golden file has only
  // three records.
  const std::map<std::int32_t, std::int64_t> sup{{0x1F600, 3}, {0x1F601, 0}};
  const auto w = SerializeArchive(1027, ttot, sup, s, {});
  ASSERT_TRUE(w.ok) << w.error;
  EXPECT_EQ(w.bytes, kGolden);
}

TEST(ArchiveFormat, TablesWithNoCountGiveTheRawTotalAlone) {
  const auto w = SerializeArchive(0, std::vector<std::int64_t>(65537, 0), {}, std::vector<fw::String>(65537), {});
  ASSERT_TRUE(w.ok);
  // Only the four bytes of the raw total remain, and reading them back gives no records.
  EXPECT_EQ(w.bytes, Bytes({0, 0, 0, 0}));
  const auto r = ParseArchive(w.bytes);
  ASSERT_TRUE(r.ok);
  EXPECT_TRUE(r.archive.records.empty());
}

TEST(ArchiveFormat, RoundTripKeepsEveryValue) {
  ArchiveData d;
  // The raw total is the largest signed 32-bit value, and the codes span 0, the first code above
  // 65,535 and 0x10FFFF, so the round trip reaches each edge of the ranges.
  d.rawTotal = 2'147'483'647;
  d.records = {{0, 5, ""},
               {65, 2'000'000'000, "A"},
               {0xFFFD, 7, "\xEF\xBF\xBD"},
               {65536, 1, "\xF0\x90\x80\x80"},
               {0x10FFFF, 2, ""}};
  const auto w = SerializeArchive(d);
  ASSERT_TRUE(w.ok) << w.error;
  const auto r = ParseArchive(w.bytes);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.archive, d);
  // Writing the parsed data again gives the same bytes, so each archive has one encoding.
  EXPECT_EQ(SerializeArchive(r.archive).bytes, w.bytes);
}

TEST(ArchiveFormat, RefusesToWriteWhatItCouldNotReadBack) {
  struct Case {
    const char* name;
    ArchiveData data;
  };
  // Each case breaks a rule the reader enforces: 2,147,483,648 is one past the signed 32-bit
  // limit, and counts of 1 + 1 exceed a raw total of 1.
  const Case cases[] = {
      {"raw total past 32 bits", {3'000'000'000LL, {}}},
      {"count past 32 bits", {3'000'000'000LL, {{101, 3'000'000'000LL, "e"}}}},
      {"count past 32 bits under a small total", {5, {{101, 2'147'483'648LL, "e"}}}},
      {"counts above the raw total", {1, {{97, 1, "a"}, {98, 1, "b"}}}},
      {"negative raw total", {-1, {}}},
      {"codes out of order", {3, {{98, 1, ""}, {97, 1, ""}}}},
      {"code out of range", {1, {{0x110000, 1, ""}}}},
      {"text of two characters", {1, {{97, 1, "ab"}}}},
  };
  for (const Case& c : cases) {
    const auto w = SerializeArchive(c.data);
    EXPECT_FALSE(w.ok) << c.name;
    EXPECT_FALSE(w.error.empty()) << c.name;
    // A refused write leaves no bytes, so a caller cannot save part of an archive.
    EXPECT_TRUE(w.bytes.empty()) << c.name;
  }
}

TEST(ArchiveFormat, EveryTruncationInsideAFieldIsRefused) {
  // The format has no record count: a cut between two records leaves a
  // shorter archive, which reads as the records before the cut.
  const std::size_t boundaries[] = {4, 14, 24};
  // The raw total takes 4 bytes and each record 9 plus its text, so records end at 14, 24 and 33;
  // the loop cuts at every length short of the full 33, where 4, 14 and 24 read as 0, 1 and 2
  // records and every other length must fail.
  for (std::size_t len = 0; len < kGolden.size(); ++len) {
    const auto r = ParseArchive(kGolden.substr(0, len));
    const auto b = std::find(std::begin(boundaries), std::end(boundaries), len);
    if (b != std::end(boundaries)) {
      ASSERT_TRUE(r.ok) << len;
      EXPECT_EQ(r.archive.records.size(), std::size_t(b - std::begin(boundaries))) << len;
      continue;
    }
    EXPECT_FALSE(r.ok) << "length " << len;
    EXPECT_FALSE(r.error.empty()) << "length " << len;
  }
}

TEST(ArchiveFormat, BadFilesAreRefusedWithAReason) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  // Each case breaks one rule of the layout: the huge-length case announces 255 text bytes but
  // gives one, and the last case is one byte over kMaxArchiveBytes.
  const Case cases[] = {
      {"empty file", ""},
      {"three bytes", Bytes({0, 0, 1})},
      {"negative raw total", Bytes({0xFF, 0xFF, 0xFF, 0xFF})},
      {"code out of range", Bytes({0, 0, 0, 1, 0, 0x11, 0, 0, 0, 0, 0, 1, 0})},
      {"negative code", Bytes({0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 1, 0})},
      {"negative count", Bytes({0, 0, 0, 1, 0, 0, 0, 65, 0xFF, 0xFF, 0xFF, 0xFF, 0})},
      {"zero count", Bytes({0, 0, 0, 1, 0, 0, 0, 65, 0, 0, 0, 0, 0})},
      {"huge length", Bytes({0, 0, 0, 1, 0, 0, 0, 65, 0, 0, 0, 1, 255, 'A'})},
      {"text of two characters", Bytes({0, 0, 0, 1, 0, 0, 0, 65, 0, 0, 0, 1, 2, 'A', 'B'})},
      {"same code twice", Bytes({0, 0, 0, 2, 0, 0, 0, 65, 0, 0, 0, 1, 0, 0, 0, 0, 65, 0, 0, 0, 1, 0})},
      {"codes decreasing", Bytes({0, 0, 0, 2, 0, 0, 0, 66, 0, 0, 0, 1, 0, 0, 0, 0, 65, 0, 0, 0, 1, 0})},
      {"counts above the raw total", Bytes({0, 0, 0, 1, 0, 0, 0, 65, 0, 0, 0, 2, 0})},
      {"a text file", "Ceci est un texte, pas une archive.\n"},
      {"too large", std::string(kMaxArchiveBytes + 1, '\0')},
  };
  for (const Case& c : cases) {
    const auto r = ParseArchive(c.bytes);
    EXPECT_FALSE(r.ok) << c.name;
    EXPECT_FALSE(r.error.empty()) << c.name;
  }
}

TEST(ArchiveFormat, RawTotalAloneIsAValidArchive) {
  // With no records the counts sum to zero, which cannot exceed any raw total, so a raw total of 9
  // alone reads as a valid archive.
  const auto r = ParseArchive(Bytes({0, 0, 0, 9}));
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.archive.rawTotal, 9);
  EXPECT_TRUE(r.archive.records.empty());
}

}  // namespace
