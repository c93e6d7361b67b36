// Big-endian binary reading and writing over byte buffers.
#include "framework/files/BinaryStream.h"

#include <algorithm>

namespace fw {

// On a short read the position jumps to the end, so every later read also fails and Truncated()
// stays set.
std::int32_t BinaryReader::ReadLong() {
  if (Remaining() < 4) {
    truncated_ = true;
    pos_ = data_.size();
    return 0;
  }
  std::uint32_t v = 0;
  // Bytes go most significant first: 00 00 01 02 gives 258, and FF FF FF FF gives 0xFFFFFFFF,
  // which the cast turns into -1.
  for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(data_[pos_ + i]);
  pos_ += 4;
  return static_cast<std::int32_t>(v);
}

bool BinaryReader::ReadBoolean() {
  if (Remaining() < 1) {
    truncated_ = true;
    return false;
  }
  return data_[pos_++] != 0;
}

String BinaryReader::ReadPString() {
  if (Remaining() < 1) {
    truncated_ = true;
    return {};
  }
  const std::size_t length = static_cast<unsigned char>(data_[pos_]);
  // At least one byte remains here, so the subtraction cannot wrap; a length byte of 5 with only 3
  // bytes after it is a truncation.
  if (Remaining() - 1 < length) {
    truncated_ = true;
    pos_ = data_.size();
    return {};
  }
  String text(data_.substr(pos_ + 1, length));
  pos_ += 1 + length;
  return text;
}

String BinaryReader::Read(std::size_t byteCount) {
  // A short raw read takes what is left without setting Truncated.
  const std::size_t n = std::min(byteCount, Remaining());
  String bytes(data_.substr(pos_, n));
  pos_ += n;
  return bytes;
}

void BinaryWriter::WriteLong(std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  // Shifts 24, 16, 8, 0 write the high byte first, so -1 becomes FF FF FF FF, the inverse of
  // ReadLong.
  for (int shift = 24; shift >= 0; shift -= 8) bytes_.push_back(static_cast<char>((v >> shift) & 0xFF));
}

void BinaryWriter::WriteBoolean(bool value) { bytes_.push_back(value ? 1 : 0); }

bool BinaryWriter::WritePString(std::string_view text) {
  // The length has to fit in its one-byte prefix.
  if (text.size() > 255) return false;
  bytes_.push_back(static_cast<char>(static_cast<unsigned char>(text.size())));
  bytes_.append(text);
  return true;
}

void BinaryWriter::Write(std::string_view bytes) { bytes_.append(bytes); }

}  // namespace fw
