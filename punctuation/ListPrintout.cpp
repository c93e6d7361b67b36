/*
 * Lays out a list for printing as a flat sequence of drawing steps. Blocks splits the rows into
 * column blocks: the first holds up to 50 rows below the title, and each later one holds 53.
 * Layout walks these blocks and, whenever the page number changes, emits the finished page's
 * footer and a NewPage step. DrawBlock frames each block's two columns and writes their cells.
 */
#include "punctuation/ListPrintout.h"

#include <algorithm>

namespace listprintout {

std::vector<Block> Blocks(int rows) {
  std::vector<Block> blocks;
  // The first block's heading sits at y 65, below the title at 20 and the name at 35, and it holds
  // 50 rows.
  Block b{1, 20, 65, 0, 50};
  for (;;) {
    // With 120 rows, the blocks are 0–49, then 50–102 at x 194, then 103–119 (count 17) at x 368.
    // With 0 rows, one empty block is still made.
    const bool last = rows - b.first <= b.count;
    if (last) b.count = std::max(0, rows - b.first);
    blocks.push_back(b);
    if (last) break;
    b.first += b.count;
    b.x += 174;
    b.y = 23;
    b.count = 53;
    // x runs 20, 194, 368; the next step, 542, passes 500, so every fourth block starts a new page
    // at x 20.
    if (b.x > 500) {
      ++b.page;
      b.x = 20;
    }
  }
  return blocks;
}

namespace {

void Line(std::vector<Step>& out, int x1, int y1, int x2, int y2, bool grey = false) {
  Step s;
  s.kind = Step::Line;
  s.x1 = x1, s.y1 = y1, s.x2 = x2, s.y2 = y2;
  s.grey = grey;
  out.push_back(std::move(s));
}

void Text(std::vector<Step>& out, const fw::String& text, int x, int y) {
  Step s;
  s.kind = Step::Text;
  s.x1 = x, s.y1 = y;
  s.text = text;
  out.push_back(std::move(s));
}

// Written at x 500, y 780: the footer text followed by the page number.
void Footer(std::vector<Step>& out, const fw::String& footer, int page) { Text(out, footer + fw::Str(page), 500, 780); }

void DrawBlock(std::vector<Step>& out, const Block& b, const std::vector<std::pair<fw::String, fw::String>>& rows) {
  const int x = b.x, y = b.y, n = b.count;
  // Rows are 14 apart, and the frame closes 3 below the last baseline: with y 65 and 50 rows,
  // bottom = 768.
  const int bottom = y + 14 * n + 3;
  Line(out, x, y - 11, x, bottom);
  Text(out, "C.", x + 36, y);
  Line(out, x + 82, y - 11, x + 82, y + 4);
  // Row r of a block is rows[first + r - 1]; Blocks keeps first + count within the row count.
  for (int r = 1; r <= n; ++r) Text(out, rows[std::size_t(b.first + r - 1)].first, x + 37, y + 14 * r);
  // The divider is black through the heading and grey below it.
  Line(out, x + 82, y + 3, x + 82, bottom, true);
  Line(out, x + 164, y - 11, x + 164, y + 4);
  Text(out, "ASCII", x + 112, y);
  for (int r = 1; r <= n; ++r) Text(out, rows[std::size_t(b.first + r - 1)].second, x + 102, y + 14 * r);
  Line(out, x + 164, y + 3, x + 164, bottom);
  Line(out, x, y - 11, x + 164, y - 11);
  Line(out, x, y + 3, x + 164, y + 3);
  Line(out, x, bottom, x + 164, bottom);
  // The n - 1 grey separators between rows are inset one point on each side, so they stop short of
  // the frame.
  for (int k = 1; k < n; ++k) Line(out, x + 1, y + 3 + 14 * k, x + 163, y + 3 + 14 * k, true);
}

}  // namespace

std::vector<Step> Layout(const fw::String& title, const fw::String& name,
                         const std::vector<std::pair<fw::String, fw::String>>& rows, const fw::String& footer) {
  std::vector<Step> out;
  Text(out, title, 20, 20);
  Text(out, "\"" + name + "\"", 20, 35);
  int page = 1;
  for (const Block& b : Blocks(int(rows.size()))) {
    // The finished page gets its footer before the NewPage step, and the last page gets its footer
    // after the loop.
    if (b.page != page) {
      Footer(out, footer, page);
      Step next;
      next.kind = Step::NewPage;
      out.push_back(std::move(next));
      page = b.page;
    }
    DrawBlock(out, b, rows);
  }
  Footer(out, footer, page);
  return out;
}

}  // namespace listprintout
