// Inline UTF-8 decoding for the count's hot loop. Same rule as the layer's
// text functions: a valid sequence gives its code point; an invalid one gives
// U+FFFD for each maximal subpart (the longest prefix of a valid sequence,
// or one byte when no valid sequence starts there).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace counting {

// Decodes the character at p (p < end) and advances p past it.
inline char32_t DecodeOne(const unsigned char*& p, const unsigned char* end) noexcept {
  const unsigned b0 = p[0];
  if (b0 < 0x80) {
    ++p;
    return b0;
  }
  const std::ptrdiff_t avail = end - p;
  // Range of the second byte for each lead byte (the others are 80..BF).
  unsigned lo = 0x80, hi = 0xBF;
  int len;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    ++p;  // a continuation byte, C0, C1 or F5..FF: never part of a character
    return 0xFFFD;
  }
  if (avail < 2 || p[1] < lo || p[1] > hi) {
    ++p;
    return 0xFFFD;
  }
  char32_t cp = (b0 & (0x7Fu >> len));
  cp = (cp << 6) | (p[1] & 0x3Fu);
  for (int i = 2; i < len; ++i) {
    if (i >= avail || (p[i] & 0xC0u) != 0x80u) {
      p += i;  // the valid prefix is one maximal subpart
      return 0xFFFD;
    }
    cp = (cp << 6) | (p[i] & 0x3Fu);
  }
  p += len;
  return cp;
}

// Number of characters of a text under the rule above. yieldCheck, when
// given, is called after every megabyte or so.
std::int64_t CharacterCount(std::string_view text);
std::int64_t CharacterCount(std::string_view text, const std::function<void()>& yieldCheck);

}  // namespace counting
