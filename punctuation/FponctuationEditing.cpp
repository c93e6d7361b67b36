// Editing in the punctuation window: the name of a list saved under a new
// name, the rows added and removed, and the two search fields.
#include <algorithm>

#include "core/App.h"
#include "core/CodeSearch.h"
#include "counting/ListFile.h"
#include "framework/system/Dialogs.h"
#include "framework/ScopedValue.h"
#include "punctuation/Fponctuation.h"
#include "punctuation/ListFiles.h"
#include "punctuation/ListNames.h"
#include "texts/Module1.h"

// ---- the name of a list saved under a new name ----

// Valider stays available while a name is typed: a name it refuses is
// refused with the reason, never by a button that says nothing.
void FponctuationWindow::TextField1_TextChange() {
  // Setting Valider as default lets Return validate too, and PBValider_Action sends it to
  // ValiderNom while a save under a new name is pending.
  PBValider->SetEnabled(true);
  PBValider->SetDefault(true);
}

void FponctuationWindow::TextField1_LostFocus() {
  // While a save under a new name is pending, the field takes the focus back, so the keyboard
  // stays on the name until Valider or Annuler ends the entry; a hidden window is left alone.
  if (enregistrerlistesousencours && Visible()) TextField1->SetFocus();
}

namespace {

fw::String RaisonDuRefus(ListNameError error, const fw::String& name) {
  switch (error) {
    case ListNameError::Empty:
      return Module1::LFnomvide();
    case ListNameError::Reserved:
      return Module1::LFnomreserve();
    case ListNameError::LeadingDot:
      return Module1::LFnompoint();
    case ListNameError::BadCharacter:
      return Module1::LFnomcaractere();
    case ListNameError::TooLong:
      // The too-long reason puts the count from ListNameCharactersKept for this name between its
      // two texts.
      return Module1::LFnomtroplong() + fw::Str(ListNameCharactersKept(name)) + Module1::LFnomtroplongfin();
    case ListNameError::InUse:
      return Module1::LFnomutilise();
    case ListNameError::NotAList:
      return Module1::LFnomnonliste();
    case ListNameError::None:
      break;
  }
  // None gives an empty reason; ValiderNom returns before it would ever ask for one.
  return {};
}

}  // namespace

void FponctuationWindow::ValiderNom() {
  const fw::String name = TextField1->Text();
  // Any refusal leaves the name entry open, with the typed name kept and the focus back in the
  // field.
  const ListNameError refused =
      CheckListName(name, Module1::LFdefaut(), listfiles::ItemsDuDossier(), listfiles::AutresElements());
  if (refused != ListNameError::None) {
    fw::MsgBox(Module1::LFnomrefuse() + RaisonDuRefus(refused, name));
    TextField1->SetFocus();
    return;
  }
  // Written first: a list that could not be saved gets no popup row.
  if (!enregistrerlisteponct(name)) return;
  nouvelleListeEnCours_ = false;
  // Insert gives the new name's popup row; a list asked for at or below it shifts, e.g. insert at
  // 2 with indexdemande 3 makes it 4.
  const int p = listnames::Insert(name);
  if (changementlistedemande && indexdemande >= p) ++indexdemande;  // the list asked for moved down
  indexlisteencours = p;
  nomlisteencours = name;
  // The names changed, so MontreLesNoms fails and the popup is rebuilt whole with the new list
  // selected.
  RemplirPopup(p);
  Actualiserder();

  // The request that led to this save is resumed here; a new list opens a fresh name entry, so
  // this path skips Aspectstandard.
  if (nouvellelistedemandee) {
    nouvellelistedemandee = false;
    CommencerNouvelleListe();
    return;
  }
  if (changementlistedemande) {
    changementlistedemande = false;
    // A refused file gives false, and ApresUnChoix then leaves the statistics alone.
    ApresUnChoix(MontrerLaRangee(indexdemande));
  }
  Aspectstandard();
  // A close asked for while saving under a new name ends only once a name is accepted; a refused
  // name returns earlier and keeps the flag, which Annuler clears.
  if (fermerfponctuationdemande) {
    App().fermerfponctuation();
    fermerfponctuationdemande = false;
  }
}

// ---- row editing ----

void FponctuationWindow::BBPlus_Action() {
  // Only one new row at a time, and none while a name is typed.
  if (edition || enregistrerlistesousencours) return;
  Listbox1->AddRow();
  aspectedition();
  // The new row has no tag, so CodesEnVigueur leaves it out until ValiderRangee gives it one.
  Listbox1->EditCell(Listbox1->ListCount() - 1, 0);
  TextField2->SetEnabled(false);
  TextField3->SetEnabled(false);
  PBAnnuler->SetEnabled(true);
  Listbox1->SetColumnSortDirection(-1, 0);
}

void FponctuationWindow::BBMoins_Action() {
  if (edition || enregistrerlistesousencours) return;
  const int row = Listbox1->ListIndex();
  // ListIndex is -1 when no row is selected, and then nothing is removed.
  if (row < 0 || row >= Listbox1->ListCount()) return;
  Listbox1->RemoveRow(row);
  changementsnonenregistres = true;
  // A row found by a search may be the one removed, so both fields are cleared.
  TextField2->SetText("");
  TextField3->SetText("");
  Actualisertot();
  Relancerstatistiques();
}

void FponctuationWindow::Listbox1_CellGotFocus(int row, int column) {
  // Entering one cell empties the other, which CellTextChange then fills from what is typed;
  // Valider waits for that change.
  Listbox1->SetCell(row, column == 0 ? 1 : 0, "");
  TextField2->SetText("");
  if (edition) PBValider->SetEnabled(false);
}

