// Layer internals: the bytes of a selection being received, in one block
// that grows in place (the C library grows a large block by remapping it,
// without a copy), bounded, and handed over to a text buffer without a copy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "framework/text/TextBuffer.h"

namespace fw::detail {

class SelectionBytes {
 public:
  // At most `bound` bytes are held.
  explicit SelectionBytes(std::uint64_t bound) : bound_(bound) {}
  SelectionBytes(const SelectionBytes&) = delete;
  SelectionBytes& operator=(const SelectionBytes&) = delete;
  ~SelectionBytes();

  // Room for `total` bytes in all, asked for at once when the size is
  // announced. False when the bound or the memory does not allow it.
  bool Reserve(std::uint64_t total);
  // False, with nothing appended, past the bound or when no memory is left.
  bool Append(const char* bytes, std::size_t n);
  // Latin-1 bytes, appended as UTF-8.
  bool AppendLatin1(const char* bytes, std::size_t n);

  std::uint64_t size() const { return size_; }

  // The bytes, handed over to a text buffer that frees them; nothing when no
  // memory is left to hand them over (the bytes are freed then).
  std::optional<TextBuffer> Release();

 private:
  bool Grow(std::uint64_t wanted);

  std::uint64_t bound_;
  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace fw::detail
