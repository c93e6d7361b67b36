// Printing the results: the print sheet within the form shown, the print
// dialog (a PDF file through the test seam), the pages.
#include <cstdio>
#include <memory>

#include "core/App.h"
#include "core/MenuBar1.h"
#include "core/t.h"
#include "dialogs/Fimpression.h"
#include "framework/run/Application.h"
#include "framework/system/Printing.h"
#include "framework/Testing.h"
#include "framework/run/Thread.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"
#include "tests/prefs/PrefsAppFixture.h"
#include "tests/support/AppSession.h"
#include "tests/support/PdfPages.h"
#include "texts/Module1.h"

namespace {

// The text of pages of a PDF file, as pdftotext gives it (layout kept).
std::string PdfText(const fw::String& pdf, int first, int last) {
  const std::string command = "pdftotext -layout -enc UTF-8 -f " + std::to_string(first) + " -l " +
                              std::to_string(last) + " '" + pdf + "' - 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  std::string text;
  if (!pipe) return text;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get())) text.append(buffer, n);
  return text;
}

int PageCount(const fw::String& pdf) {
  auto bytes = fw::FolderItem(pdf).ReadAll();
  if (!bytes) return -1;
  return PdfPageCount(*bytes);
}

// The lines of a page's text, each run of blanks made one space (the exact
// spacing is the font's), blank lines dropped.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  auto flush = [&] {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (!line.empty()) lines.push_back(line);
    line.clear();
  };
  for (char ch : text) {
    if (ch == '\n' || ch == '\f') {
      flush();
    } else if (ch == ' ') {
      if (!line.empty() && line.back() != ' ') line += ' ';
    } else {
      line += ch;
    }
  }
  flush();
  return lines;
}

class PrintTest : public PrefsAppTest {
 protected:
  void SetUp() override {
    PrefsAppTest::SetUp();
    for (auto* b : Boxes()) b->SetValue(true);
  }
  void TearDown() override {
    for (auto* b : Boxes()) b->SetValue(true);
    PrefsAppTest::TearDown();
  }
  static std::vector<fw::CheckBox*> Boxes() {
    auto& s = Fimpression();
    return {s.CheckBox1, s.CheckBox2, s.CheckBox3, s.CheckBox4, s.CheckBox5, s.CheckBox6};
  }
  // The sheet answers Imprimer and the job goes to `pdf`.
  static void PrintVia(const std::function<void()>& choose, const fw::String& pdf) {
    std::remove(pdf.c_str());
    fw::testing::PrintNextJobToPdf(pdf);
    int shown = 0;
    fw::testing::SetModalHandler([&shown](fw::Window& w) {
      ++shown;
      ASSERT_EQ(&w, &Fimpression());
      Fimpression().PushButton1->Push();
    });
    choose();
    fw::testing::SetModalHandler(nullptr);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(fw::testing::PendingDialogAnswers(), 0);
  }
  // A text of n distinct characters, the k-th one present n - k times plus one.
  // Cyrillic letters: the fonts the tests run with draw them, so the PDF's
  // text reads back the same whatever fallback the machine's fonts offer.
  static fw::String Distinct(int n) {
    fw::String text;
    for (int k = 0; k < n; ++k)
      for (int i = 0; i < n - k; ++i) text += fw::Chr(kFirstLetter + k);
    return text;
  }
  static constexpr int kFirstLetter = 0x0410;
};

TEST_F(PrintTest, MenuPrintsThePageHeaderTheColumnsAndTheFooter) {
  DropText("aab c");
  const fw::String pdf = TempPath("small.pdf");
  PrintVia([] { fw::TheApplication()->ChooseMenuItem(FichierImprimerlesrésultats()); }, pdf);
  ASSERT_EQ(PageCount(pdf), 1);
  // The page header, one block with the heading and the four rows, the
  // footer with the title and the page number.
  const std::vector<std::string> golden = {
      "Nombre brut de caractères : 5", "Nombre net de caractères : 5", "Nombre de caractères différents : 4",
      "Rang C. ASCII Occ. % % cumulé", "1 a 97 2 40,000 % 40,000 %",   "2 32 1 20,000 % 60,000 %",
      "2 b 98 1 20,000 % 80,000 %",    "2 c 99 1 20,000 % 100,000 %",  "aab c Page 1",
  };
  const auto lines = Lines(PdfText(pdf, 1, 1));
  ASSERT_EQ(lines.size(), golden.size()) << PdfText(pdf, 1, 1);
  for (std::size_t i = 0; i < golden.size(); ++i) EXPECT_EQ(lines[i], golden[i]);
  std::remove(pdf.c_str());
}

