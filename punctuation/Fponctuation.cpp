// The punctuation window: layout, events bound, the row count, the lists it
// loads and saves, and its display states.
#include "punctuation/Fponctuation.h"

#include <cmath>

#include "counting/ListFile.h"

#include "core/App.h"
#include "core/MenuBar1.h"
#include "core/Pictures.h"
#include "core/t.h"
#include "framework/Dialogs.h"
#include "mainwindow/FPR.h"
#include "mainwindow/Placement.h"
#include "punctuation/Fenregistrer.h"
#include "punctuation/ListFiles.h"
#include "punctuation/ListNames.h"
#include "texts/Module1.h"

using placement::LabelStyle;
using placement::Put;
using placement::PutLabel;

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
  Listbox1->SetInitialValue("C.\tASCII");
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

  labeltotal = PutLabel(*this, "labeltotal", nullptr, {192, 397, 18, 20}, "LB", 19, "Tot. \r9785", LabelStyle{8, true});

  TextField1 = Put<fw::TextField>(*this, "TextField1", nullptr, {5, 13, 181, 19}, "LT", 16);
  TextField1->SetTextColor(fw::Color(0x000000));
  TextField1->SetBackColor(fw::Color(0xFFFFFF));
  TextField1->SetVisible(false);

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

void FponctuationWindow::Actualisertot() { labeltotal->SetText("tot.\r" + fw::Str(Listbox1->ListCount())); }

