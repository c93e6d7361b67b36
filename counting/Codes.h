// The range of character codes that the counting tables cover.
#pragma once

#include <cstdint>

// Codes 0..65536 have a counter in the table; higher codes are counted apart.
constexpr std::int32_t kTableSize = 65537;
// The highest character code.
constexpr std::int32_t kMaxCode = 0x10FFFF;
