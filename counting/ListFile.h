// Punctuation lists as files, and the checks that keep a list sound: the
// bytes of a list file, the name a list is saved under and the new row typed
// into a list.
//
// A list file holds the codes of its rows, in row order, each as a
// big-endian signed 32-bit integer, and nothing else: n rows make 4 x n
// bytes. The last-list file holds the UTF-8 bytes of a name, nothing else.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/text/Text.h"

// A list of every code point is about 4.5 MB; larger files are refused unread.
constexpr std::size_t kMaxListFileBytes = 8u * 1024u * 1024u;

enum class ListFileError {
  None,
  BadLength,  // not a whole number of codes
  BadCode,    // a value outside 0..0x10FFFF, or a surrogate
  TooLarge,
};

struct ListFileParse {
  ListFileError error = ListFileError::None;
  std::vector<std::int32_t> codes;
  bool ok() const { return error == ListFileError::None; }
};

// Reads and checks a whole list file; on any error no code is returned.
ListFileParse ParseListFile(std::string_view bytes);
// The bytes of a list file. Every code given must be a valid code point.
std::string SerializeListFile(const std::vector<std::int32_t>& codes);

// Whether a code names a character a row may hold: 0..0x10FFFF, not a surrogate.
bool IsListCode(std::int64_t code);

// The longest name of a list, in bytes: the name of its file.
inline constexpr std::size_t kListNameMaxBytes = 255;

// How many of a name's first characters fit in kListNameMaxBytes: a name too
// long is refused with what the user can keep of it, in characters (which
// the user counts) rather than bytes (two or more for an accented letter).
std::int64_t ListNameCharactersKept(std::string_view name);

enum class ListNameError {
  None,
  Empty,     // "" (the built-in list's name too, when it is empty)
  Reserved,  // "." or "..", the built-in list's name, "Default", "Défaut"
  LeadingDot,
  BadCharacter,  // "/" or a control character
  TooLong,       // more than kListNameMaxBytes bytes
  InUse,         // the name of a list of the lists folder
  NotAList,      // the name of an item of the lists folder that is no list
};

// The check of a name under which a list is to be saved, as a file of the
// lists folder. builtInName: the built-in list's name; existing: the names of
// the items of the lists folder; notLists: those of them that are no list (a
// folder, a FIFO), so that the refusal says what holds the name. Names compare
// as the program compares texts (without regard to case).
ListNameError CheckListName(const fw::String& name, const fw::String& builtInName,
                            const std::vector<fw::String>& existing, const std::vector<fw::String>& notLists = {});

// The new row typed into a list: the character cell must hold exactly one
// code point and the code cell only digits, naming the same valid code point.
// Returns that code, or nothing when the row cannot be validated.
std::optional<std::int32_t> ValidateRow(const fw::String& characterCell, const fw::String& codeCell);

enum class RowError {
  None,
  NotACode,    // neither one character nor a code of digits
  OutOfRange,  // a code of digits beyond U+10FFFF, or a surrogate
  Duplicate,   // the code of a row already in the list
};

struct RowCheck {
  RowError error = RowError::None;
  std::int32_t code = 0;  // the row's code (also that of a duplicate)
};

// The check of the new row when it is validated: ValidateRow, then the codes
// of the rows already in the list (existing).
RowCheck CheckRow(const fw::String& characterCell, const fw::String& codeCell,
                  const std::vector<std::int32_t>& existing);

// The code cell that the character typed last gives, and the character cell
// that the code typed last gives ("" when it names no valid code point).
fw::String CodeCellForCharacter(const fw::String& characterCell);
fw::String CharacterCellForCode(const fw::String& codeCell);
