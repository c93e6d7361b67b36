// Case-insensitive text comparison, independent of the machine's locale.
//
// Folding covers the scripts the program's texts use: ASCII, Latin-1,
// Latin Extended-A, basic Greek and basic Cyrillic, each code point mapped as
// Unicode's simple case folding maps it (one code point to one; "ß" stays
// apart from "ss"). Other code points compare exactly.
#include <cstring>

#include "framework/text/Text.h"
#include "framework/text/Utf8.h"

namespace fw {

namespace {

char32_t FoldCase(char32_t c) noexcept {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
  if (c < 0x100) {
    if (c == 0xB5) return 0x3BC;  // micro sign folds to Greek mu
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    return c;
  }
  if (c < 0x180) {  // Latin Extended-A: upper and lower case alternate in pairs
    if ((c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c % 2 == 0) ? c + 1 : c;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 1) ? c + 1 : c;
    if (c == 0x178) return 0xFF;  // Ÿ
    if (c == 0x17F) return 's';   // long s
    return c;                     // İ and ı have no simple folding
  }
  if (c >= 0x370 && c < 0x400) {  // Greek
    if (c == 0x386) return 0x3AC;
    if (c >= 0x388 && c <= 0x38A) return c + 37;
    if (c == 0x38C) return 0x3CC;
    if (c == 0x38E || c == 0x38F) return c + 63;
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) return c + 32;
    if (c == 0x3C2) return 0x3C3;  // final sigma
    return c;
  }
  if (c >= 0x400 && c < 0x430) {  // Cyrillic capitals
    return c < 0x410 ? c + 80 : c + 32;
  }
  return c;
}

}  // namespace

bool TextEquals(std::string_view a, std::string_view b) {
  if (a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size()) == 0) return true;
  const auto* pa = reinterpret_cast<const unsigned char*>(a.data());
  const auto* pb = reinterpret_cast<const unsigned char*>(b.data());
  const unsigned char* const ea = pa + a.size();
  const unsigned char* const eb = pb + b.size();
  while (pa < ea && pb < eb) {
    if (*pa < 0x80 && *pb < 0x80) {
      if (FoldCase(*pa) != FoldCase(*pb)) return false;
      ++pa;
      ++pb;
      continue;
    }
    const utf8::Step sa = utf8::DecodeStep(pa, ea);
    const utf8::Step sb = utf8::DecodeStep(pb, eb);
    if (sa.valid && sb.valid) {
      if (FoldCase(sa.cp) != FoldCase(sb.cp)) return false;
    } else if (sa.length != sb.length || std::memcmp(pa, pb, sa.length) != 0) {
      // Malformed bytes match only the same bytes, not any other malformed stretch.
      return false;
    }
    pa += sa.length;
    pb += sb.length;
  }
  return pa == ea && pb == eb;
}

bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
  const std::int64_t n = Len(ending);
  return Len(text) >= n && TextEquals(Right(text, n), ending);
}

}  // namespace fw