// A text of a few thousand characters: the counts of the page header and of
// the table grouped by thousands with a narrow no-break space, the
// percentages with a decimal comma.
TEST_F(PrintTest, NumbersArePrintedTheFrenchWay) {
  DropText("z" + fw::String(1234, 'e') + fw::String(1000, 'a') + fw::String(765, ' '));
  const fw::String pdf = TempPath("thousands.pdf");
  PrintVia([] { fw::TheApplication()->ChooseMenuItem(FichierImprimerlesrésultats()); }, pdf);
  // pdftotext reads the narrow no-break space of a count back as a space.
  const std::vector<std::string> golden = {
      "Nombre brut de caractères : 3 000", "Nombre net de caractères : 3 000", "Nombre de caractères différents : 4",
      "Rang C. ASCII Occ. % % cumulé",     "1 e 101 1 234 41,133 % 41,133 %",  "2 a 97 1 000 33,333 % 74,467 %",
      "3 32 765 25,500 % 99,967 %",        "4 z 122 1 ,033 % 100,000 %",
  };
  const auto lines = Lines(PdfText(pdf, 1, 1));
  ASSERT_GE(lines.size(), golden.size()) << PdfText(pdf, 1, 1);
  for (std::size_t i = 0; i < golden.size(); ++i) EXPECT_EQ(lines[i], golden[i]);
  std::remove(pdf.c_str());
}

TEST_F(PrintTest, ShortcutInTheNanoFormPrintsAllRowsOverPages) {
  App().Nano();
  DropText(Distinct(104));
  ASSERT_EQ(FPR().t1->l, 104);
  const fw::String pdf = TempPath("pages.pdf");
  PrintVia([] { EXPECT_TRUE(fw::TheApplication()->TriggerShortcut("Cmd+P")); }, pdf);
  ASSERT_EQ(PageCount(pdf), 2);
  const std::string page1 = PdfText(pdf, 1, 1);
  const std::string page2 = PdfText(pdf, 2, 2);
  EXPECT_NE(page1.find("Page 1"), std::string::npos);
  EXPECT_NE(page2.find("Page 2"), std::string::npos);
  // The last character is alone on page 2, with no page header there.
  EXPECT_NE(page2.find(fw::Chr(kFirstLetter + 103)), std::string::npos);
  EXPECT_EQ(page1.find(fw::Chr(kFirstLetter + 103)), std::string::npos);
  EXPECT_NE(page1.find(fw::Chr(kFirstLetter + 102)), std::string::npos);
  EXPECT_EQ(page2.find("Nombre brut"), std::string::npos);
  std::remove(pdf.c_str());
}

TEST_F(PrintTest, OnlyTheTickedColumnsArePrinted) {
  DropText("zzy");
  for (auto* b : Boxes()) b->SetValue(false);
  Fimpression().CheckBox1->SetValue(true);
  Fimpression().CheckBox4->SetValue(true);
  const fw::String pdf = TempPath("columns.pdf");
  PrintVia([] { fw::TheApplication()->ChooseMenuItem(FichierImprimerlesrésultats()); }, pdf);
  const std::string page = PdfText(pdf, 1, 1);
  EXPECT_NE(page.find("Occ."), std::string::npos);
  EXPECT_NE(page.find(Module1::Rangp()), std::string::npos);
  EXPECT_EQ(page.find("ASCII"), std::string::npos);
  EXPECT_EQ(page.find("122"), std::string::npos);  // the code column of 'z'
  std::remove(pdf.c_str());
}

