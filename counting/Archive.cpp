/*
 * Reads and writes the results archive and builds one from the counting tables. ParseArchive reads
 * records to the end of the input and refuses the whole file at the first bad value: a code out of
 * range or not above the one before, a count not positive, or a text longer than one character.
 * SerializeArchive applies the same checks plus the 32-bit limits before any bytes are returned.
 * ArchiveFromTables emits table codes, then map codes above the table, so its records come out in
 * increasing code order.
 */
#include "counting/Archive.h"

#include <algorithm>
#include <limits>

#include "counting/Codes.h"
#include "framework/files/BinaryStream.h"

namespace {

// The largest value a 32-bit signed field holds; counts or raw totals above it are refused rather
// than wrapped by the int32_t casts.
constexpr std::int64_t kFieldMax = std::numeric_limits<std::int32_t>::max();

ArchiveParseResult Refused(fw::String why) {
  ArchiveParseResult r;
  r.error = std::move(why);
  return r;
}

ArchiveSerializeResult NotWritten(fw::String why) {
  ArchiveSerializeResult r;
  r.error = std::move(why);
  return r;
}

}  // namespace

ArchiveParseResult ParseArchive(std::string_view bytes) {
  if (bytes.empty()) return Refused("empty file");
  if (bytes.size() > kMaxArchiveBytes) return Refused("file too large for an archive");
  fw::BinaryReader in(bytes);
  ArchiveData data;
  data.rawTotal = in.ReadLong();
  if (in.Truncated()) return Refused("truncated file");
  if (data.rawTotal < 0) return Refused("negative raw total");
  std::int64_t sum = 0;
  // Starting at -1 lets code 0 be the first record; every later code must be strictly greater, so
  // a repeated code is refused as out of order.
  std::int32_t previous = -1;
  while (!in.AtEnd()) {
    ArchiveRecord r;
    r.code = in.ReadLong();
    r.count = in.ReadLong();
    r.text = in.ReadPString();
    if (in.Truncated()) return Refused("truncated file");
    if (r.code < 0 || r.code > kMaxCode) return Refused("code out of range: " + fw::Str(r.code));
    if (r.code <= previous) return Refused("codes out of order");
    if (r.count <= 0) return Refused("invalid count for code " + fw::Str(r.code));
    if (fw::Len(r.text) > 1) return Refused("text of code " + fw::Str(r.code) + " longer than one character");
    sum += r.count;  // at most 2^31 per record and 2^23 records: no overflow
    previous = r.code;
    data.records.push_back(std::move(r));
  }
  // The counts may add up to less than the raw total: a raw total of 10 with counts 3 and 4 is
  // accepted.
  if (sum > data.rawTotal) return Refused("counts above the raw total");
  ArchiveParseResult result;
  result.ok = true;
  result.archive = std::move(data);
  return result;
}

ArchiveSerializeResult SerializeArchive(const ArchiveData& archive) {
  if (archive.rawTotal < 0 || archive.rawTotal > kFieldMax)
    return NotWritten("raw total " + fw::Str(archive.rawTotal) + " beyond a 32-bit field");
  fw::BinaryWriter out;
  out.WriteLong(std::int32_t(archive.rawTotal));
  std::int64_t sum = 0;
  std::int32_t previous = -1;
  for (const ArchiveRecord& r : archive.records) {
    if (r.code < 0 || r.code > kMaxCode || r.code <= previous) return NotWritten("invalid code: " + fw::Str(r.code));
    if (r.count <= 0) return NotWritten("invalid count for code " + fw::Str(r.code));
    if (r.count > kFieldMax)
      return NotWritten("count " + fw::Str(r.count) + " of code " + fw::Str(r.code) + " beyond a 32-bit field");
    if (fw::Len(r.text) > 1) return NotWritten("text of code " + fw::Str(r.code) + " longer than one character");
    sum += r.count;
    previous = r.code;
    out.WriteLong(r.code);
    out.WriteLong(std::int32_t(r.count));
    out.WritePString(r.text);  // at most one character: never refused
  }
  if (sum > archive.rawTotal) return NotWritten("counts above the raw total");
  ArchiveSerializeResult result;
  result.ok = true;
  result.bytes = out.Bytes();
  return result;
}

ArchiveData ArchiveFromTables(std::int64_t rawTotal, const std::vector<std::int64_t>& ttot,
                              const std::map<std::int32_t, std::int64_t>& ttotsup, const std::vector<fw::String>& s,
                              const std::map<std::int32_t, fw::String>& ssup) {
  ArchiveData data;
  data.rawTotal = rawTotal;
  // Entries of ttot past kTableSize are ignored, and a shorter ttot shortens the scan.
  const std::int32_t tableEnd = std::int32_t(std::min<std::size_t>(ttot.size(), kTableSize));
  for (std::int32_t code = 0; code < tableEnd; ++code) {
    // A zero count gets no record, since ParseArchive refuses counts of zero or below.
    if (ttot[std::size_t(code)] == 0) continue;
    data.records.push_back(
        {code, ttot[std::size_t(code)], std::size_t(code) < s.size() ? s[std::size_t(code)] : fw::String()});
  }
  for (const auto& [code, count] : ttotsup) {
    // Map codes inside the table's range are skipped so that no code is written twice or out of
    // order.
    if (count == 0 || code < kTableSize) continue;
    const auto text = ssup.find(code);
    data.records.push_back({code, count, text != ssup.end() ? text->second : fw::String()});
  }
  return data;
}

ArchiveSerializeResult SerializeArchive(std::int64_t rawTotal, const std::vector<std::int64_t>& ttot,
                                        const std::map<std::int32_t, std::int64_t>& ttotsup,
                                        const std::vector<fw::String>& s,
                                        const std::map<std::int32_t, fw::String>& ssup) {
  return SerializeArchive(ArchiveFromTables(rawTotal, ttot, ttotsup, s, ssup));
}
