// Search by character and by code in the results table, the click on a row
// that hands its character to the search, and the focus of the two fields.
#include "mainwindow/Search.h"

#include <cmath>

#include "core/App.h"
#include "core/CodeSearch.h"
#include "framework/ScopedValue.h"
#include "mainwindow/FPR.h"
#include "texts/Module1.h"

namespace search {

int ScrollPositionFor(int row, int height, int rowHeight) {
  if (rowHeight <= 0) return row;
  const double half = ((double(height) - 20.0) / double(rowHeight)) / 2.0;
  const double n = std::round(half);
  return int(double(row) - n + 1.0);
}

}  // namespace search

int FPRWindow::TrouverCode(double code) const { return FindCodeRow(*LBcaracteres, code); }

void FPRWindow::MontrerLigneTrouvee(int row) {
  if (!cellcliquee)
    LBcaracteres->SetScrollPosition(search::ScrollPositionFor(row, LBcaracteres->Height(), LBcaracteres->RowHeight()));
  LBcaracteres->SetListIndex(row);
}

void FPRWindow::textfield2_TextChange() {
  LBcaracteres->SetListIndex(-1);
  STintrouvable->SetText("");
  Canvas3->SetVisible(false);
  if (textchangebloque) return;
  {
    const fw::ScopedValue guard(textchangebloque, true);
    TextField3->SetText("");
  }
  const fw::String text = textfield2->Text();
  // One character is one code point, whatever its code.
  if (fw::Len(text) != 1) return;
  const std::int32_t k = fw::Asc(text);
  const int row = TrouverCode(double(k));
  if (row < 0) {
    STintrouvable->SetText(Module1::Caractèreintrouvable());
    return;
  }
  {
    const fw::ScopedValue guard(textchangebloque, true);
    TextField3->SetText(fw::Str(k));
  }
  MontrerLigneTrouvee(row);
  LBcaracteres->Refresh();
}

void FPRWindow::TextField3_TextChange() {
  LBcaracteres->SetListIndex(-1);
  STintrouvable->SetText("");
  Canvas4->SetVisible(false);
  if (textchangebloque) return;
  {
    const fw::ScopedValue guard(textchangebloque, true);
    textfield2->SetText("");
  }
  const fw::String text = TextField3->Text();
  if (text.empty()) return;
  const int row = TrouverCode(fw::Val(text));
  if (row < 0) {
    STintrouvable->SetText(Module1::Codeintrouvable());
    return;
  }
  {
    const fw::ScopedValue guard(textchangebloque, true);
    textfield2->SetText(LBcaracteres->Cell(row, 1));
  }
  MontrerLigneTrouvee(row);
}

// A click in a field runs its search again: the text is taken out and put
// back, two changes without the guard.
static bool SearchAgain(fw::TextField& field) {
  const fw::String text = field.Text();
  field.SetText("");
  field.SetText(text);
  return false;
}

bool FPRWindow::textfield2_MouseDown(int, int) { return SearchAgain(*textfield2); }

bool FPRWindow::TextField3_MouseDown(int, int) { return SearchAgain(*TextField3); }

void FPRWindow::textfield2_GotFocus() { App().focusa = 3; }

void FPRWindow::TextField3_GotFocus() { App().focusa = 4; }

// Whatever the order of the focus events between the two fields, a field
// that loses the focus clears only its own mark.
void FPRWindow::textfield2_LostFocus() {
  if (App().focusa == 3) App().focusa = 0;
}

void FPRWindow::TextField3_LostFocus() {
  if (App().focusa == 4) App().focusa = 0;
}

void FPRWindow::BBeffacer_Action() { Effacerrecherches(); }

// The row's character, made from the code the row carries (not read back
// from its cell), goes into the character search field, whose search selects
// the row without scrolling: the row stays where the user sees it.
void FPRWindow::ChercherLigne(int row) {
  const std::int64_t code = LBcaracteres->RowTag(row);
  if (code == fw::ListBox::kNoTag) return;
  const fw::ScopedValue clicked(cellcliquee, true);
  textfield2->SetText(fw::Chr(std::int32_t(code)));
}

bool FPRWindow::LBcaracteres_CellClick(int row, int, int, int) {
  if (row < 0 || row >= LBcaracteres->ListCount()) return true;
  ChercherLigne(row);
  return true;
}

// A selection the search fields do not show yet was made by the keyboard (or
// an assistive tool): it is searched as a click on that row. The searches'
// own selections already match the character field, and clearing one
// selects nothing to search.
void FPRWindow::LBcaracteres_Change() {
  const int row = LBcaracteres->ListIndex();
  if (row < 0 || row >= LBcaracteres->ListCount()) return;
  const fw::String shown = textfield2->Text();
  if (fw::Len(shown) == 1 && fw::Asc(shown) == LBcaracteres->RowTag(row)) return;
  ChercherLigne(row);
}
