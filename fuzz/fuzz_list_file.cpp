// The punctuation list file reader: any bytes are either refused whole or
// give codes that are all valid and that write back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "counting/ListFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ListFileParse parsed = ParseListFile(bytes);
  if (!parsed.ok()) {
    if (!parsed.codes.empty()) std::abort();
    return 0;
  }
  for (std::int32_t code : parsed.codes)
    if (!IsListCode(code)) std::abort();
  if (SerializeListFile(parsed.codes) != bytes) std::abort();
  return 0;
}
