// Text functions of the platform layer. Strings are UTF-8 (std::string); every
// position and length below counts characters (code points), not bytes.
// Invalid UTF-8 decodes to U+FFFD, one per maximal invalid subpart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fw {

using String = std::string;

constexpr char32_t kReplacementCharacter = 0xFFFD;

namespace detail {
std::size_t DecodeUtf8MultiByte(const char* p, const char* end, char32_t& cp) noexcept;
}

// Decodes one code point at p (p < end). Returns the number of bytes consumed
// (at least 1) and stores the code point, or U+FFFD for an invalid subpart.
// ASCII is decoded inline: callers loop over whole texts.
inline std::size_t DecodeUtf8(const char* p, const char* end, char32_t& cp) noexcept {
  const auto b0 = static_cast<unsigned char>(*p);
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  return detail::DecodeUtf8MultiByte(p, end, cp);
}

// Appends the UTF-8 form of cp (U+FFFD for a surrogate or a value past U+10FFFF).
void AppendUtf8(String& out, char32_t cp);

// Number of characters of s.
std::int64_t Len(std::string_view s) noexcept;
// Byte offset of the character at index (0-based) in s; s.size() when past the end.
std::size_t ByteOffsetOfChar(std::string_view s, std::int64_t charIndex) noexcept;

// Mid(s, start, length): `length` characters from the 1-based position `start`
// (a start below 1 counts as 1; negative length: to the end). Left/Right: the
// first/last n characters (none for n <= 0, the whole text past its length).
String Mid(std::string_view s, std::int64_t start, std::int64_t length = -1);
String Left(std::string_view s, std::int64_t n);
String Right(std::string_view s, std::int64_t n);

// Code of the first character (0 for the empty text); the character of a code.
std::int32_t Asc(std::string_view s) noexcept;
String Chr(std::int32_t code);

// Decimal text of an integer, without padding.
String Str(std::int64_t value);
// The number that a text starts with, after leading spaces and tabs: an
// optional sign, digits with an optional '.' fraction and exponent (0 when none).
double Val(std::string_view s) noexcept;

// Case-insensitive equality used for every text comparison of the program
// (simple case folding of Latin, Greek and Cyrillic letters; no locale).
bool TextEquals(std::string_view a, std::string_view b);
// Whether text ends with ending under that comparison (a file name and its
// extension: "Résultats.VLK" ends with ".vlk").
bool EndsWithIgnoringCase(std::string_view text, std::string_view ending);

// The order of names listed for a person: without regard to case or accents
// ("élan" between "Delta" and "Gamma"), then byte order, so that the order is
// total. Independent of the locale.
bool TextSortsBefore(std::string_view a, std::string_view b);

// Number formatting with the patterns of the program ("###,###,###,###",
// "###.000", ...): '#' an optional digit, '0' a required digit, ',' in the
// integer part turns on grouping by thousands, '.' marks the decimal sign.
// Written the French way whatever the locale: the thousands grouped with
// U+202F (narrow no-break space, one character of three bytes: "1 234"), a
// decimal comma. Rounds half away from zero; a number longer than the pattern
// is printed whole; an all-'#' integer part prints no lone zero before the
// decimal sign (",500") but zero without decimals is "0".
String Format(double value, std::string_view pattern);

// Interface texts keep carriage returns (code 13) as line breaks; widgets
// need line feeds.
String CrToLf(std::string_view s);

}  // namespace fw
