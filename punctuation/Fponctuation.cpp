// The punctuation window: layout, events bound, the row count, the lists it
// loads and saves, and its display states.
#include "punctuation/Fponctuation.h"

#include "core/App.h"
#include "core/CodeSearch.h"
#include "core/MenuBar1.h"
#include "core/Pictures.h"
#include "framework/windows/Placement.h"
#include "framework/ScopedValue.h"
#include "framework/controls/TextRoom.h"
#include "punctuation/Fenregistrer.h"
#include "punctuation/ListNames.h"
#include "texts/Module1.h"

using fw::placement::LabelStyle;
using fw::placement::Put;
using fw::placement::PutLabel;

FponctuationWindow& Fponctuation() { return fw::ImplicitInstance<FponctuationWindow>(); }

namespace {

void SetUpSearchField(fw::TextField& field) {
  field.SetMaxLength(kCharacterFieldLength);
  field.SetAlignment(fw::Align::Center);
  field.SetTextColor(fw::Color(0x000000));
  field.SetBackColor(fw::Color(0xFFFFFF));
}

}  // namespace

FponctuationWindow::FponctuationWindow() : fw::Window(fw::WindowKind::Document) {
  SetMenuBar(&MenuBar1());
  Apply({.title = Module1::LPonctuation(),
         .width = 210,
         .height = 427,
         .minWidth = 210,
         .minHeight = 233,
         .maxWidth = 210,
         .resizeable = true,
         .minimizeButton = true,
         .maximizeButton = true,
         .backColor = fw::Color(0xFFFFFF)});

  PopupMenu1 = Put<fw::PopupMenu>(*this, "PopupMenu1", nullptr, {5, 12, 200, 20}, "LT", 17);
  PopupMenu1->SetAccessibleName(Module1::LAlisteponctuation());

  Listbox1 = Put<fw::ListBox>(*this, "Listbox1", nullptr, {5, 75, 200, 309}, "LTB", 0);
  Listbox1->SetColumnCount(2);
  Listbox1->SetColumnWidths("92,92");
  Listbox1->SetHasHeading(true);
  Listbox1->SetInitialValue(Module1::LTcolonneC() + "\t" + Module1::LTponctASCII());
  Listbox1->SetGridLinesHorizontal(2);
  Listbox1->SetGridLinesVertical(2);
  Listbox1->SetDefaultRowHeight(-1);  // automatic: from the font
  Listbox1->SetAccessibleName(Module1::LAcaracteresliste());
  Listbox1->SetCellMaxLength(kCharacterFieldLength);

  TextField2 = Put<fw::TextField>(*this, "TextField2", nullptr, {5, 393, 90, 21}, "LB", 7);
  SetUpSearchField(*TextField2);
  TextField2->SetAccessibleName(Module1::LArecherchecaractere());
  Canvas1 = Put<fw::Canvas>(*this, "Canvas1", TextField2, {9, 397, 15, 16}, "LB", 0);
  Canvas1->SetBackdrop(Loupegris());

  TextField3 = Put<fw::TextField>(*this, "TextField3", nullptr, {99, 393, 90, 21}, "LB", 8);
  SetUpSearchField(*TextField3);
  TextField3->SetAccessibleName(Module1::LArecherchecode());
  Canvas2 = Put<fw::Canvas>(*this, "Canvas2", TextField3, {103, 397, 15, 16}, "LB", 0);
  Canvas2->SetBackdrop(Loupegris());

  BBPlus = Put<fw::BevelButton>(*this, "BBPlus", nullptr, {5, 46, 24, 22}, "LT", 11);
  // Both reachable by Tab, as every button a mouse can press.
  BBPlus->SetCaption("+");
  BBPlus->SetAccessibleName(Module1::LAajouterligne());
  BBMoins = Put<fw::BevelButton>(*this, "BBMoins", nullptr, {32, 46, 24, 22}, "LT", 12);
  BBMoins->SetCaption("-");
  BBMoins->SetAccessibleName(Module1::LAenleverligne());

  PBValider = Put<fw::PushButton>(*this, "PBValider", nullptr, {138, 46, 67, 20}, "LT", 14);
  PBValider->SetCaption(Module1::LFvalider());
  PBValider->SetEnabled(false);

  labeltotal = PutLabel(*this, "labeltotal", nullptr, {192, 397, 18, 20}, "LB", 19, Module1::LTtotmaquette(),
                        LabelStyle{8, true});

  TextField1 = Put<fw::TextField>(*this, "TextField1", nullptr, {5, 13, 181, 19}, "LT", 16);
  // No bound of its own: a name longer than a list's name may be, typed or
  // pasted, stays whole until Valider refuses it with the reason. A field cut
  // at the bound would have saved a pasted name cut short, without a word.
  TextField1->SetTextColor(fw::Color(0x000000));
  TextField1->SetBackColor(fw::Color(0xFFFFFF));
  TextField1->SetVisible(false);
  TextField1->SetAccessibleName(Module1::LAnomliste());

  PBAnnuler = Put<fw::PushButton>(*this, "PBAnnuler", nullptr, {68, 46, 67, 20}, "LT", 18);
  PBAnnuler->SetCaption(Module1::LFAnnuler());
  PBAnnuler->SetEnabled(false);

  PopupMenu1->Change = [this] { PopupMenu1_Change(); };
  Listbox1->CellTextChange = [this](int row, int column) { Listbox1_CellTextChange(row, column); };
  Listbox1->CellGotFocus = [this](int row, int column) { Listbox1_CellGotFocus(row, column); };
  Listbox1->CellClick = [this](int row, int column, int, int) { return Listbox1_CellClick(row, column); };
  TextField2->GotFocus = [this] { TextField2_GotFocus(); };
  TextField2->LostFocus = [this] { TextField2_LostFocus(); };
  TextField2->TextChange = [this] { TextField2_TextChange(); };
  TextField3->TextChange = [this] { TextField3_TextChange(); };
  TextField3->GotFocus = [this] { TextField3_GotFocus(); };
  TextField3->LostFocus = [this] { TextField3_LostFocus(); };
  BBPlus->Action = [this] { BBPlus_Action(); };
  BBMoins->Action = [this] { BBMoins_Action(); };
  PBValider->Action = [this] { PBValider_Action(); };
  TextField1->LostFocus = [this] { TextField1_LostFocus(); };
  TextField1->TextChange = [this] { TextField1_TextChange(); };
  PBAnnuler->Action = [this] { PBAnnuler_Action(); };
  MouseDown = [this](int x, int y) { return Event_MouseDown(x, y); };
  CancelClose = [this](bool) { return Event_CancelClose(); };
  Open = [this] { Event_Open(); };
  CloseEvent = [this] { Event_Close(); };

  SetVisible(false);
}

