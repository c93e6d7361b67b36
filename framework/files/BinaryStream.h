// Binary streams over a byte buffer: big-endian 32-bit integers, a Boolean as
// one byte, a string as a one-byte length followed by its UTF-8 bytes.
// Readers never read past the end: a short read sets Truncated() and yields 0
// or the empty text. Writers collect bytes; SaveFile() writes them atomically.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/text/Text.h"

namespace fw {

class BinaryReader {
 public:
  // The reader keeps a view of the bytes: they must outlive it.
  explicit BinaryReader(std::string_view bytes) : data_(bytes) {}
  explicit BinaryReader(const char* bytes) : data_(bytes) {}
  explicit BinaryReader(std::string&&) = delete;  // would read freed memory
  bool AtEnd() const { return pos_ >= data_.size(); }
  bool EOF_() const { return AtEnd(); }
  std::size_t Position() const { return pos_; }
  std::size_t Remaining() const { return data_.size() - pos_; }
  bool Truncated() const { return truncated_; }

  std::int32_t ReadLong();
  bool ReadBoolean();
  String ReadPString();
  // At most byteCount bytes, fewer at the end (a short raw read is not Truncated).
  String Read(std::size_t byteCount);

 private:
  std::string_view data_;
  std::size_t pos_ = 0;
  bool truncated_ = false;
};

class BinaryWriter {
 public:
  void WriteLong(std::int32_t value);
  void WriteBoolean(bool value);
  // Refuses (returns false, writes nothing) a text longer than 255 bytes.
  bool WritePString(std::string_view text);
  void Write(std::string_view bytes);
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace fw
