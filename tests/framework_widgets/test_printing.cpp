// Printing through the seam: a job printed to a PDF file, a cancelled print,
// and no dialog left waiting under tests.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "framework/files/FolderItem.h"
#include "framework/system/Printing.h"
#include "framework/Testing.h"
#include "tests/support/PdfPages.h"

namespace {

std::string TempPdf(const char* name) {
  const char* base = std::getenv("TMPDIR");
  return std::string(base ? base : "/tmp") + "/tessarune-print-" + std::to_string(::getpid()) + "-" + name;
}

TEST(Printing, AJobGoesToThePdfFileWithItsPages) {
  const std::string path = TempPdf("two-pages.pdf");
  fw::testing::PrintNextJobToPdf(path);
  {
    auto job = fw::OpenPrinter();
    ASSERT_TRUE(job);
    EXPECT_GT(job->PageWidth(), 400);  // points: an A4 or Letter drawing area
    EXPECT_GT(job->PageHeight(), 600);
    job->Page().DrawString("Page 1", 500, 780);
    job->NextPage();
    EXPECT_EQ(job->PageNumber(), 2);
    job->Page().DrawRect(20, 20, 100, 14);
  }
  auto bytes = fw::FolderItem(path).ReadAll();
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->rfind("%PDF", 0), 0u);
  EXPECT_EQ(PdfPageCount(*bytes), 2);
  fw::FolderItem(path).Delete();
}

TEST(Printing, CancelledOrUnansweredGivesNoJob) {
  fw::testing::PrintNextJobToPdf("");
  EXPECT_FALSE(fw::OpenPrinter());
  EXPECT_FALSE(fw::OpenPrinter());  // nothing queued: no dialog waits under tests
  EXPECT_EQ(fw::testing::PendingDialogAnswers(), 0);
}

// The bounding box of a word and the page size, as pdftotext reads them.
struct WordBox {
  double pageWidth = 0, pageHeight = 0, xMax = 0, yMax = 0;
  bool found = false;
};

WordBox FindWord(const std::string& pdf, const std::string& word) {
  WordBox box;
  const std::string command = "pdftotext -bbox '" + pdf + "' - 2>/dev/null";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return box;
  std::string html;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) html.append(buffer, n);
  ::pclose(pipe);
  // <page width="W" height="H">, and <word ... xMax="X" yMax="Y">word</word>.
  const std::size_t page = html.find("<page width=");
  if (page != std::string::npos)
    std::sscanf(html.c_str() + page, "<page width=\"%lf\" height=\"%lf\"", &box.pageWidth, &box.pageHeight);
  const std::string end = "\">" + word + "<";
  for (std::size_t at = html.find(end); at != std::string::npos && !box.found; at = html.find(end, at + 1)) {
    const std::size_t start = html.rfind("xMax=\"", at);
    int used = 0;
    if (start != std::string::npos &&
        std::sscanf(html.c_str() + start, "xMax=\"%lf\" yMax=\"%lf%n", &box.xMax, &box.yMax, &used) == 2)
      box.found = start + std::size_t(used) == at;
  }
  return box;
}

TEST(Printing, AFittedLayoutIsScaledIntoThePage) {
  const std::string path = TempPdf("fitted.pdf");
  fw::testing::PrintNextJobToPdf(path);
  {
    auto job = fw::OpenPrinter();
    ASSERT_TRUE(job);
    job->FitPage(2000, 3000);  // far larger than any paper
    EXPECT_EQ(job->PageWidth(), 2000);
    EXPECT_EQ(job->PageHeight(), 3000);
    job->Page().DrawString("Coin", 1900, 2950);
  }
  const WordBox box = FindWord(path, "Coin");
  ASSERT_TRUE(box.found);
  EXPECT_LT(box.xMax, box.pageWidth);
  EXPECT_LT(box.yMax, box.pageHeight);
  fw::FolderItem(path).Delete();
}

}  // namespace
