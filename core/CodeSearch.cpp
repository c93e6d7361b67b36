/*
 * Finds the list row tagged with a character code, and rejects any code that is fractional,
 * negative or beyond 0x10FFFF.
 */
#include "core/CodeSearch.h"

#include <cmath>
#include <cstdint>

int FindCodeRow(const fw::ListBox& list, double code) {
  if (!(code >= 0 && code <= double(0x10FFFF)) || code != std::floor(code)) return -1;
  return list.RowWithTag(std::int64_t(code));
}
