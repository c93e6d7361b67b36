// The bytes of a selection being received.
#include "framework/transfer/SelectionBytes.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace fw::detail {

SelectionBytes::~SelectionBytes() { std::free(data_); }

bool SelectionBytes::Grow(std::uint64_t wanted) {
  if (wanted <= capacity_) return true;
  if (wanted > bound_ || wanted > SIZE_MAX) return false;
  void* grown = std::realloc(data_, std::size_t(wanted));
  if (grown == nullptr) return false;  // the old block stays ours
  data_ = static_cast<char*>(grown);
  capacity_ = std::size_t(wanted);
  return true;
}

bool SelectionBytes::Reserve(std::uint64_t total) { return Grow(total); }

bool SelectionBytes::Append(const char* bytes, std::size_t n) {
  if (n == 0) return true;
  const std::uint64_t needed = std::uint64_t(size_) + n;
  if (needed > capacity_) {
    // Half as much again, so that a text of unknown size is not copied at
    // every piece; never past the bound, where the exact need may still fit.
    const std::uint64_t ample =
        std::min<std::uint64_t>(std::max<std::uint64_t>(needed, capacity_ + capacity_ / 2 + (1u << 20)), bound_);
    if (!Grow(std::max(ample, needed))) return false;
  }
  std::memcpy(data_ + size_, bytes, n);
  size_ += n;
  return true;
}

bool SelectionBytes::AppendLatin1(const char* bytes, std::size_t n) {
  // Each byte of 0x80 and above becomes two UTF-8 bytes.
  char piece[8192];
  while (n > 0) {
    std::size_t used = 0, taken = 0;
    while (taken < n && used + 2 <= sizeof piece) {
      const auto b = static_cast<unsigned char>(bytes[taken++]);
      if (b < 0x80) {
        piece[used++] = char(b);
      } else {
        piece[used++] = char(0xC0 | (b >> 6));
        piece[used++] = char(0x80 | (b & 0x3F));
      }
    }
    if (!Append(piece, used)) return false;
    bytes += taken;
    n -= taken;
  }
  return true;
}

std::optional<TextBuffer> SelectionBytes::Release() {
  if (size_ == 0) return TextBuffer();
  if (void* fitted = std::realloc(data_, size_)) data_ = static_cast<char*>(fitted);
  // The block is the shared pointer's from here on: should its control block
  // fail to be allocated, it frees the block itself, and it must not be freed
  // here a second time.
  char* block = data_;
  const std::string_view view(block, size_);
  data_ = nullptr;
  size_ = capacity_ = 0;
  try {
    std::shared_ptr<const void> owner(block, &std::free);
    return TextBuffer(std::move(owner), view);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

}  // namespace fw::detail