void FponctuationWindow::AfficherCodes(const std::vector<std::int32_t>& codes) {
  Listbox1->DeleteAllRows();
  Listbox1->Reserve(int(codes.size()));
  for (std::int32_t code : codes) Listbox1->AddRow({fw::Chr(code), App().pouralpha(fw::Str(code), 7)});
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
  int rows = Listbox1->ListCount();
  if (edition && rows > 0) --rows;  // the row being typed is not validated yet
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

// ---- lists on disk ----

bool FponctuationWindow::Chargerlisteponctuation(const fw::String& name) {
  const bool builtIn = fw::TextEquals(name, Module1::LFdefaut());
  listfiles::Lecture read;
  if (!builtIn) read = listfiles::Lire(name);
  if (builtIn || !read.exists) {
    chargerlistedefaut();
  } else if (!read.codes) {
    fw::MsgBox(read.error);
    return false;
  } else {
    AfficherCodes(*read.codes);
    Actualisertot();
    TextField2->SetText("");
    TextField3->SetText("");
  }
  const int row = PopupMenu1->ListIndex();
  if (row >= 0 && row < listnames::Count()) {
    indexlisteencours = row;
    nomlisteencours = PopupMenu1->Text();
  } else {
    indexlisteencours = 0;
    nomlisteencours = Module1::LFdefaut();
  }
  return true;
}

bool FponctuationWindow::enregistrerlisteponct(const fw::String& name) {
  if (fw::TextEquals(name, Module1::LFdefaut())) return false;  // the built-in list has no file
  const fw::String error = listfiles::Ecrire(name, CodesEnVigueur());
  if (!error.empty()) {
    fw::MsgBox(error);
    return false;
  }
  changementsnonenregistres = false;
  return true;
}

void FponctuationWindow::Actualiserder() {
  const fw::String error = listfiles::EcrireDer(nomlisteencours);
  if (!error.empty()) fw::MsgBox(error);
}

void FponctuationWindow::RechargerALaffichage() {
  const std::vector<std::int32_t> before = CodesEnVigueur();
  if (!Chargerlisteponctuation(PopupMenu1->Text())) {
    // The named list is refused: the popup goes back to the list in force.
    SelectionnerSousGarde(indexlisteencours);
    Actualisercomplementsdeliste();
    return;
  }
  Actualisercomplementsdeliste();
  Actualisertot();
  if (CodesEnVigueur() != before) Relancerstatistiques();
}

void FponctuationWindow::Relancerstatistiques() {
  // A rerun asked for during a count waits for the count's own step.
  FPR().t1->invponc();
}

// ---- the popup ----

void FponctuationWindow::SelectionnerSousGarde(int row) {
  const bool was = popchangebloque;
  popchangebloque = true;
  PopupMenu1->SetListIndex(row);
  popchangebloque = was;
}

std::optional<FponctuationWindow::Commande> FponctuationWindow::CommandeDeLaRangee(int row) const {
  const int first = listnames::Count() + 1;  // after the names and the separator
  if (row < first || row >= first + int(commandes_.size())) return std::nullopt;
  return commandes_[std::size_t(row - first)];
}

void FponctuationWindow::Actualisercomplementsdeliste() {
  int selected = PopupMenu1->ListIndex();
  if (selected < 0 || selected >= listnames::Count()) selected = indexlisteencours;
  RemplirPopup(selected);
}

void FponctuationWindow::RemplirPopup(int selected) {
  if (selected < 0 || selected >= listnames::Count()) selected = 0;
  const bool was = popchangebloque;
  popchangebloque = true;
  PopupMenu1->DeleteAllRows();
  for (const fw::String& name : listnames::Names()) PopupMenu1->AddRow(name);
  PopupMenu1->AddSeparator();
  if (selected == 0)
    commandes_ = {Commande::NouvelleListe, Commande::EnregistrerSous};
  else
    commandes_ = {Commande::NouvelleListe, Commande::Enregistrer, Commande::EnregistrerSous, Commande::Supprimer};
  for (Commande c : commandes_) {
    switch (c) {
      case Commande::NouvelleListe: PopupMenu1->AddRow(Module1::LFnouvelleliste()); break;
      case Commande::Enregistrer: PopupMenu1->AddRow(Module1::LFenregistrer()); break;
      case Commande::EnregistrerSous: PopupMenu1->AddRow(Module1::LFenregistrersous()); break;
      case Commande::Supprimer: PopupMenu1->AddRow(Module1::LFsupprimer()); break;
    }
  }
  PopupMenu1->SetListIndex(selected);
  popchangebloque = was;
}

int FponctuationWindow::DemanderEnregistrement() {
  retourfenregistrer = 2;  // a sheet closed without an answer cancels
  Fenregistrer().ShowModalWithin(*this);
  return retourfenregistrer;
}

bool FponctuationWindow::MontrerLaRangee(int row) {
  if (row < 0 || row >= listnames::Count()) return false;
  SelectionnerSousGarde(row);
  if (Chargerlisteponctuation(listnames::Names()[std::size_t(row)])) return true;
  SelectionnerSousGarde(indexlisteencours);
  return false;
}

void FponctuationWindow::ApresUnChoix(bool setChanged) {
  Actualisercomplementsdeliste();
  if (setChanged) Relancerstatistiques();
  Actualiserder();
  Actualisertot();
}

void FponctuationWindow::PopupMenu1_Change() {
  if (popchangebloque || listnames::Refilling()) return;
  const int chosen = PopupMenu1->ListIndex();
  if (chosen < 0) return;
  nomdelistedemande = PopupMenu1->Text();
  indexdemande = chosen;
  SelectionnerSousGarde(indexlisteencours);

  if (const auto command = CommandeDeLaRangee(chosen)) {
    switch (*command) {
      case Commande::Enregistrer:
        enregistrerlisteponct(nomlisteencours);
        SelectionnerSousGarde(indexlisteencours);
        break;
      case Commande::EnregistrerSous:
        enregistrerlisteponctsous();
        SelectionnerSousGarde(indexlisteencours);
        break;
      case Commande::Supprimer: Supprimer(); break;
      case Commande::NouvelleListe: Creernouvelleliste(); break;
    }
    return;
  }
  if (chosen >= listnames::Count()) return;  // the separator

  bool switched = false;
  if (!changementsnonenregistres) {
    switched = MontrerLaRangee(indexdemande);
  } else {
    switch (DemanderEnregistrement()) {
      case 1:
        switched = MontrerLaRangee(indexdemande);
        if (switched) changementsnonenregistres = false;
        break;
      case 3:
        changementlistedemande = true;
        enregistrerlisteponctsous();
        break;
      case 4:
        if (enregistrerlisteponct(nomlisteencours)) switched = MontrerLaRangee(indexdemande);
        break;
      default:
        break;
    }
  }
  ApresUnChoix(switched);
  if (TextField1->Visible()) TextField1->SetFocus();
}

void FponctuationWindow::enregistrerlisteponctsous() {
  if (edition) return;
  Aspectenregistrerlistesous();
  enregistrerlistesousencours = true;
}

void FponctuationWindow::Creernouvelleliste() {
  if (edition || enregistrerlistesousencours) return;
  if (changementsnonenregistres) {
    switch (DemanderEnregistrement()) {
      case 1: changementsnonenregistres = false; break;
      case 3:
        nouvellelistedemandee = true;
        enregistrerlisteponctsous();
        return;
      case 4:
        if (!enregistrerlisteponct(nomlisteencours)) return;
        break;
      default: return;
    }
  }
  Listbox1->DeleteAllRows();
  TextField2->SetText("");
  TextField3->SetText("");
  Actualisertot();
  nouvelleListeEnCours_ = true;
  Relancerstatistiques();
  enregistrerlisteponctsous();
}

void FponctuationWindow::Supprimer() {
  if (edition || enregistrerlistesousencours) return;
  const int row = indexlisteencours;
  if (row <= 0 || row >= listnames::Count()) return;  // the built-in list is never deleted
  SelectionnerSousGarde(row);
  const fw::String name = listnames::Names()[std::size_t(row)];
  const fw::String question =
      Module1::LMsupprimerlalisteponctuation() + " \"" + nomlisteencours + "\" ?";
  if (!fw::MessageDialog(question, Module1::LFsupprimer(), Module1::LFAnnuler(), this)) return;
  if (!listfiles::Supprimer(name)) {
    fw::MsgBox(Module1::LFlistenonsupprimee() + "\"" + name + "\"\r\r" + Module1::LFlistenonenlevee());
    return;
  }
  // The deleted list's unsaved changes go with it.
  changementsnonenregistres = false;
  listnames::Remove(row);
  indexlisteencours = 0;
  nomlisteencours = Module1::LFdefaut();
  SelectionnerSousGarde(-1);
  chargerlistedefaut();
  Actualisercomplementsdeliste();
  ApresUnChoix(true);
}

void FponctuationWindow::RevenirALaListe() {
  changementsnonenregistres = false;
  SelectionnerSousGarde(indexlisteencours);
  if (!Chargerlisteponctuation(nomlisteencours)) {
    SelectionnerSousGarde(0);
    chargerlistedefaut();
    indexlisteencours = 0;
    nomlisteencours = Module1::LFdefaut();
    Actualisercomplementsdeliste();
    Actualiserder();
  }
  Actualisertot();
  Relancerstatistiques();
}

// ---- the name of a list saved under a new name ----

void FponctuationWindow::TextField1_TextChange() {
  const bool acceptable = CheckListName(TextField1->Text(), Module1::LFdefaut(), listfiles::ItemsDuDossier()) ==
                          ListNameError::None;
  if (acceptable) {
    PBValider->SetEnabled(true);
    PBValider->SetDefault(true);
  } else {
    PBValider->SetEnabled(false);
  }
}

void FponctuationWindow::TextField1_LostFocus() {
  if (enregistrerlistesousencours && Visible()) TextField1->SetFocus();
}

namespace {

fw::String RaisonDuRefus(ListNameError error) {
  switch (error) {
    case ListNameError::Empty: return Module1::LFnomvide();
    case ListNameError::Reserved: return Module1::LFnomreserve();
    case ListNameError::LeadingDot: return Module1::LFnompoint();
    case ListNameError::BadCharacter: return Module1::LFnomcaractere();
    case ListNameError::TooLong: return Module1::LFnomtroplong();
    case ListNameError::InUse: return Module1::LFnomutilise();
    case ListNameError::None: break;
  }
  return {};
}

}  // namespace

void FponctuationWindow::ValiderNom() {
  const fw::String name = TextField1->Text();
  const ListNameError refused = CheckListName(name, Module1::LFdefaut(), listfiles::ItemsDuDossier());
  if (refused != ListNameError::None) {
    PBValider->SetEnabled(false);
    fw::MsgBox(Module1::LFnomrefuse() + RaisonDuRefus(refused));
    return;
  }
  // Written first: a list that could not be saved gets no popup row.
  if (!enregistrerlisteponct(name)) return;
  nouvelleListeEnCours_ = false;
  const int p = listnames::Append(name);
  indexlisteencours = p;
  nomlisteencours = name;
  RemplirPopup(p);
  Actualiserder();

  if (nouvellelistedemandee) {
    nouvellelistedemandee = false;
    Listbox1->DeleteAllRows();
    TextField2->SetText("");
    TextField3->SetText("");
    Actualisertot();
    nouvelleListeEnCours_ = true;
    Relancerstatistiques();
    enregistrerlisteponctsous();
    return;
  }
  if (changementlistedemande) {
    changementlistedemande = false;
    ApresUnChoix(MontrerLaRangee(indexdemande));
  }
  Aspectstandard();
  if (fermerfponctuationdemande) {
    App().fermerfponctuation();
    fermerfponctuationdemande = false;
  }
}

// ---- row editing ----

void FponctuationWindow::BBPlus_Action() {
  if (edition || enregistrerlistesousencours) return;
  Listbox1->AddRow();
  aspectedition();
  Listbox1->EditCell(Listbox1->ListCount() - 1, 0);
  TextField2->SetEnabled(false);
  TextField3->SetEnabled(false);
  PBAnnuler->SetEnabled(true);
  Listbox1->SetColumnSortDirection(-1, 0);
}

void FponctuationWindow::BBMoins_Action() {
  if (edition || enregistrerlistesousencours) return;
  const int row = Listbox1->ListIndex();
  if (row < 0 || row >= Listbox1->ListCount()) return;
  Listbox1->RemoveRow(row);
  changementsnonenregistres = true;
  TextField2->SetText("");
  TextField3->SetText("");
  Actualisertot();
  Relancerstatistiques();
}

void FponctuationWindow::Listbox1_CellGotFocus(int row, int column) {
  Listbox1->SetCell(row, column == 0 ? 1 : 0, "");
  TextField2->SetText("");
  if (edition) PBValider->SetEnabled(false);
}

void FponctuationWindow::Listbox1_CellTextChange(int row, int column) {
  if (!editbloque) {
    editbloque = true;
    if (column == 1)
      Listbox1->SetCell(row, 0, CharacterCellForCode(Listbox1->Cell(row, 1)));
    else
      Listbox1->SetCell(row, 1, CodeCellForCharacter(Listbox1->Cell(row, 0)));
    editbloque = false;
  }
  const bool valid = edition && row == Listbox1->ListCount() - 1 &&
                     ValidateRow(Listbox1->Cell(row, 0), Listbox1->Cell(row, 1)).has_value();
  if (valid) {
    PBValider->SetEnabled(true);
    PBValider->SetDefault(true);
  } else {
    PBValider->SetEnabled(false);
  }
}

bool FponctuationWindow::Listbox1_CellClick(int row, int column) {
  if (edition) {
    if (row == Listbox1->ListCount() - 1)
      Listbox1->EditCell(row, column);
    else
      ClearFocus();
  } else if (!enregistrerlistesousencours) {
    TextField2->SetText(Listbox1->Cell(row, 0));
  }
  return false;
}

void FponctuationWindow::ValiderRangee() {
  const int last = Listbox1->ListCount() - 1;
  if (last < 0) return;
  const std::optional<std::int32_t> code = ValidateRow(Listbox1->Cell(last, 0), Listbox1->Cell(last, 1));
  if (!code) {
    PBValider->SetEnabled(false);
    return;
  }
  for (int i = 0; i < last; ++i) {
    if (fw::Val(Listbox1->Cell(i, 1)) == double(*code)) {
      // Already in the list: the new row goes, the existing one is shown.
      Listbox1->SetListIndex(i);
      Listbox1->RemoveRow(last);
      Aspectstandard();
      Actualisertot();
      return;
    }
  }
  ClearFocus();
  editbloque = true;
  Listbox1->SetCell(last, 0, fw::Chr(*code));
  Listbox1->SetCell(last, 1, App().pouralpha(fw::Str(*code), 7));
  editbloque = false;
  changementsnonenregistres = true;
  Aspectstandard();
  Actualisertot();
  Relancerstatistiques();
}

void FponctuationWindow::PBValider_Action() {
  if (enregistrerlistesousencours)
    ValiderNom();
  else if (edition)
    ValiderRangee();
}

void FponctuationWindow::PBAnnuler_Action() {
  if (edition) {
    ClearFocus();
    Listbox1->RemoveRow(Listbox1->ListCount() - 1);
    Aspectstandard();
    return;
  }
  if (!enregistrerlistesousencours) return;
  Aspectstandard();
  nouvellelistedemandee = false;
  changementlistedemande = false;
  fermerfponctuationdemande = false;
  if (nouvelleListeEnCours_) {
    // The new list is given up: back to the list that was shown.
    nouvelleListeEnCours_ = false;
    RevenirALaListe();
  } else {
    SelectionnerSousGarde(indexlisteencours);
  }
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

// ---- search fields ----

void FponctuationWindow::TextField2_GotFocus() { Canvas1->SetVisible(false); }
void FponctuationWindow::TextField3_GotFocus() { Canvas2->SetVisible(false); }

void FponctuationWindow::TextField2_LostFocus() {
  if (TextField2->Text().empty() && TextField3->Text().empty()) MontrerLoupes();
}

void FponctuationWindow::TextField3_LostFocus() { TextField2_LostFocus(); }

void FponctuationWindow::TextField2_TextChange() {
  if (textchangebloque) return;
  const fw::String text = TextField2->Text();
  CacherLoupes();
  if (text.empty()) {
    if (!TextField3->Text().empty()) TextField3->SetText("");
    MontrerLoupes();
    return;
  }
  fw::String other = Module1::LFIntrouvable();
  if (fw::Len(text) == 1) {
    const double code = double(fw::Asc(text));
    const int rows = Listbox1->ListCount();
    for (int row = 0; row < rows; ++row) {
      const double value = fw::Val(Listbox1->Cell(row, 1));
      if (value == code) {
        Listbox1->SetListIndex(row);
        other = fw::Str(std::int64_t(value));
        break;
      }
    }
  }
  textchangebloque = true;
  TextField3->SetText(other);
  textchangebloque = false;
}

void FponctuationWindow::TextField3_TextChange() {
  if (textchangebloque) return;
  const fw::String text = TextField3->Text();
  CacherLoupes();
  if (text.empty()) {
    if (!TextField2->Text().empty()) TextField2->SetText("");
    MontrerLoupes();
    return;
  }
  fw::String other = Module1::LFIntrouvable();
  const double code = fw::Val(text);
  const int rows = Listbox1->ListCount();
  for (int row = 0; row < rows; ++row) {
    if (fw::Val(Listbox1->Cell(row, 1)) == code) {
      Listbox1->SetListIndex(row);
      other = Listbox1->Cell(row, 0);
      break;
    }
  }
  textchangebloque = true;
  TextField2->SetText(other);
  textchangebloque = false;
}

// ---- window events and the close protocol ----

bool FponctuationWindow::Event_MouseDown(int, int) {
  if (!edition && !enregistrerlistesousencours) ClearFocus();
  return false;
}

void FponctuationWindow::Event_Open() { Chargerlisteponctuation(PopupMenu1->Text()); }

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
    Show();  // a row or a name is being typed: the window stays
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
      if (enregistrerlisteponct(nomlisteencours)) App().fermerfponctuation();
      break;
    default:
      break;
  }
}

// ---- the opening of the application ----

void OuvrirLesListesPonctuation(bool utiliseeendernier, bool choisirlisteponct) {
  FponctuationWindow& fp = Fponctuation();
  fp.popchangebloque = true;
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
  int found = 0;
  for (int row = 0; row < listnames::Count(); ++row)
    if (listnames::Names()[std::size_t(row)] == wanted) found = row;
  listnames::SetStartupRow(found);
  // The start-up list is selected, not loaded: the built-in set stays in
  // force until the window is shown or a list is chosen.
  fp.indexlisteencours = 0;
  fp.nomlisteencours = Module1::LFdefaut();
  fp.PopupMenu1->SetListIndex(found);
  fp.Actualisercomplementsdeliste();
  fp.popchangebloque = false;
  fp.Actualisertot();
}
