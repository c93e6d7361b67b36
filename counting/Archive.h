// The results archive as bytes. The file is a flat sequence of big-endian
// 32-bit signed integers and strings (a one-byte length, then UTF-8 bytes):
//   raw total
//   then, for each code with a non-zero count, in increasing code order
//   (codes above 65536 after the table's): code, count, text.
// There is no header and no record count: the records run to the end.
//
// Reading checks the whole file before anything is used, so a bad file never
// changes the counters; writing refuses a count that a 32-bit field cannot
// hold instead of wrapping it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/text/Text.h"

// The extension of an archive's file name, the one spelling of it.
inline constexpr char kArchiveExtension[] = ".vlk";
inline constexpr std::size_t kArchiveExtensionLength = sizeof kArchiveExtension - 1;

// Larger files are refused unread (a full archive of every code is ~15 MB).
constexpr std::size_t kMaxArchiveBytes = 64u * 1024u * 1024u;

struct ArchiveRecord {
  std::int32_t code = 0;
  std::int64_t count = 0;
  fw::String text;  // the character as the count recorded it, often empty

  friend bool operator==(const ArchiveRecord&, const ArchiveRecord&) = default;
};

struct ArchiveData {
  std::int64_t rawTotal = 0;
  std::vector<ArchiveRecord> records;  // increasing codes

  friend bool operator==(const ArchiveData&, const ArchiveData&) = default;
};

struct ArchiveParseResult {
  bool ok = false;
  ArchiveData archive;
  fw::String error;  // why the file is not an archive, when !ok (a diagnostic, never shown:
                     // the user is told with the texts table's message)
};

struct ArchiveSerializeResult {
  bool ok = false;
  std::string bytes;
  fw::String error;  // why the results cannot be written, when !ok (a diagnostic)
};

// Reads and checks a whole archive.
ArchiveParseResult ParseArchive(std::string_view bytes);

// The archive of the given values, or an error when a value does not fit the
// format (a count or the raw total beyond 2,147,483,647, counts that add up
// to more than the raw total, codes out of order, a text of several
// characters): everything written can be read back.
ArchiveSerializeResult SerializeArchive(const ArchiveData& archive);

// The archive of the counting tables: ttot and s for codes 0..65536, ttotsup
// and ssup above.
ArchiveData ArchiveFromTables(std::int64_t rawTotal, const std::vector<std::int64_t>& ttot,
                              const std::map<std::int32_t, std::int64_t>& ttotsup, const std::vector<fw::String>& s,
                              const std::map<std::int32_t, fw::String>& ssup);
ArchiveSerializeResult SerializeArchive(std::int64_t rawTotal, const std::vector<std::int64_t>& ttot,
                                        const std::map<std::int32_t, std::int64_t>& ttotsup,
                                        const std::vector<fw::String>& s,
                                        const std::map<std::int32_t, fw::String>& ssup);
