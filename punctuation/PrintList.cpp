// Printing the list shown, as it stands (saved or not).
#include "framework/system/Printing.h"
#include "punctuation/Fponctuation.h"
#include "punctuation/ListPrintout.h"
#include "texts/Module1.h"

// Takes each row of Listbox1 as its character and code cells, and the popup's text as the list's
// name, then replays the layout's steps on the print job; nothing is printed when OpenPrinter
// gives no job.
void FponctuationWindow::prepapagesponct() {
  std::unique_ptr<fw::PrintJob> job = fw::OpenPrinter(this);
  if (!job) return;
  std::vector<std::pair<fw::String, fw::String>> rows;
  rows.reserve(std::size_t(Listbox1->ListCount()));
  for (int row = 0; row < Listbox1->ListCount(); ++row)
    rows.emplace_back(Listbox1->Cell(row, 0), Listbox1->Cell(row, 1));
  const auto steps = listprintout::Layout(Module1::LIlistedeponctuation(), PopupMenu1->Text(), rows, Module1::LFpage());

  // The layout is fitted into the printable area of the paper, A4 or Letter.
  job->FitPage(listprintout::kLayoutWidth, listprintout::kLayoutHeight);
  // Applied to each page's Graphics: to the first page here and again after every NextPage.
  const auto setUp = [](fw::Graphics& g) {
    g.TextFont = "System";  // one font throughout
    g.TextSize = listprintout::kTextSize;
    g.Bold = false;
    g.SetForeColor(fw::Color(0x000000));
  };
  setUp(job->Page());
  for (const listprintout::Step& s : steps) {
    fw::Graphics& g = job->Page();
    switch (s.kind) {
      case listprintout::Step::NewPage:
        job->NextPage();
        setUp(job->Page());
        break;
      case listprintout::Step::Text:
        g.DrawString(s.text, s.x1, s.y1);
        break;
      case listprintout::Step::Line:
        // Reset to black after each line, so text drawn next is never grey.
        g.SetForeColor(fw::Color(s.grey ? 0xADADAD : 0x000000));
        g.DrawLine(s.x1, s.y1, s.x2, s.y2);
        g.SetForeColor(fw::Color(0x000000));
        break;
    }
  }
}
