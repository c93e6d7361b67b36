// A text's UTF-8 bytes, read-only, held by whatever produced them: a string
// moved in, or the buffer the system handed over with a drop or the
// clipboard. Copies share the bytes; a long text is never copied.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string_view>

#include "framework/text/Text.h"

namespace fw {

class TextBuffer {
 public:
  TextBuffer() = default;
  // Takes the string (moved in by the caller; a copy otherwise).
  TextBuffer(String text);                                    // NOLINT: a string is a text buffer
  TextBuffer(const char* text) : TextBuffer(String(text)) {}  // NOLINT
  // Bytes kept alive by owner.
  TextBuffer(std::shared_ptr<const void> owner, std::string_view bytes) : owner_(std::move(owner)), bytes_(bytes) {}

  std::string_view View() const { return bytes_; }
  bool empty() const { return bytes_.empty(); }
  std::size_t size() const { return bytes_.size(); }
  const char* data() const { return bytes_.data(); }
  // Lets go of the bytes (freed when no other buffer shares them).
  void clear() {
    owner_.reset();
    bytes_ = {};
  }
  // Whoever keeps the bytes alive (for handing them over to be freed).
  std::shared_ptr<const void> Owner() const { return owner_; }

  friend bool operator==(const TextBuffer& a, const TextBuffer& b) { return a.bytes_ == b.bytes_; }
  friend bool operator==(const TextBuffer& a, const String& b) { return a.bytes_ == b; }
  friend bool operator==(const TextBuffer& a, const char* b) { return a.bytes_ == b; }

 private:
  std::shared_ptr<const void> owner_;
  std::string_view bytes_;
};

std::ostream& operator<<(std::ostream& os, const TextBuffer& text);

// Lets go of the text. When it held the last reference to bytes of
// kReleaseApartBytes or more, they are freed on a thread of their own,
// so that the caller does not wait while hundreds of megabytes go back to
// the system; the pages go back a few megabytes at a time before the block
// is freed (see TextBuffer.cpp). Bytes another buffer still shares are left
// as they are.
inline constexpr std::size_t kReleaseApartBytes = std::size_t(16) << 20;
void ReleaseApart(TextBuffer&& text);

}  // namespace fw
