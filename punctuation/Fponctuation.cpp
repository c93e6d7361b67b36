// The punctuation window: layout, row count, the built-in list and the codes
// of the set in force.
#include "punctuation/Fponctuation.h"

#include <cmath>

#include "core/App.h"
#include "core/MenuBar1.h"
#include "core/Pictures.h"
#include "framework/Placement.h"
#include "texts/Module1.h"

using fw::placement::LabelStyle;
using fw::placement::Put;
using fw::placement::PutLabel;

FponctuationWindow& Fponctuation() { return fw::ImplicitInstance<FponctuationWindow>(); }

namespace {

void SetUpSearchField(fw::TextField& field) {
  field.SetAlignment(fw::Align::Center);
  field.SetTextColor(fw::Color(0x000000));
  field.SetBackColor(fw::Color(0xFFFFFF));
}

}  // namespace

FponctuationWindow::FponctuationWindow() : fw::Window(fw::WindowKind::Document) {
  SetTitle(Module1::LPonctuation());
  SetMenuBar(&MenuBar1());
  SetMinSize(210, 233);
  SetMaxSize(210, 32000);
  SetWidth(210);
  SetHeight(427);
  SetResizeable(true);
  CloseButton = true;
  MinimizeButton = true;
  MaximizeButton = true;
  SetHasBackColor(true);
  SetBackColor(fw::Color(0xFFFFFF));

  PopupMenu1 = Put<fw::PopupMenu>(*this, "PopupMenu1", nullptr, {5, 12, 200, 20}, "LT", 17);

  Listbox1 = Put<fw::ListBox>(*this, "Listbox1", nullptr, {5, 75, 200, 309}, "LTB", 0);
  Listbox1->SetColumnCount(2);
  Listbox1->SetColumnWidths("92,92");
  Listbox1->SetHasHeading(true);
  Listbox1->SetInitialValue(Module1::LTcolonneC() + "\t" + Module1::LTponctASCII());
  Listbox1->SetGridLinesHorizontal(2);
  Listbox1->SetGridLinesVertical(2);
  Listbox1->SetDefaultRowHeight(-1);  // automatic: from the font

  TextField2 = Put<fw::TextField>(*this, "TextField2", nullptr, {5, 393, 90, 21}, "LB", 7);
  SetUpSearchField(*TextField2);
  Canvas1 = Put<fw::Canvas>(*this, "Canvas1", TextField2, {9, 397, 15, 16}, "LB", 0);
  Canvas1->SetBackdrop(Loupegris());

  TextField3 = Put<fw::TextField>(*this, "TextField3", nullptr, {99, 393, 90, 21}, "LB", 8);
  SetUpSearchField(*TextField3);
  Canvas2 = Put<fw::Canvas>(*this, "Canvas2", TextField3, {103, 397, 15, 16}, "LB", 0);
  Canvas2->SetBackdrop(Loupegris());

  BBPlus = Put<fw::BevelButton>(*this, "BBPlus", nullptr, {5, 46, 24, 22}, "LT", 11);
  BBPlus->SetCaption("+");
  BBPlus->SetAcceptFocus(false);
  BBMoins = Put<fw::BevelButton>(*this, "BBMoins", nullptr, {32, 46, 24, 22}, "LT", 12);
  BBMoins->SetCaption("-");
  BBMoins->SetAcceptFocus(false);

  PBValider = Put<fw::PushButton>(*this, "PBValider", nullptr, {138, 46, 67, 20}, "LT", 14);
  PBValider->SetCaption(Module1::LFvalider());
  PBValider->SetEnabled(false);

  labeltotal = PutLabel(*this, "labeltotal", nullptr, {192, 397, 18, 20}, "LB", 19, Module1::LTtotmaquette(), LabelStyle{8, true});

  TextField1 = Put<fw::TextField>(*this, "TextField1", nullptr, {5, 13, 181, 19}, "LT", 16);
  TextField1->SetTextColor(fw::Color(0x000000));
  TextField1->SetBackColor(fw::Color(0xFFFFFF));
  TextField1->SetVisible(false);

  PBAnnuler = Put<fw::PushButton>(*this, "PBAnnuler", nullptr, {68, 46, 67, 20}, "LT", 18);
  PBAnnuler->SetCaption(Module1::LFAnnuler());
  PBAnnuler->SetEnabled(false);

  SetVisible(false);
}

void FponctuationWindow::Actualisertot() { labeltotal->SetText(Module1::LTtot() + fw::Str(Listbox1->ListCount())); }

void FponctuationWindow::chargerlistedefaut() {
  Listbox1->DeleteAllRows();
  const auto& codes = App().ponct;
  Listbox1->Reserve(int(codes.size()));
  for (std::int32_t code : codes) Listbox1->AddRow({fw::Chr(code), App().pouralpha(fw::Str(code), 7)});
  Listbox1->SetScrollPosition(0);
  // Without the guard: the fields' own handlers run as for a user's change.
  TextField2->SetText("");
  TextField3->SetText("");
}

std::vector<std::int32_t> FponctuationWindow::CodesEnVigueur() const {
  std::vector<std::int32_t> codes;
  const int rows = Listbox1->ListCount();
  codes.reserve(std::size_t(rows));
  for (int row = 0; row < rows; ++row) {
    const fw::String& cell = Listbox1->Cell(row, 1);
    // A number must follow the leading blanks; anything else names no code.
    std::size_t i = cell.find_first_not_of(' ');
    if (i == fw::String::npos || cell[i] < '0' || cell[i] > '9') continue;
    const double value = fw::Val(cell);
    if (!std::isfinite(value) || value < 0 || value > double(0x10FFFF)) continue;
    codes.push_back(std::int32_t(value));
  }
  return codes;
}

void FponctuationWindow::Pourcancelclose() {
  if (Visible()) App().fermerfponctuation();
}
