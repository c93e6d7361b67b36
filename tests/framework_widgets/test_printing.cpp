// Printing through the seam: a job printed to a PDF file, a cancelled print,
// and no dialog left waiting under tests.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

#include <unistd.h>

#include "framework/files/FolderItem.h"
#include "framework/system/Printing.h"
#include "framework/Testing.h"

namespace {

std::string TempPdf(const char* name) {
  const char* base = std::getenv("TMPDIR");
  return std::string(base ? base : "/tmp") + "/tessarune-print-" + std::to_string(::getpid()) + "-" + name;
}

int CountPages(const std::string& pdf) {
  static const std::regex page("/Type\\s*/Page[^s]");
  return int(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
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
  EXPECT_EQ(CountPages(*bytes), 2);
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
  std::smatch m;
  if (std::regex_search(html, m, std::regex(R"re(<page width="([0-9.]+)" height="([0-9.]+)")re"))) {
    box.pageWidth = std::stod(m[1]);
    box.pageHeight = std::stod(m[2]);
  }
  if (std::regex_search(html, m, std::regex(R"re(xMax="([0-9.]+)" yMax="([0-9.]+)">)re" + word + "<"))) {
    box.xMax = std::stod(m[1]);
    box.yMax = std::stod(m[2]);
    box.found = true;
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
