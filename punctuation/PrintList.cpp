// Printing the list shown, as it stands (saved or not).
#include <cmath>

#include "framework/Printing.h"
#include "punctuation/Fponctuation.h"
#include "punctuation/ListPrintout.h"
#include "texts/Module1.h"

void FponctuationWindow::prepapagesponct() {
  std::unique_ptr<fw::PrintJob> job = fw::OpenPrinter(this);
  if (!job) return;
  std::vector<std::pair<fw::String, fw::String>> rows;
  rows.reserve(std::size_t(Listbox1->ListCount()));
  for (int row = 0; row < Listbox1->ListCount(); ++row) rows.emplace_back(Listbox1->Cell(row, 0), Listbox1->Cell(row, 1));
  const auto steps = listprintout::Layout(Module1::LIlistedeponctuation(), PopupMenu1->Text(), rows);

  // The layout is fitted into the printable area of the printer's page.
  const double scale = listprintout::ScaleFor(job->PageWidth(), job->PageHeight());
  const auto at = [scale](int v) { return int(std::lround(v * scale)); };
  const auto setUp = [&](fw::Graphics& g) {
    g.TextFont = "System";
    g.TextSize = listprintout::kTextSize * scale;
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
        g.DrawString(s.text, at(s.x1), at(s.y1));
        break;
      case listprintout::Step::Line:
        g.SetForeColor(fw::Color(s.grey ? 0xADADAD : 0x000000));
        g.DrawLine(at(s.x1), at(s.y1), at(s.x2), at(s.y2));
        g.SetForeColor(fw::Color(0x000000));
        break;
    }
  }
}
