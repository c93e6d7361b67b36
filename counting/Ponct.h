// The built-in punctuation set: 69 code points in ascending order.
#pragma once

#include <cstdint>
#include <vector>

std::vector<std::int32_t> BuiltInPunctuation();
