// The readers of the preferences folder: the preferences file, the name at
// the end of a file (the preferred list, the last-list file "der"), and the
// check that such a name is fit to become a list file's name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "counting/ListFile.h"
#include "counting/PreferencesFile.h"
#include "framework/text/Text.h"
#include "framework/text/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // The last-list file: a whole, valid name of at most kNomMaxOctets input bytes.
  const fw::String name = NomEnFinDeFichier(bytes);
  if (!fw::utf8::IsValid(name) || fw::Len(name) > std::int64_t(kNomMaxOctets)) std::abort();

  // The preferences file: refused whole, or values that write back to the
  // same Booleans, each group holding exactly one True.
  if (const auto values = LirePreferences(bytes)) {
    if (!GroupesCoherents(*values)) std::abort();
    const std::string written = EcrirePreferences(*values);
    if (written.compare(0, kPrefCount, bytes.substr(0, kPrefCount)) != 0) std::abort();
    if (!fw::utf8::IsValid(values->nomliste)) std::abort();
  }

  // A name accepted for a list file stays inside the lists folder.
  const fw::String raw(bytes);
  if (CheckListName(raw, "", {name}) == ListNameError::None) {
    if (raw.empty() || raw[0] == '.' || raw.find('/') != fw::String::npos || raw.size() > 255 ||
        !fw::utf8::IsValid(raw))
      std::abort();
    for (unsigned char c : raw)
      if (c < 0x20 || c == 0x7F) std::abort();
  }
  return 0;
}
