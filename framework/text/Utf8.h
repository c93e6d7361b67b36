// The one UTF-8 decoder of the program, used by the text functions and by the
// count. A well-formed sequence (the Unicode table of well-formed byte
// sequences) gives its code point; anything else gives U+FFFD for each
// maximal subpart: the longest start of a well-formed sequence, or one byte
// when none starts there (so a truncated sequence is one U+FFFD). Every
// invalid stretch is thus replaced the same way whatever code reads it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace fw::utf8 {

constexpr char32_t kBad = 0xFFFD;

// Decodes the character at p (p < end) and advances p past it. Inline: the
// count runs it in its hot loop.
inline char32_t DecodeOne(const unsigned char*& p, const unsigned char* end) noexcept {
  const unsigned b0 = p[0];
  if (b0 < 0x80) {
    ++p;
    return b0;
  }
  const std::ptrdiff_t avail = end - p;
  // Range of the second byte for each lead byte (the others are 80..BF):
  // E0 needs A0..BF (no overlong form), ED 80..9F (no surrogate), F0 90..BF
  // (no overlong form), F4 80..8F (nothing past U+10FFFF).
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
    return kBad;
  }
  if (avail < 2 || p[1] < lo || p[1] > hi) {
    ++p;
    return kBad;
  }
  char32_t cp = (b0 & (0x7Fu >> len));
  cp = (cp << 6) | (p[1] & 0x3Fu);
  for (int i = 2; i < len; ++i) {
    if (i >= avail || (p[i] & 0xC0u) != 0x80u) {
      p += i;  // the valid prefix is one maximal subpart
      return kBad;
    }
    cp = (cp << 6) | (p[i] & 0x3Fu);
  }
  p += len;
  return cp;
}

struct Step {
  std::size_t length;  // bytes consumed, at least 1
  char32_t cp;         // the code point, U+FFFD for an invalid subpart
  bool valid;          // a well-formed sequence (a literal U+FFFD is valid)
};

// The same decoding, telling also how many bytes were read and whether they
// were well formed.
inline Step DecodeStep(const unsigned char* p, const unsigned char* end) noexcept {
  const unsigned char* q = p;
  const char32_t cp = DecodeOne(q, end);
  const std::size_t length = std::size_t(q - p);
  // An invalid subpart of three bytes can only start with F0..F4.
  return {length, cp, cp != kBad || (length == 3 && p[0] == 0xEF)};
}

// Whether the bytes are well-formed UTF-8: each sequence decodes to its own
// code point, none to the U+FFFD that stands for an invalid subpart.
inline bool IsValid(std::string_view s) noexcept {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const unsigned char* const end = p + s.size();
  while (p < end) {
    if (*p < 0x80) {
      ++p;
      continue;
    }
    const Step st = DecodeStep(p, end);
    if (!st.valid) return false;
    p += st.length;
  }
  return true;
}

// High bit of each byte of a 64-bit word: any set means a non-ASCII byte.
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

inline std::uint64_t LoadWord(const unsigned char* p) noexcept {
  std::uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// True when the 32 bytes at p are all ASCII.
inline bool Ascii32(const unsigned char* p) noexcept {
  return ((LoadWord(p) | LoadWord(p + 8) | LoadWord(p + 16) | LoadWord(p + 24)) & kHighBits) == 0;
}

}  // namespace fw::utf8
