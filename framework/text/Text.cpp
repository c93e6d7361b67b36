// Character-based text functions over UTF-8: lengths and positions count code
// points. The scans skip runs of ASCII a word at a time, since the program
// measures and cuts very long texts.
#include "framework/text/Text.h"

#include <algorithm>

#include "framework/text/Utf8.h"

namespace fw {

namespace {

using utf8::Ascii32;
using utf8::DecodeStep;
using utf8::kHighBits;
using utf8::LoadWord;

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

// Advances p over at most `count` characters; returns the new position and
// lowers count by the characters skipped.
const unsigned char* SkipForward(const unsigned char* p, const unsigned char* end, std::int64_t& count) noexcept {
  while (count > 0 && p < end) {
    while (count >= 32 && end - p >= 32 && Ascii32(p)) {
      p += 32;
      count -= 32;
    }
    while (count >= 8 && end - p >= 8 && (LoadWord(p) & kHighBits) == 0) {
      p += 8;
      count -= 8;
    }
    if (count == 0 || p >= end) break;
    p += *p < 0x80 ? 1 : DecodeStep(p, end).length;
    --count;
  }
  return p;
}

// Start of the character that ends at q, when it can be told by looking
// backwards: an ASCII byte, or a well-formed sequence (whose lead byte is
// always where a forward decoding starts a character, since decoding never
// takes a lead byte as a trailing byte). nullptr when the bytes before q are
// not well formed: the caller then decodes from the front.
const unsigned char* StepBack(const unsigned char* begin, const unsigned char* q) noexcept {
  if (q[-1] < 0x80) return q - 1;
  for (int back = 2; back <= 4 && q - begin >= back; ++back) {
    const unsigned char* c = q - back;
    if ((*c & 0xC0) != 0x80) {
      const utf8::Step st = DecodeStep(c, q);
      return st.valid && c + st.length == q ? c : nullptr;
    }
  }
  return nullptr;
}

}  // namespace

std::size_t detail::DecodeUtf8MultiByte(const char* p, const char* end, char32_t& cp) noexcept {
  const auto* up = reinterpret_cast<const unsigned char*>(p);
  const utf8::Step st = DecodeStep(up, reinterpret_cast<const unsigned char*>(end));
  cp = st.cp;
  return st.length;
}

void AppendUtf8(String& out, char32_t cp) {
  if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacementCharacter;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::int64_t Len(std::string_view s) noexcept {
  const unsigned char* p = Bytes(s);
  const unsigned char* const end = p + s.size();
  std::int64_t n = 0;
  while (p < end) {
    while (end - p >= 32 && Ascii32(p)) {
      p += 32;
      n += 32;
    }
    while (end - p >= 8 && (LoadWord(p) & kHighBits) == 0) {
      p += 8;
      n += 8;
    }
    // A few characters one at a time, until the next ASCII run.
    while (p < end) {
      if (*p < 0x80) {
        ++p;
        ++n;
        if (end - p >= 8 && (LoadWord(p) & kHighBits) == 0) break;
      } else {
        p += DecodeStep(p, end).length;
        ++n;
      }
    }
  }
  return n;
}

std::size_t ByteOffsetOfChar(std::string_view s, std::int64_t charIndex) noexcept {
  if (charIndex <= 0) return 0;
  const unsigned char* begin = Bytes(s);
  return static_cast<std::size_t>(SkipForward(begin, begin + s.size(), charIndex) - begin);
}

String Mid(std::string_view s, std::int64_t start, std::int64_t length) {
  if (length == 0) return {};
  const std::size_t from = ByteOffsetOfChar(s, std::max<std::int64_t>(start, 1) - 1);
  std::string_view rest = s.substr(from);
  if (length < 0) return String(rest);
  return String(rest.substr(0, ByteOffsetOfChar(rest, length)));
}

String Left(std::string_view s, std::int64_t n) {
  if (n <= 0) return {};
  return String(s.substr(0, ByteOffsetOfChar(s, n)));
}

String Right(std::string_view s, std::int64_t n) {
  if (n <= 0) return {};
  const unsigned char* const begin = Bytes(s);
  const unsigned char* q = begin + s.size();
  std::int64_t left = n;
  while (left > 0 && q > begin) {
    while (left >= 8 && q - begin >= 8 && (LoadWord(q - 8) & kHighBits) == 0) {
      q -= 8;
      left -= 8;
    }
    if (left == 0 || q == begin) break;
    const unsigned char* prev = StepBack(begin, q);
    if (prev == nullptr) {
      // Malformed bytes: find the boundary from the front.
      const std::int64_t total = Len(s);
      return String(s.substr(ByteOffsetOfChar(s, std::max<std::int64_t>(total - n, 0))));
    }
    q = prev;
    --left;
  }
  return String(s.substr(static_cast<std::size_t>(q - begin)));
}

std::int32_t Asc(std::string_view s) noexcept {
  if (s.empty()) return 0;
  const unsigned char* p = Bytes(s);
  return static_cast<std::int32_t>(DecodeStep(p, p + s.size()).cp);
}

String Chr(std::int32_t code) {
  String out;
  AppendUtf8(out, code < 0 ? kReplacementCharacter : static_cast<char32_t>(code));
  return out;
}

String CrToLf(std::string_view s) {
  String out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r') {
      out.push_back('\n');
      if (i + 1 < s.size() && s[i + 1] == '\n') ++i;  // CR LF is one line break
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

}  // namespace fw