std::vector<fw::String> CellsOfCode(std::int32_t code) { return {fw::Chr(code), App().pouralpha(fw::Str(code), 7)}; }

void FponctuationWindow::Actualisertot() {
  // The count sits at the window's right edge, beside the code search field;
  // a count too wide for its place takes room from that field's right end.
  constexpr int kLeft = 192, kWidth = 18, kFieldWidth = 90;
  labeltotal->SetText(Module1::LTtot() + fw::Format(double(Listbox1->ListCount()), "###,####,####"));
  labeltotal->SetLeft(kLeft);
  labeltotal->SetWidth(kWidth);
  TextField3->SetWidth(kFieldWidth);
  // One pixel over the text's own width: a grouped count ("9,999") would
  // otherwise wrap at its comma.
  const int extra = fw::TextRoomOf(*labeltotal).neededWidth + 1 - kWidth;
  if (extra <= 0) return;
  labeltotal->SetLeft(kLeft - extra);
  labeltotal->SetWidth(kWidth + extra);
  TextField3->SetWidth(kFieldWidth - extra);
}

void FponctuationWindow::AfficherCodes(const std::vector<std::int32_t>& codes) {
  Listbox1->DeleteAllRows();
  Listbox1->Reserve(int(codes.size()));
  for (std::int32_t code : codes) Listbox1->AddRow(CellsOfCode(code), code);
  Listbox1->SetScrollPosition(0);
}

void FponctuationWindow::chargerlistedefaut() {
  AfficherCodes(App().ponct);
  // Without the guard: the fields' own handlers run as for a user's change.
  TextField2->SetText("");
  TextField3->SetText("");
}

std::vector<std::int32_t> FponctuationWindow::CodesEnVigueur() const {
  std::vector<std::int32_t> codes;
  const int rows = Listbox1->ListCount();
  codes.reserve(std::size_t(rows));
  for (int row = 0; row < rows; ++row) {
    const std::int64_t code = Listbox1->RowTag(row);
    if (code != fw::ListBox::kNoTag) codes.push_back(std::int32_t(code));
  }
  return codes;
}

// ---- display states ----

void FponctuationWindow::MontrerLoupes() {
  Canvas1->SetVisible(true);
  Canvas2->SetVisible(true);
}

void FponctuationWindow::CacherLoupes() {
  Canvas1->SetVisible(false);
  Canvas2->SetVisible(false);
}

