/*
 * Reads and writes list files as runs of 32-bit codes, and checks the names lists are saved under
 * and the rows typed into them. ParseListFile refuses oversized or misaligned input before reading
 * anything, then drops the whole file at the first code IsListCode refuses. CheckListName and
 * ListNameCharactersKept share the byte limit kListNameMaxBytes. ValidateRow, CheckRow and
 * CharacterCellForCode read a code cell through the same OnlyDigits and DigitsValue steps, so a
 * code that passes in one passes in the others.
 */
#include "counting/ListFile.h"

#include <algorithm>

#include "framework/files/BinaryStream.h"
#include "framework/text/Utf8.h"

// The parameter is 64-bit so that DigitsValue's -1 and every int32 can be tested without overflow:
// -1 and 0xD800 are refused, 0x10FFFF is kept.
bool IsListCode(std::int64_t code) { return code >= 0 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF); }

ListFileParse ParseListFile(std::string_view bytes) {
  ListFileParse result;
  // Size is tested before alignment, so an oversized file reports TooLarge even when its length is
  // not a multiple of 4.
  if (bytes.size() > kMaxListFileBytes) {
    result.error = ListFileError::TooLarge;
    return result;
  }
  if (bytes.size() % 4 != 0) {
    result.error = ListFileError::BadLength;
    return result;
  }
  std::vector<std::int32_t> codes;
  // The length is a multiple of 4 here, so this reserves exactly one slot per code.
  codes.reserve(bytes.size() / 4);
  fw::BinaryReader reader(bytes);
  while (!reader.AtEnd()) {
    const std::int32_t code = reader.ReadLong();
    if (!IsListCode(code)) {
      result.error = ListFileError::BadCode;
      return result;
    }
    // Codes are gathered in a local vector and moved into the result only after every one passes,
    // so a failed parse returns no codes.
    codes.push_back(code);
  }
  result.codes = std::move(codes);
  return result;
}

std::string SerializeListFile(const std::vector<std::int32_t>& codes) {
  fw::BinaryWriter writer;
  for (std::int32_t code : codes) writer.WriteLong(code);
  return writer.Bytes();
}

// Counts the characters whose last byte still falls within kListNameMaxBytes: for 200 ASCII bytes
// followed by two-byte letters, 27 letters end at byte 254 and the next would end at 256, so 227
// characters are kept.
std::int64_t ListNameCharactersKept(std::string_view name) {
  const char* p = name.data();
  const char* const end = p + name.size();
  std::int64_t kept = 0;
  while (p < end) {
    char32_t cp = 0;
    const std::size_t length = fw::DecodeUtf8(p, end, cp);
    // Tests where the character would end, so a character that straddles the limit is not counted.
    if (std::size_t(p + length - name.data()) > kListNameMaxBytes) break;
    p += length;
    ++kept;
  }
  return kept;
}

ListNameError CheckListName(const fw::String& name, const fw::String& builtInName,
                            const std::vector<fw::String>& existing, const std::vector<fw::String>& notLists) {
  // Order sets the reported error: "." and ".." give Reserved rather than LeadingDot, and a name
  // that is both too long and invalid UTF-8 gives TooLong.
  if (name.empty()) return ListNameError::Empty;
  if (name == "." || name == ".." || fw::TextEquals(name, builtInName) || fw::TextEquals(name, "Default") ||
      fw::TextEquals(name, "Défaut"))
    return ListNameError::Reserved;
  if (name[0] == '.') return ListNameError::LeadingDot;
  if (name.size() > kListNameMaxBytes) return ListNameError::TooLong;
  // Invalid UTF-8 would not name the same file when read back.
  if (!fw::utf8::IsValid(name)) return ListNameError::BadCharacter;
  const char* p = name.data();
  const char* end = p + name.size();
  while (p < end) {
    char32_t cp = 0;
    p += fw::DecodeUtf8(p, end, cp);
    // Refuses "/", the C0 controls, and the range 0x7F..0x9F.
    if (cp == '/' || cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return ListNameError::BadCharacter;
  }
  // A match that is a list returns InUse at once. Matches found in notLists only set this flag, so
  // NotAList is returned only when every matching item is no list.
  bool heldByOther = false;
  for (const fw::String& item : existing) {
    if (!fw::TextEquals(name, item)) continue;
    const bool isList = std::find(notLists.begin(), notLists.end(), item) == notLists.end();
    if (isList) return ListNameError::InUse;
    heldByOther = true;
  }
  return heldByOther ? ListNameError::NotAList : ListNameError::None;
}

namespace {

// An empty text is not digits, and signs or spaces fail.
bool OnlyDigits(const fw::String& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// The value of a text of digits, or -1 beyond every code point.
std::int64_t DigitsValue(const fw::String& s) {
  std::int64_t value = 0;
  for (char c : s) {
    // Stops as soon as the value passes 0x10FFFF, so a long run of digits cannot overflow. Leading
    // zeros are accepted: "0065" gives 65.
    value = value * 10 + (c - '0');
    if (value > 0x10FFFF) return -1;
  }
  return value;
}

}  // namespace

std::optional<std::int32_t> ValidateRow(const fw::String& characterCell, const fw::String& codeCell) {
  if (fw::Len(characterCell) != 1 || !OnlyDigits(codeCell)) return std::nullopt;
  const std::int64_t code = DigitsValue(codeCell);
  if (!IsListCode(code)) return std::nullopt;
  // A character cell holding invalid UTF-8 decodes to U+FFFD: compare bytes.
  if (fw::Chr(std::int32_t(code)) != characterCell) return std::nullopt;
  return std::int32_t(code);
}

RowCheck CheckRow(const fw::String& characterCell, const fw::String& codeCell,
                  const std::vector<std::int32_t>& existing) {
  RowCheck check;
  const std::optional<std::int32_t> code = ValidateRow(characterCell, codeCell);
  if (!code) {
    // Digits that name no character: the number is the reason, not the cell.
    const bool outOfRange = OnlyDigits(codeCell) && !IsListCode(DigitsValue(codeCell));
    check.error = outOfRange ? RowError::OutOfRange : RowError::NotACode;
    return check;
  }
  check.code = *code;
  // The code is set even for a duplicate, as RowCheck's field states.
  for (std::int32_t other : existing)
    if (other == *code) check.error = RowError::Duplicate;
  return check;
}

fw::String CodeCellForCharacter(const fw::String& characterCell) {
  if (characterCell.empty()) return {};
  // The code of the cell's character, as decimal text.
  return fw::Str(fw::Asc(characterCell));
}

fw::String CharacterCellForCode(const fw::String& codeCell) {
  // Empty, out-of-range or surrogate codes give "" through the same tests ValidateRow applies.
  if (!OnlyDigits(codeCell)) return {};
  const std::int64_t code = DigitsValue(codeCell);
  if (!IsListCode(code)) return {};
  return fw::Chr(std::int32_t(code));
}
