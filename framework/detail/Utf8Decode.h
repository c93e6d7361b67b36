// Layer internals: the UTF-8 decoder shared by the text functions.
// Well-formed sequences follow the Unicode table of well-formed byte
// sequences; anything else yields U+FFFD for its maximal subpart (the longest
// start of a well-formed sequence), so every invalid stretch is replaced the
// same way whatever function reads it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace fw::detail {

struct Utf8Step {
  std::size_t length;  // bytes consumed, at least 1
  char32_t cp;         // the code point, U+FFFD for an invalid subpart
  bool valid;          // a well-formed sequence (a literal U+FFFD is valid)
};

// Decodes one code point at p (p < end).
inline Utf8Step DecodeStep(const unsigned char* p, const unsigned char* end) noexcept {
  constexpr char32_t kBad = 0xFFFD;
  const unsigned b0 = p[0];
  if (b0 < 0x80) return {1, b0, true};
  const std::ptrdiff_t avail = end - p;
  if (b0 < 0xC2) return {1, kBad, false};  // lone continuation byte, or overlong lead C0/C1
  if (b0 < 0xE0) {
    if (avail >= 2 && (p[1] & 0xC0) == 0x80) return {2, ((b0 & 0x1Fu) << 6) | (p[1] & 0x3Fu), true};
    return {1, kBad, false};
  }
  if (b0 < 0xF0) {
    // E0 needs A0..BF (no overlong form), ED needs 80..9F (no surrogate).
    const unsigned lo = b0 == 0xE0 ? 0xA0 : 0x80;
    const unsigned hi = b0 == 0xED ? 0x9F : 0xBF;
    if (avail < 2 || p[1] < lo || p[1] > hi) return {1, kBad, false};
    if (avail < 3 || (p[2] & 0xC0) != 0x80) return {2, kBad, false};
    return {3, ((b0 & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu), true};
  }
  if (b0 < 0xF5) {
    // F0 needs 90..BF (no overlong form), F4 needs 80..8F (nothing past U+10FFFF).
    const unsigned lo = b0 == 0xF0 ? 0x90 : 0x80;
    const unsigned hi = b0 == 0xF4 ? 0x8F : 0xBF;
    if (avail < 2 || p[1] < lo || p[1] > hi) return {1, kBad, false};
    if (avail < 3 || (p[2] & 0xC0) != 0x80) return {2, kBad, false};
    if (avail < 4 || (p[3] & 0xC0) != 0x80) return {3, kBad, false};
    return {4,
            ((b0 & 0x07u) << 18) | ((p[1] & 0x3Fu) << 12) | ((p[2] & 0x3Fu) << 6) | (p[3] & 0x3Fu),
            true};
  }
  return {1, kBad, false};  // F5..FF never start a sequence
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

}  // namespace fw::detail
