// 24-bit RGB colour, written #RRGGBB.
#pragma once

#include <cstdint>

namespace fw {

// Packs a 24-bit colour as 0xRRGGBB: the constructor drops any bits above 24 (0x12345678 keeps
// 0x345678), and each getter shifts out its own 8-bit channel.
struct Color {
  std::uint32_t rgb = 0;  // 0xRRGGBB
  constexpr Color() = default;
  constexpr explicit Color(std::uint32_t value) : rgb(value & 0xFFFFFFu) {}
  constexpr int Red() const { return int((rgb >> 16) & 0xFF); }
  constexpr int Green() const { return int((rgb >> 8) & 0xFF); }
  constexpr int Blue() const { return int(rgb & 0xFF); }
  friend constexpr bool operator==(Color a, Color b) { return a.rgb == b.rgb; }
};

// Each channel keeps only its low 8 bits, so RGB(256, 0, 0) is black.
constexpr Color RGB(int r, int g, int b) {
  return Color((std::uint32_t(r & 0xFF) << 16) | (std::uint32_t(g & 0xFF) << 8) | std::uint32_t(b & 0xFF));
}

}  // namespace fw
