// Synthetic texts for the benchmark: French-like prose (mostly ASCII with
// accented letters, typographic apostrophes and guillemets) and a mixed-script
// text (CJK ideographs, kana, emoji, some Latin).
#pragma once

#include <cstddef>
#include <string>

namespace bench {

// About `bytes` bytes of UTF-8 (always whole characters), the same for a seed.
std::string FrenchLikeText(std::size_t bytes, unsigned seed = 1);
std::string MixedScriptText(std::size_t bytes, unsigned seed = 2);

// Writes exactly `bytes` bytes of the kind of text into out, made a chunk at
// a time (so that no second copy of the whole text is ever held); the end is
// padded with spaces so that it holds whole characters only.
void FillText(char* out, std::size_t bytes, bool mixed);

}  // namespace bench
