// Printing through the seam: a job printed to a PDF file, a cancelled print,
// and no dialog left waiting under tests.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>

#include <unistd.h>

#include "framework/FolderItem.h"
#include "framework/Printing.h"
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
    EXPECT_GT(job->PageWidth(), 400);   // points: an A4 or Letter drawing area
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

}  // namespace
