// The count of a text into the occurrence tables. The text is read in blocks
// of 1,024 characters followed by fewer than 1,024 characters; before each
// block the caller gets a yield check and a progress step, so a long count
// keeps the windows live and the bars moving without any per-character call.
//
// The text of a character is recorded (tables `s`, `ssup`) for the characters
// of two stretches of the text only: positions [n - n mod 65536,
// n - n mod 16384) and [n - n mod 4096, n - n mod 1024). Archives store those
// texts, and stored archives rely on which texts are present.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "counting/Codes.h"
#include "framework/text/Text.h"

// Size of a progress step and of the blocks between yield checks.
constexpr std::int64_t kBlockChars = 1024;

struct CountTables {
  std::vector<std::int64_t>& ttot;                // kTableSize entries
  std::map<std::int32_t, std::int64_t>& ttotsup;  // codes above 65536
  std::vector<fw::String>& s;                     // kTableSize entries
  std::map<std::int32_t, fw::String>& ssup;
};

struct CountHooks {
  // Called between blocks, before each block of 1,024 characters.
  std::function<void()> yieldCheck;
  // Called before the characters of a block of 1,024 are counted; the
  // argument is the position (0-based, in characters) of its first character.
  std::function<void(std::int64_t position)> beforeBlock;
};

// Counts every character of text once, in text order, and returns their
// number. `expected` (QuickLength(text)) places the block calls: a block call
// is made for each whole block of `expected` characters. The texts are
// recorded once the count has found the number of characters. The tables are
// complete when it returns, also when a hook throws; between blocks they may
// lag behind the position.
std::int64_t CountText(std::string_view text, std::int64_t expected, CountTables tables, const CountHooks& hooks = {});

// Number of characters of a text (invalid sequences counted as the decoder
// replaces them). yieldCheck, when given, is called after every megabyte or so.
std::int64_t CharacterCount(std::string_view text);
std::int64_t CharacterCount(std::string_view text, const std::function<void()>& yieldCheck);

// The number of bytes that do not continue a character, read at memory
// speed: the number of characters of a well-formed text; a text with invalid
// sequences may hold more characters (the count finds the exact number).
std::int64_t QuickLength(std::string_view text, const std::function<void()>& yieldCheck = {});

// The stretches of the text whose characters have their text recorded.
struct CaptureRange {
  std::int64_t begin, end;  // [begin, end), in characters
};
CaptureRange CaptureRangeLarge(std::int64_t n);  // the stretch of 16,384-blocks
CaptureRange CaptureRangeSmall(std::int64_t n);  // the stretch of 1,024-blocks
