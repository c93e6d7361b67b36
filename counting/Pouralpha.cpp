/*
 * Pads with leading spaces to a width counted in fw::Len characters.
 */
#include "counting/Pouralpha.h"

fw::String pouralpha(const fw::String& text, int width) {
  const std::int64_t shortfall = std::int64_t(width) - fw::Len(text);
  if (shortfall <= 0) return text;
  return fw::String(std::size_t(shortfall), ' ') + text;
}
