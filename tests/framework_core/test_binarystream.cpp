// Binary streams: the byte layout of each value, round trips, and reads that
// stop at the end of the data instead of running past it.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "framework/files/BinaryStream.h"

namespace {

// Each case writes one 32-bit value, checks its four bytes most significant first, then reads it
// back and expects the stream exactly used up. For example, 0x01020304 gives 01 02 03 04, and the
// minimum gives 80 00 00 00, so the sign bit lands in the first byte.
TEST(BinaryStream, LongIsBigEndian) {
  // Byte strings that hold a zero byte are built with an explicit length, because a plain literal
  // would stop at its first zero.
  const struct {
    std::int32_t value;
    std::string bytes;
  } cases[] = {
      {0, std::string(4, '\0')},
      {1, std::string("\0\0\0\x01", 4)},
      {0x01020304, "\x01\x02\x03\x04"},
      {-1, "\xFF\xFF\xFF\xFF"},
      {std::numeric_limits<std::int32_t>::max(), "\x7F\xFF\xFF\xFF"},
      {std::numeric_limits<std::int32_t>::min(), std::string("\x80\0\0\0", 4)},
  };
  for (const auto& c : cases) {
    fw::BinaryWriter w;
    w.WriteLong(c.value);
    EXPECT_EQ(w.Bytes(), c.bytes) << c.value;
    fw::BinaryReader r(w.Bytes());
    EXPECT_EQ(r.ReadLong(), c.value);
    EXPECT_TRUE(r.AtEnd());
    EXPECT_FALSE(r.Truncated());
  }
}

// One byte is written per boolean. On reading, any non-zero byte counts as true, as the 0x02 and
// 0xFF bytes show.
TEST(BinaryStream, BooleanIsOneByte) {
  fw::BinaryWriter w;
  w.WriteBoolean(true);
  w.WriteBoolean(false);
  EXPECT_EQ(w.Bytes(), std::string("\x01\x00", 2));
  const std::string bytes("\x01\x00\x02\xFF", 4);
  fw::BinaryReader r(bytes);
  EXPECT_TRUE(r.ReadBoolean());
  EXPECT_FALSE(r.ReadBoolean());
  EXPECT_TRUE(r.ReadBoolean());  // any byte but 0 reads true
  EXPECT_TRUE(r.ReadBoolean());
  EXPECT_FALSE(r.Truncated());
}

// The length byte counts bytes, not characters. The second string is three bytes, so the output is
// 1 + 0 for the empty string plus 1 + 3, which is 5 bytes.
TEST(BinaryStream, PStringHasALengthByte) {
  fw::BinaryWriter w;
  EXPECT_TRUE(w.WritePString(""));
  EXPECT_TRUE(w.WritePString("h\xC3\xA9"));
  EXPECT_EQ(w.Bytes(), std::string("\x00\x03h\xC3\xA9", 5));

  // 255 is the most a single length byte can say, so the longest string takes 1 + 255 = 256 bytes.
  const std::string longest(255, 'x');
  fw::BinaryWriter w2;
  EXPECT_TRUE(w2.WritePString(longest));
  EXPECT_EQ(w2.Bytes().size(), 256u);
  EXPECT_EQ(static_cast<unsigned char>(w2.Bytes()[0]), 255);
  EXPECT_FALSE(w2.WritePString(std::string(256, 'y')));  // refused, nothing written
  EXPECT_EQ(w2.Bytes().size(), 256u);
  fw::BinaryReader r(w2.Bytes());
  EXPECT_EQ(r.ReadPString(), longest);
  EXPECT_TRUE(r.AtEnd());
}

// Several kinds of value are written back to back and read in the same order, so any misplaced
// byte in one shifts every value after it.
TEST(BinaryStream, MixedRoundTrip) {
  fw::BinaryWriter w;
  for (int i = 0; i < 11; ++i) w.WriteBoolean(i % 3 == 0);
  w.WritePString(
      "Liste fran\xC3\xA7"
      "aise");
  w.WriteLong(65536);
  w.WriteLong(-7);
  w.Write("raw");
  fw::BinaryReader r(w.Bytes());
  for (int i = 0; i < 11; ++i) EXPECT_EQ(r.ReadBoolean(), i % 3 == 0);
  EXPECT_EQ(r.ReadPString(),
            "Liste fran\xC3\xA7"
            "aise");
  EXPECT_EQ(r.ReadLong(), 65536);
  EXPECT_EQ(r.ReadLong(), -7);
  // Write adds its bytes with no length prefix, so those three bytes are all that remain after the
  // two longs.
  EXPECT_EQ(r.Remaining(), 3u);
  EXPECT_EQ(r.Read(10), "raw");  // a short raw read is not an error
  EXPECT_TRUE(r.AtEnd());
  EXPECT_FALSE(r.Truncated());
}

// Each block is a fresh reader over data too short for what is asked of it.
TEST(BinaryStream, ShortReadsStopAtTheEnd) {
  {
    const std::string bytes("\x01\x02\x03", 3);
    fw::BinaryReader r(bytes);
    // A long needs four bytes but only three exist. The read gives 0, marks the stream truncated
    // and leaves it at its end.
    EXPECT_EQ(r.ReadLong(), 0);
    EXPECT_TRUE(r.Truncated());
    EXPECT_TRUE(r.AtEnd());
  }
  {
    const std::string bytes(
        "\x05"
        "abc",
        4);  // says 5 bytes, holds 3
    fw::BinaryReader r(bytes);
    // The length byte promises more than the data holds, so the partial "abc" is not returned.
    EXPECT_EQ(r.ReadPString(), "");
    EXPECT_TRUE(r.Truncated());
    EXPECT_TRUE(r.AtEnd());
  }
  {
    // With empty input, every kind of read yields its default.
    fw::BinaryReader r("");
    EXPECT_FALSE(r.ReadBoolean());
    EXPECT_TRUE(r.Truncated());
    EXPECT_EQ(r.ReadPString(), "");
    EXPECT_EQ(r.ReadLong(), 0);
    EXPECT_EQ(r.Read(4), "");
  }
  {
    // Once truncated, a stream stays truncated and gives only defaults.
    const std::string bytes("\0\0\0\x07\x01", 5);
    fw::BinaryReader r(bytes);
    // The first long takes four bytes and reads 7. The second finds only one byte, so the stream
    // is truncated, and the boolean read afterwards gives false even though the input ended with a
    // non-zero byte.
    EXPECT_EQ(r.ReadLong(), 7);
    EXPECT_EQ(r.ReadLong(), 0);
    EXPECT_TRUE(r.Truncated());
    EXPECT_FALSE(r.ReadBoolean());
  }
}

}  // namespace
