// The printed form of a punctuation list: a title and the list's name, then
// framed two-column blocks (the character, its code), three blocks a page,
// and "Page n" at the foot of every page. Built as a list of drawing steps in
// the page coordinates of the layout (points, 560 x 792), which the printer
// fits into its printable area.
#pragma once

#include <utility>
#include <vector>

#include "framework/text/Text.h"

namespace listprintout {

constexpr int kLayoutWidth = 560;
constexpr int kLayoutHeight = 792;
constexpr int kTextSize = 10;

// One block: the page (1-based), its left edge, its heading baseline, the
// first row it shows and how many.
struct Block {
  int page = 1;
  int x = 0;
  int y = 0;
  int first = 0;
  int count = 0;
  friend bool operator==(const Block&, const Block&) = default;
};
std::vector<Block> Blocks(int rows);

struct Step {
  enum Kind { Text, Line, NewPage } kind = Text;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  fw::String text;
  bool grey = false;
};

// rows: the cells of the list (character, code text as the list shows it).
// footer: the text before the page number.
std::vector<Step> Layout(const fw::String& title, const fw::String& name,
                         const std::vector<std::pair<fw::String, fw::String>>& rows, const fw::String& footer);

}  // namespace listprintout
