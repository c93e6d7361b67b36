// Any bytes given to the archive reader: it must never crash, read out of
// bounds or overflow, must give a reason for every refusal, and whatever it
// accepts must be written back byte for byte and read again to the same values.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "counting/Archive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const ArchiveParseResult parsed = ParseArchive(bytes);
  if (!parsed.ok) {
    if (parsed.error.empty()) __builtin_trap();
    return 0;
  }
  const ArchiveSerializeResult written = SerializeArchive(parsed.archive);
  if (!written.ok || written.bytes != bytes) __builtin_trap();
  const ArchiveParseResult again = ParseArchive(written.bytes);
  if (!again.ok || !(again.archive == parsed.archive)) __builtin_trap();
  return 0;
}
