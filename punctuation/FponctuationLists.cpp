// The punctuation window's lists: loading, saving, the last-list file, the
// popup with its command rows, new lists and deletes.
#include "core/Messages.h"
#include "core/t.h"
#include "framework/system/Dialogs.h"
#include "framework/ScopedValue.h"
#include "mainwindow/FPR.h"
#include "punctuation/Fenregistrer.h"
#include "punctuation/Fponctuation.h"
#include "punctuation/ListFiles.h"
#include "punctuation/ListNames.h"
#include "texts/Module1.h"

// ---- lists on disk ----

bool FponctuationWindow::Chargerlisteponctuation() {
  // The row, not the text, says which list: a saved list may bear the
  // built-in list's name.
  int row = PopupMenu1->ListIndex();
  if (row < 0 || row >= listnames::Count()) row = 0;
  listfiles::Lecture read;
  if (row > 0) read = listfiles::Lire(listnames::Names()[std::size_t(row)]);
  if (!read.exists) {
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
  indexlisteencours = row;
  nomlisteencours = listnames::Names()[std::size_t(row)];
  return true;
}

bool FponctuationWindow::enregistrerlisteponct(const fw::String& name) {
  const fw::String error = listfiles::Ecrire(name, CodesEnVigueur());
  if (!error.empty()) {
    fw::MsgBox(error);
    return false;
  }
  changementsnonenregistres = false;
  return true;
}

bool FponctuationWindow::EnregistrerLaListeAffichee() {
  if (indexlisteencours <= 0 || indexlisteencours >= listnames::Count()) return false;
  return enregistrerlisteponct(nomlisteencours);
}

void FponctuationWindow::Actualiserder() {
  const fw::String error = listfiles::EcrireDer(listnames::StoredName(indexlisteencours));
  if (!error.empty()) fw::MsgBox(error);
}

void FponctuationWindow::RechargerALaffichage() {
  const std::vector<std::int32_t> before = CodesEnVigueur();
  if (!Chargerlisteponctuation()) {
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
  FPR().t1->RerunNow();
}

// ---- the popup ----

void FponctuationWindow::SelectionnerSousGarde(int row) {
  const fw::ScopedValue guard(popchangebloque, true);
  PopupMenu1->SetListIndex(row);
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

// The list rows stay when the popup already shows the names: a change of
// list then changes only the command rows under them, and the popup's
// selection moves once (each refill moved it through every state on the
// way, and a screen reader heard each move).
void FponctuationWindow::RemplirPopup(int selected) {
  if (selected < 0 || selected >= listnames::Count()) selected = 0;
  const fw::ScopedValue guard(popchangebloque, true);
  const std::vector<Commande> commandes =
      selected == 0 ? std::vector<Commande>{Commande::NouvelleListe, Commande::EnregistrerSous}
                    : std::vector<Commande>{Commande::NouvelleListe, Commande::Enregistrer, Commande::EnregistrerSous,
                                            Commande::Supprimer};
  const int first = listnames::Count() + 1;  // after the names and the separator
  if (!MontreLesNoms()) {
    PopupMenu1->DeleteAllRows();
    PopupMenu1->AddRows(listnames::Labels());
    PopupMenu1->AddSeparator();
    commandes_.clear();
  }
  if (commandes != commandes_) {
    while (PopupMenu1->ListCount() > first) PopupMenu1->RemoveRow(PopupMenu1->ListCount() - 1);
    commandes_ = commandes;
    for (Commande c : commandes_) {
      switch (c) {
        case Commande::NouvelleListe:
          PopupMenu1->AddRow(Module1::LFnouvelleliste());
          break;
        case Commande::Enregistrer:
          PopupMenu1->AddRow(Module1::LFenregistrer());
          break;
        case Commande::EnregistrerSous:
          PopupMenu1->AddRow(Module1::LFenregistrersous());
          break;
        case Commande::Supprimer:
          PopupMenu1->AddRow(Module1::LFsupprimer());
          break;
      }
    }
  }
  PopupMenu1->SetListIndex(selected);
}

bool FponctuationWindow::MontreLesNoms() const {
  const int names = listnames::Count();
  if (PopupMenu1->ListCount() != names + 1 + int(commandes_.size()) || !PopupMenu1->IsSeparator(names)) return false;
  for (int row = 0; row < names; ++row)
    if (PopupMenu1->List(row) != listnames::Label(row)) return false;
  return true;
}

int FponctuationWindow::DemanderEnregistrement() {
  retourfenregistrer = 2;  // a sheet closed without an answer cancels
  BringToFront();          // the sheet asks about this window's list
  Fenregistrer().ShowModalWithin(*this);
  return retourfenregistrer;
}

bool FponctuationWindow::MontrerLaRangee(int row) {
  if (row < 0 || row >= listnames::Count()) return false;
  SelectionnerSousGarde(row);
  if (Chargerlisteponctuation()) return true;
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
  nomdelistedemande = chosen < listnames::Count() ? listnames::Names()[std::size_t(chosen)] : PopupMenu1->Text();
  indexdemande = chosen;
  SelectionnerSousGarde(indexlisteencours);

  if (const auto command = CommandeDeLaRangee(chosen)) {
    switch (*command) {
      case Commande::Enregistrer:
        EnregistrerLaListeAffichee();
        SelectionnerSousGarde(indexlisteencours);
        break;
      case Commande::EnregistrerSous:
        enregistrerlisteponctsous();
        SelectionnerSousGarde(indexlisteencours);
        break;
      case Commande::Supprimer:
        Supprimer();
        break;
      case Commande::NouvelleListe:
        Creernouvelleliste();
        break;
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
        if (EnregistrerLaListeAffichee()) switched = MontrerLaRangee(indexdemande);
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
      case 1:
        changementsnonenregistres = false;
        break;
      case 3:
        nouvellelistedemandee = true;
        enregistrerlisteponctsous();
        return;
      case 4:
        if (!EnregistrerLaListeAffichee()) return;
        break;
      default:
        return;
    }
  }
  CommencerNouvelleListe();
}

void FponctuationWindow::CommencerNouvelleListe() {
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
  const fw::String question = Module1::LMsupprimerlalisteponctuation() + " " + Messages::Nomme(listnames::Label(row)) + " ?";
  BringToFront();  // the list asked about is the one this window shows
  // Return keeps the list: only a click on "Supprimer" deletes its file.
  if (!fw::MessageDialog(question, Module1::LFsupprimer(), Module1::LFAnnuler(), this, fw::DefaultButton::Cancel))
    return;
  if (!listfiles::Supprimer(name)) {
    fw::MsgBox(Module1::LFlistenonsupprimee() + Messages::Nomme(name) + "\r\r" + Module1::LFlistenonenlevee());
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
  if (!Chargerlisteponctuation()) {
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
