// The readers of the preferences folder: the last-list file's name, and the
// check that a name read back (or typed) is fit to become a list file's name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "counting/ListFile.h"
#include "framework/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const fw::String name = DecodeLastListName(bytes);
  // The name is valid UTF-8: decoding it again changes nothing.
  if (name.size() <= kMaxLastListBytes && DecodeLastListName(name) != name) std::abort();
  if (fw::Len(name) > std::int64_t(kMaxLastListBytes)) std::abort();
  const fw::String raw(bytes);
  if (CheckListName(raw, "", {name}) == ListNameError::None) {
    // An accepted name stays inside the lists folder.
    if (raw.empty() || raw[0] == '.' || raw.find('/') != fw::String::npos || raw.size() > 255) std::abort();
    for (unsigned char c : raw)
      if (c < 0x20 || c == 0x7F) std::abort();
  }
  return 0;
}