void FponctuationWindow::Listbox1_CellTextChange(int row, int column) {
  if (!editbloque) {
    // Setting the partner cell fires this handler again; the guard stops the exchange there, and
    // the nested call only rechecks Valider.
    const fw::ScopedValue guard(editbloque, true);
    if (column == 1)
      Listbox1->SetCell(row, 0, CharacterCellForCode(Listbox1->Cell(row, 1)));
    else
      Listbox1->SetCell(row, 1, CodeCellForCharacter(Listbox1->Cell(row, 0)));
  }
  // Valider takes any typed row and says why it refuses one.
  const bool typed = !Listbox1->Cell(row, 0).empty() || !Listbox1->Cell(row, 1).empty();
  if (edition && row == Listbox1->ListCount() - 1 && typed) {
    PBValider->SetEnabled(true);
    PBValider->SetDefault(true);
  } else {
    PBValider->SetEnabled(false);
  }
}

bool FponctuationWindow::Listbox1_CellClick(int row, int column) {
  if (edition) {
    // Only the new last row is editable; a click on another row ends the cell edit.
    if (row == Listbox1->ListCount() - 1)
      Listbox1->EditCell(row, column);
    else
      ClearFocus();
  } else if (!enregistrerlistesousencours) {
    // Outside editing, a click puts the row's character in the character search field, and that
    // field's handler fills the code field.
    TextField2->SetText(Listbox1->Cell(row, 0));
  }
  return false;
}

void FponctuationWindow::ValiderRangee() {
  const int last = Listbox1->ListCount() - 1;
  if (last < 0) return;
  std::vector<std::int32_t> existing;
  // The rows above the new one, in order, so a position in existing is also a row index.
  for (int i = 0; i < last; ++i) existing.push_back(std::int32_t(Listbox1->RowTag(i)));
  const RowCheck check = CheckRow(Listbox1->Cell(last, 0), Listbox1->Cell(last, 1), existing);
  if (check.error == RowError::Duplicate) {
    // Already in the list: the new row goes, the existing one is shown.
    const auto found = std::find(existing.begin(), existing.end(), check.code);
    const int i = int(found - existing.begin());
    Listbox1->SetListIndex(i);
    // The new row is last, so removing it leaves row i where it was.
    Listbox1->RemoveRow(last);
    Listbox1->ShowRow(i);
    Aspectstandard();
    Actualisertot();
    fw::MsgBox(Module1::LFrangeerefusee() + Module1::LFrangeedouble());
    return;
  }
  if (check.error != RowError::None) {
    // The row stays as typed, to be corrected or cancelled.
    fw::MsgBox(Module1::LFrangeerefusee() +
               (check.error == RowError::OutOfRange ? Module1::LFrangeehorslimites() : Module1::LFrangeepascode()));
    return;
  }
  const std::optional<std::int32_t> code = check.code;
  // The typed cells are rewritten from the code, under the guard, so they are not computed again
  // from each other.
  ClearFocus();
  {
    const fw::ScopedValue guard(editbloque, true);
    const std::vector<fw::String> cells = CellsOfCode(*code);
    Listbox1->SetCell(last, 0, cells[0]);
    Listbox1->SetCell(last, 1, cells[1]);
  }
  Listbox1->SetRowTag(last, *code);  // in force from now on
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
    // The untagged new row goes; the set in force is unchanged, so there is no statistics rerun.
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
    // Only the popup returns to the list shown; the rows and the unsaved flag stay.
    SelectionnerSousGarde(indexlisteencours);
  }
}

// ---- search fields ----

void FponctuationWindow::MontrerRangee(int row) {
  Listbox1->SetListIndex(row);
  Listbox1->ShowRow(row);  // a row found out of sight would show nothing
}

// The magnifier hides while its field has the focus; it comes back only when both fields are
// empty.
void FponctuationWindow::TextField2_GotFocus() { Canvas1->SetVisible(false); }
void FponctuationWindow::TextField3_GotFocus() { Canvas2->SetVisible(false); }

void FponctuationWindow::TextField2_LostFocus() {
  if (TextField2->Text().empty() && TextField3->Text().empty()) MontrerLoupes();
}

void FponctuationWindow::TextField3_LostFocus() { TextField2_LostFocus(); }

void FponctuationWindow::TextField2_TextChange() {
  // The guard keeps the mirrored SetText below from running the other field's handler.
  if (textchangebloque) return;
  const fw::String text = TextField2->Text();
  CacherLoupes();
  if (text.empty()) {
    // Clearing this field clears the other; that unguarded SetText runs its handler, which finds
    // this field empty.
    if (!TextField3->Text().empty()) TextField3->SetText("");
    MontrerLoupes();
    return;
  }
  fw::String other = Module1::LFIntrouvable();
  // Only a single character is searched; e.g. "ab" puts the not-found text in the code field.
  if (fw::Len(text) == 1) {
    const std::int32_t code = fw::Asc(text);
    const int row = FindCodeRow(*Listbox1, code);
    if (row >= 0) {
      MontrerRangee(row);
      other = fw::Str(code);
    }
  }
  const fw::ScopedValue guard(textchangebloque, true);
  TextField3->SetText(other);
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
  // Val turns the typed text into the code searched, e.g. "46" looks for the row tagged 46.
  const int row = FindCodeRow(*Listbox1, fw::Val(text));
  if (row >= 0) {
    MontrerRangee(row);
    other = Listbox1->Cell(row, 0);
  }
  const fw::ScopedValue guard(textchangebloque, true);
  TextField2->SetText(other);
}