void FponctuationWindow::Aspectstandard() {
  edition = false;
  enregistrerlistesousencours = false;
  TextField1->SetVisible(false);
  PopupMenu1->SetWidth(200);
  PopupMenu1->SetLeft(5);
  PopupMenu1->SetEnabled(true);
  BBMoins->SetEnabled(true);
  BBPlus->SetEnabled(true);
  TextField2->SetEnabled(true);
  TextField3->SetEnabled(true);
  if (TextField2->Text().empty() && TextField3->Text().empty()) MontrerLoupes();
  Listbox1->SetEnabled(true);
  Listbox1->SetColumnSortDirection(-1, 1);
  PBValider->SetEnabled(false);
  PBAnnuler->SetEnabled(false);
  ClearFocus();
  SetMinSize(210, 233);
}

void FponctuationWindow::aspectedition() {
  edition = true;
  BBMoins->SetEnabled(false);
  BBPlus->SetEnabled(false);
  PopupMenu1->SetEnabled(false);
  if (TextField2->Text().empty() && TextField3->Text().empty()) MontrerLoupes();
  SetMinSize(210, Height());
}

void FponctuationWindow::Aspectenregistrerlistesous() {
  TextField1->SetText("");
  TextField1_TextChange();  // also when the field was empty already
  TextField1->SetVisible(true);
  TextField1->SetEnabled(true);
  // The name is asked here, also when the command came from the main
  // window's menu: this window comes in front with the keyboard in the field.
  BringToFront();
  TextField1->SetFocus();
  PopupMenu1->SetWidth(29);
  PopupMenu1->SetLeft(176);
  PopupMenu1->SetEnabled(false);
  TextField2->SetEnabled(false);
  TextField3->SetEnabled(false);
  Listbox1->SetEnabled(false);
  BBPlus->SetEnabled(false);
  BBMoins->SetEnabled(false);
  enregistrerlistesousencours = true;
  PBAnnuler->SetEnabled(true);
  if (TextField2->Text().empty() && TextField3->Text().empty()) MontrerLoupes();
  SetMinSize(210, 233);
}

// ---- window events and the close protocol ----

bool FponctuationWindow::Event_MouseDown(int, int) {
  if (!edition && !enregistrerlistesousencours) ClearFocus();
  return false;
}

void FponctuationWindow::Event_Open() { Chargerlisteponctuation(); }

bool FponctuationWindow::Event_CancelClose() {
  // Only the end of the program closes this window, once the protocol has
  // put it away; every other close request runs the protocol and is refused.
  if (App().quitdemande && !Visible()) return false;
  Pourcancelclose();
  return true;
}

void FponctuationWindow::Event_Close() {
  if (auto* sheet = fw::ExistingInstance<FenregistrerWindow>()) sheet->Close();
}

void FponctuationWindow::Pourcancelclose() {
  if (PBAnnuler->Enabled()) {
    BringToFront();  // a row or a name is being typed: the window stays, in front
    return;
  }
  if (!changementsnonenregistres) {
    App().fermerfponctuation();
    return;
  }
  switch (DemanderEnregistrement()) {
    case 1:
      // The changes are dropped at once: the saved rows are back in force.
      RevenirALaListe();
      App().fermerfponctuation();
      break;
    case 3:
      fermerfponctuationdemande = true;
      enregistrerlisteponctsous();
      break;
    case 4:
      if (EnregistrerLaListeAffichee()) App().fermerfponctuation();
      break;
    default:
      break;
  }
}

// ---- the opening of the application ----

void OuvrirLesListesPonctuation(bool utiliseeendernier, bool choisirlisteponct) {
  FponctuationWindow& fp = Fponctuation();
  {
    // Lowered at the end even when raised before the call: the opening of
    // the application raises it ahead of this step.
    const fw::ScopedValue guard(fp.popchangebloque, true, false);
    fp.Listbox1->DeleteAllRows();
    fp.Listbox1->SetColumnAlignment(1, fw::Align::Center);
    fp.Listbox1->SetColumnAlignment(0, fw::Align::Center);
    fp.chargerlistedefaut();
    fp.textchangebloque = false;
    App().quitdemande = false;
    App().Chargerlistedeslistes();

    fw::String wanted;
    if (utiliseeendernier) wanted = App().derniereliste;
    if (choisirlisteponct) wanted = App().nomdelistepref;
    const int found = listnames::RowOfStored(wanted);
    listnames::SetStartupRow(found);
    fp.indexlisteencours = 0;
    fp.nomlisteencours = Module1::LFdefaut();
    fp.PopupMenu1->SetListIndex(found);
    // The start-up list is put in force at once: the first count leaves out
    // the list that both popups name. A list whose file is refused leaves the
    // built-in set in force, and both popups name it.
    if (found > 0 && !fp.Chargerlisteponctuation()) {
      fp.PopupMenu1->SetListIndex(0);
      listnames::SetStartupRow(0);
    }
    fp.Actualisercomplementsdeliste();
  }
  fp.Actualisertot();
}
