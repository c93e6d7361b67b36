#include "counting/Archive.h"

#include <algorithm>
#include <limits>

#include "counting/Codes.h"
#include "framework/BinaryStream.h"

namespace {

constexpr std::int64_t kFieldMax = std::numeric_limits<std::int32_t>::max();
using counting::kMaxCode;
using counting::kTableSize;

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
  if (bytes.empty()) return Refused("Le fichier est vide.");
  if (bytes.size() > kMaxArchiveBytes) return Refused("Le fichier est trop grand pour être une archive.");
  fw::BinaryReader in(bytes);
  ArchiveData data;
  data.rawTotal = in.ReadLong();
  if (in.Truncated()) return Refused("Le fichier est tronqué.");
  if (data.rawTotal < 0) return Refused("Le nombre brut de caractères est négatif.");
  std::int64_t sum = 0;
  std::int32_t previous = -1;
  while (!in.AtEnd()) {
    ArchiveRecord r;
    r.code = in.ReadLong();
    r.count = in.ReadLong();
    r.text = in.ReadPString();
    if (in.Truncated()) return Refused("Le fichier est tronqué.");
    if (r.code < 0 || r.code > kMaxCode)
      return Refused("Code de caractère hors limites : " + fw::Str(r.code) + ".");
    if (r.code <= previous) return Refused("Les codes de caractères ne sont pas dans l'ordre.");
    if (r.count <= 0)
      return Refused("Nombre d'occurrences invalide pour le code " + fw::Str(r.code) + ".");
    if (fw::Len(r.text) > 1)
      return Refused("Le texte du code " + fw::Str(r.code) + " a plus d'un caractère.");
    sum += r.count;  // at most 2^31 per record and 2^23 records: no overflow
    previous = r.code;
    data.records.push_back(std::move(r));
  }
  if (sum > data.rawTotal)
    return Refused("Les occurrences dépassent le nombre brut de caractères.");
  ArchiveParseResult result;
  result.ok = true;
  result.archive = std::move(data);
  return result;
}

ArchiveSerializeResult SerializeArchive(const ArchiveData& archive) {
  if (archive.rawTotal < 0 || archive.rawTotal > kFieldMax)
    return NotWritten("Le nombre brut de caractères (" + fw::Str(archive.rawTotal) +
                      ") dépasse ce qu'une archive peut contenir.");
  fw::BinaryWriter out;
  out.WriteLong(std::int32_t(archive.rawTotal));
  std::int64_t sum = 0;
  std::int32_t previous = -1;
  for (const ArchiveRecord& r : archive.records) {
    if (r.code < 0 || r.code > kMaxCode || r.code <= previous)
      return NotWritten("Code de caractère invalide : " + fw::Str(r.code) + ".");
    if (r.count <= 0)
      return NotWritten("Nombre d'occurrences invalide pour le code " + fw::Str(r.code) + ".");
    if (r.count > kFieldMax)
      return NotWritten("Le nombre d'occurrences du code " + fw::Str(r.code) + " (" + fw::Str(r.count) +
                        ") dépasse ce qu'une archive peut contenir.");
    if (fw::Len(r.text) > 1)
      return NotWritten("Le texte du code " + fw::Str(r.code) + " a plus d'un caractère.");
    sum += r.count;
    previous = r.code;
    out.WriteLong(r.code);
    out.WriteLong(std::int32_t(r.count));
    out.WritePString(r.text);  // at most one character: never refused
  }
  if (sum > archive.rawTotal)
    return NotWritten("Les occurrences dépassent le nombre brut de caractères.");
  ArchiveSerializeResult result;
  result.ok = true;
  result.bytes = out.Bytes();
  return result;
}

ArchiveData ArchiveFromTables(std::int64_t rawTotal, const std::vector<std::int64_t>& ttot,
                              const std::map<std::int32_t, std::int64_t>& ttotsup,
                              const std::vector<fw::String>& s,
                              const std::map<std::int32_t, fw::String>& ssup) {
  ArchiveData data;
  data.rawTotal = rawTotal;
  const std::int32_t tableEnd = std::int32_t(std::min<std::size_t>(ttot.size(), kTableSize));
  for (std::int32_t code = 0; code < tableEnd; ++code) {
    if (ttot[std::size_t(code)] == 0) continue;
    data.records.push_back({code, ttot[std::size_t(code)],
                            std::size_t(code) < s.size() ? s[std::size_t(code)] : fw::String()});
  }
  for (const auto& [code, count] : ttotsup) {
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