TEST_F(PrintTest, ALongTitleStopsBeforeThePageNumber) {
  DropText("abc");
  FPR().SetTitle(fw::String(300, 'T') + "FIN");
  const fw::String pdf = TempPath("title.pdf");
  PrintVia([] { fw::TheApplication()->ChooseMenuItem(FichierImprimerlesrésultats()); }, pdf);
  const std::string page = PdfText(pdf, 1, 1);
  EXPECT_EQ(page.find("FIN"), std::string::npos);
  EXPECT_NE(page.find("\xE2\x80\xA6"), std::string::npos);
  EXPECT_NE(page.find("Page 1"), std::string::npos);
  std::remove(pdf.c_str());
}

TEST_F(PrintTest, AnnulerAndACancelledPrintDialogPrintNothing) {
  DropText("abc");
  fw::testing::SetModalHandler([](fw::Window&) { Fimpression().PushButton2->Push(); });
  fw::TheApplication()->ChooseMenuItem(FichierImprimerlesrésultats());
  EXPECT_FALSE(Fimpression().Visible());
  EXPECT_TRUE(fw::testing::TakeFileDialogsShown().empty());  // no print dialog

  const fw::String pdf = TempPath("cancelled.pdf");
  std::remove(pdf.c_str());
  fw::testing::PrintNextJobToPdf("");  // the print dialog answers Annuler
  fw::testing::SetModalHandler([](fw::Window&) { Fimpression().PushButton1->Push(); });
  fw::TheApplication()->ChooseMenuItem(FichierImprimerlesrésultats());
  EXPECT_EQ(fw::testing::PendingDialogAnswers(), 0);
  EXPECT_TRUE(fw::testing::TakeMessages().empty());
  EXPECT_FALSE(fw::FolderItem(pdf).Exists());
}

TEST_F(PrintTest, ImprimerNeedsAColumnAndTheBoxesTakeTheirClicks) {
  auto& s = Fimpression();
  EXPECT_TRUE(s.PushButton1->Enabled());
  EXPECT_TRUE(s.PushButton1->Default());
  EXPECT_TRUE(s.PushButton2->Cancel());
  for (auto* b : Boxes()) b->SetValue(false);
  EXPECT_FALSE(s.PushButton1->Enabled());
  s.CheckBox6->SetValue(true);
  EXPECT_TRUE(s.PushButton1->Enabled());

  // The empty label with the help tag lies over the boxes, beneath them.
  for (auto* b : Boxes()) EXPECT_EQ(s.ControlAt(b->Left() + 8, b->Top() + 10), b) << b->Name();
  EXPECT_EQ(s.ControlAt(240, 100), s.StaticText2);
}

TEST_F(PrintTest, HelpTagsOfTheSheetFollowTheHelpTagState) {
  App().voirhelptags();
  EXPECT_EQ(Fimpression().StaticText2->HelpTag(), Module1::LHstatictext2());
  EXPECT_EQ(Fimpression().PushButton1->HelpTag(), Module1::LHpushbutton1());
  App().cacherhelptags();
  EXPECT_TRUE(Fimpression().StaticText2->HelpTag().empty());
  EXPECT_TRUE(Fimpression().PushButton1->HelpTag().empty());
}

TEST_F(PrintTest, NoPrintingWhileACountRuns) {
  DropText("abc");
  // A second count, added to the result shown.
  App().versajouter();
  fw::SetTimeSliceMs(1);
  ASSERT_TRUE(testsupport::StartLongCount('a'));
  fw::TheApplication()->EnablingPass();
  EXPECT_FALSE(FichierImprimerlesrésultats().Enabled());
  const fw::String pdf = TempPath("during.pdf");
  std::remove(pdf.c_str());
  fw::testing::PrintNextJobToPdf(pdf);
  Fimpression().prepapages();
  EXPECT_EQ(fw::testing::PendingDialogAnswers(), 1);
  WaitForCount();
  fw::SetTimeSliceMs(8);
  EXPECT_TRUE(fw::OpenPrinter() != nullptr);  // uses up the answer
  EXPECT_EQ(fw::testing::PendingDialogAnswers(), 0);
  std::remove(pdf.c_str());
}

}  // namespace
