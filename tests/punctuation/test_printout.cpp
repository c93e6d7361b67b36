// Printing a punctuation list: the blocks and pages of the layout, and the
// printout through the PDF seam.
#include <cstdlib>

#include <unistd.h>

#include "ListsFixture.h"
#include "core/App.h"
#include "framework/Testing.h"
#include "punctuation/Fponctuation.h"
#include "punctuation/ListPrintout.h"
#include "tests/support/PdfPages.h"

namespace {

using listprintout::Block;

// Checks the punctuation list printout at three levels. The parameterised table pins which blocks
// the layout cuts a row count into. The layout test walks the drawing steps of a 157-row list for
// the title, the quoted name, the footers, the headings, a cell's position and the page bounds.
// The fixture test prints the list actually loaded through the PDF seam, then checks that a
// cancelled job changes nothing.
struct BlocksCase {
  int rows;
  std::vector<Block> blocks;
};

class PrintBlocks : public ::testing::TestWithParam<BlocksCase> {};

TEST_P(PrintBlocks, Table) { EXPECT_EQ(listprintout::Blocks(GetParam().rows), GetParam().blocks); }

// In each expected block the fourth value is the block's first row and the fifth its row count: 51
// rows gives rows 0–49 in the first block and row 50 alone in a second.
INSTANTIATE_TEST_SUITE_P(
    Rows, PrintBlocks,
    ::testing::Values(BlocksCase{0, {{1, 20, 65, 0, 0}}}, BlocksCase{50, {{1, 20, 65, 0, 50}}},
                      BlocksCase{51, {{1, 20, 65, 0, 50}, {1, 194, 23, 50, 1}}},
                      BlocksCase{156, {{1, 20, 65, 0, 50}, {1, 194, 23, 50, 53}, {1, 368, 23, 103, 53}}},
                      BlocksCase{
                          157, {{1, 20, 65, 0, 50}, {1, 194, 23, 50, 53}, {1, 368, 23, 103, 53}, {2, 20, 23, 156, 1}}},
                      BlocksCase{316,
                                 {{1, 20, 65, 0, 50},
                                  {1, 194, 23, 50, 53},
                                  {1, 368, 23, 103, 53},
                                  {2, 20, 23, 156, 53},
                                  {2, 194, 23, 209, 53},
                                  {2, 368, 23, 262, 53},
                                  {3, 20, 23, 315, 1}}}));

std::vector<std::pair<fw::String, fw::String>> RowsOf(int n) {
  std::vector<std::pair<fw::String, fw::String>> rows;
  // Each row's character is a distinct consecutive code point from 0x4E00, so the last row (156)
  // can be found by its text alone.
  for (int i = 0; i < n; ++i) rows.emplace_back(fw::Chr(0x4E00 + i), "  " + fw::Str(0x4E00 + i));
  return rows;
}

TEST(PrintLayout, TitleNameFootersAndCells) {
  const auto steps = listprintout::Layout("Liste de ponctuation", "Mes signes", RowsOf(157), "Page ");
  using S = listprintout::Step;
  ASSERT_GE(steps.size(), 2u);
  EXPECT_EQ(steps[0].text, "Liste de ponctuation");
  EXPECT_EQ(steps[0].y1, 20);
  EXPECT_EQ(steps[1].text, "\"Mes signes\"");
  EXPECT_EQ(steps[1].y1, 35);
  std::vector<std::string> footers;
  int pages = 1, cells = 0, headingsC = 0;
  for (const S& s : steps) {
    if (s.kind == S::NewPage) ++pages;
    if (s.kind == S::Text && s.text.rfind("Page ", 0) == 0) {
      footers.push_back(s.text);
      EXPECT_EQ(s.x1, 500);
      EXPECT_EQ(s.y1, 780);
    }
    if (s.kind == S::Text && s.text == "C.") ++headingsC;
    if (s.kind == S::Text && s.text == fw::Chr(0x4E00 + 156)) {
      ++cells;
      // Row 156 is the only row of the first block on page 2, whose origin is (20, 23), so its
      // cell sits at a fixed offset from there.
      EXPECT_EQ(s.x1, 20 + 37);
      EXPECT_EQ(s.y1, 23 + 14);
    }
    // Nothing leaves the layout's page.
    EXPECT_LE(std::max(s.x1, s.x2), listprintout::kLayoutWidth);
    EXPECT_LE(std::max(s.y1, s.y2), listprintout::kLayoutHeight);
  }
  EXPECT_EQ(pages, 2);
  EXPECT_EQ(footers, (std::vector<std::string>{"Page 1", "Page 2"}));
  // 157 rows make four blocks, and each block draws its own "C." heading.
  EXPECT_EQ(headingsC, 4);
  EXPECT_EQ(cells, 1);
}

TEST_F(ListsTest, PrintsTheListShownToPdf) {
  auto& w = Fponctuation();
  const char* base = std::getenv("TMPDIR");
  // The process id keeps concurrent runs from writing the same PDF.
  const std::string path = std::string(base ? base : "/tmp") + "/tessarune-list-" + std::to_string(::getpid()) + ".pdf";
  // 157 rows: two pages.
  App().ponct.resize(157);
  for (int i = 0; i < 157; ++i) App().ponct[std::size_t(i)] = 0x4E00 + i;
  w.chargerlistedefaut();
  fw::testing::PrintNextJobToPdf(path);
  App()._imprimerlaliste_Action();
  // Reading the list back and reloading it undoes the 157-row setup before the cancel check.
  App().lireponct();
  w.chargerlistedefaut();
  const auto bytes = fw::FolderItem(path).ReadAll();
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->rfind("%PDF", 0), 0u);
  EXPECT_EQ(PdfPageCount(*bytes), 2);
  fw::FolderItem(path).Delete();

  // Cancelled: nothing printed, nothing changed.
  fw::testing::PrintNextJobToPdf("");
  w.prepapagesponct();
  // An empty target cancels the job, so the list box keeps the reloaded list's 69 rows.
  EXPECT_EQ(w.Listbox1->ListCount(), 69);
}

}  // namespace
