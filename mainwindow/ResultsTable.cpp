// Painting of the results table and its placeholder in the colour scheme in
// force, and the header click that scrolls to the top before the list sorts.
#include "core/App.h"
#include "mainwindow/FPR.h"

namespace {

constexpr fw::Color kSelection{0x8AC1FA};
constexpr fw::Color kWhite{0xFFFFFF};

}  // namespace

bool FPRWindow::LBcaracteres_CellBackgroundPaint(fw::Graphics& g, int row, int column) {
  if (LBcaracteres->Selected(row)) {
    g.SetForeColor(kSelection);
    g.FillRect(0, 0, 500, 30);
    if (fenetrecouleurnoir().Checked()) {
      g.SetForeColor(kWhite);
      g.FillRect(0, 0, 1, 30);
      g.FillRect(0, 19, 100, 1);
    }
    return true;
  }
  // From x = 1 and 19 pixels high: the list's own grid stays visible between
  // the cells.
  g.SetForeColor(App().couleurfond);
  g.FillRect(1, 0, 500, 19);
  return true;
}

bool FPRWindow::ListBox1_CellBackgroundPaint(fw::Graphics& g, int row, int column) {
  g.SetForeColor(App().couleurfond);
  g.FillRect(1, 0, 500, 19);
  return false;
}

bool FPRWindow::LBcaracteres_CellTextPaint(fw::Graphics& g, int row, int column, int x, int y) {
  g.SetForeColor(App().couleurtexte);
  return false;
}

bool FPRWindow::LBcaracteres_HeaderPressed(int column) {
  LBcaracteres->SetScrollPosition(0);
  return false;
}
