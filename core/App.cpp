#include "core/App.h"

#include "core/MenuBar1.h"
#include "core/t.h"
#include "framework/transfer/Clipboard.h"
#include "framework/system/Dialogs.h"
#include "framework/controls/Controls.h"
#include "framework/windows/Placement.h"
#include "framework/system/System.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"
#include "punctuation/Fponctuation.h"
#include "texts/Module1.h"

namespace {
AppClass* gApp = nullptr;
}

AppClass& App() { return *gApp; }

AppClass::AppClass() { gApp = this; }

bool AppClass::PeutRecevoir() const {
  if (intakeEnCours_ || fw::DroppedTextArriving()) return false;
  auto* w = fw::ExistingInstance<FPRWindow>();
  return !(w && w->t1 && w->t1->Running());
}

// ---------------------------------------------------------------------------
// Events

void AppClass::Event_OpenDocument(const fw::FolderItem& document) { Arriveearchive(document); }

void AppClass::Event_EnableMenuItems() {
  const bool libre = PeutRecevoir();
  const bool resultat = FPR().t1->result;

  PreferencesTessarune().SetEnabled(true);
  menuapropos().SetEnabled(true);
  // While text arrives the item stays disabled: the clipboard is not asked.
  if (libre && fw::Clipboard().TextAvailable()) FichierCompterlecontenudup().SetEnabled(true);
  fichierOuvrirunearchive().SetEnabled(true);
  if (resultat) {
    FichierSauvegarderlesrésultats().SetEnabled(true);
    FichierImprimerlesrésultats().SetEnabled(true);
    FichierEffacerlesresultats().SetEnabled(true);
  }

  fw::MenuItem* listItems[] = {&nouvellelisteponctuation(), &enregistrerlaliste(), &enregistrerlalistesous(),
                               &supprimerlaliste(), &imprimerlaliste()};
  for (auto* item : listItems) {
    item->SetVisible(true);
    item->SetEnabled(false);
  }
  auto& fp = Fponctuation();
  if (fp.Visible() && !fp.edition && !fp.enregistrerlistesousencours) {
    nouvellelisteponctuation().SetEnabled(true);
    enregistrerlalistesous().SetEnabled(true);
    imprimerlaliste().SetEnabled(true);
    if (fp.indexlisteencours != 0) {  // a saved list is shown
      enregistrerlaliste().SetEnabled(true);
      supprimerlaliste().SetEnabled(true);
    }
  }
  if (focusa == 3 || focusa == 4) EditionToutSélectionner().SetEnabled(true);
  Annuler().SetEnabled(fw::FocusedTextCanUndo());

  remplacerajouterajouter().SetEnabled(true);
  remplacerajouterremplacer().SetEnabled(true);
  remplacerajouterdonerlechoix().SetEnabled(true);
  aideatessarune().SetEnabled(true);
  AideShowhelptags().SetEnabled(true);
  AideHidehelptags().SetEnabled(true);

  // Nothing may change the counters or the text under a running count: new
  // input, clearing, saving and printing wait until it has ended.
  if (!libre) {
    FichierCompterlecontenudup().SetEnabled(false);
    fichierOuvrirunearchive().SetEnabled(false);
    FichierEffacerlesresultats().SetEnabled(false);
    FichierSauvegarderlesrésultats().SetEnabled(false);
    FichierImprimerlesrésultats().SetEnabled(false);
  }
}

// ---------------------------------------------------------------------------
// Menu actions whose work lies in other operations

bool AppClass::_fichiereffacerlesresultats_Action() {
  Effacerlesresultats();
  return false;
}

// Undoes the last edit of the text field that has the keyboard focus.
bool AppClass::_Annuler_Action() {
  fw::UndoFocusedText();
  return false;
}

bool AppClass::_editionToutSélectionner_Action() {
  if (focusa == 3) {
    auto* f = FPR().textfield2;
    f->SetSelection(0, int(fw::Len(f->Text())));
  } else if (focusa == 4) {
    auto* f = FPR().TextField3;
    f->SetSelection(0, int(fw::Len(f->Text())));
  }
  return false;
}

bool AppClass::_aideatessarune_Action() {
  // The English document for English, the French one for any other language.
  const fw::String nom = Module1::lang() == "en" ? "Tessarune Help.html" : "Aide à Tessarune.html";
  const fw::FolderItem fichier = fw::SpecialFolder::Resources().Child("Textes").Child(nom);
  if (!fichier.IsNull() && fichier.Exists() && !fichier.Directory()) {
    fw::OpenDocumentWithDefaultApplication(fichier);
  } else {
    fw::MsgBox(Module1::LFLeFichierdaideestintrouvable());
  }
  return false;
}

bool AppClass::_fenetrestandard_Action() {
  Standard();
  return false;
}
bool AppClass::_FenetreNano_Action() {
  Nano();
  return false;
}
bool AppClass::_remplacerajouterajouter_Action() {
  versajouter();
  return false;
}
bool AppClass::_remplacerajouterdonerlechoix_Action() {
  versdonnerlechoix();
  return false;
}
bool AppClass::_remplacerajouterremplacer_Action() {
  versremplacer();
  return false;
}

// ---------------------------------------------------------------------------
// Window forms

void AppClass::Nano() {
  auto& standard = FPR();
  auto& nano = fnano();
  if (FenetreStandard().Checked()) {
    nano.SetTop(standard.Top());
    nano.SetLeft(standard.Left() + standard.Width() - nano.Width());
    fw::placement::KeepOnScreen(nano);
  }
  standard.SetVisible(false);
  // The keyboard goes with the form shown, wherever the switch was chosen
  // (the punctuation window's menu kept it otherwise).
  nano.BringToFront();
  FenetreStandard().SetChecked(false);
  FenetreNano().SetChecked(true);
}

void AppClass::Standard() {
  auto& standard = FPR();
  auto& nano = fnano();
  const bool fromNano = FenetreNano().Checked();
  if (fromNano) {
    standard.SetTop(nano.Top());
    standard.SetLeft(std::max(nano.Left() - standard.Width() + nano.Width(), 4));
    fw::placement::KeepOnScreen(standard);
  }
  // Back from the nano form no control keeps the focus it had when the form
  // was left (the "-" pressed from the keyboard), as the nano form holds none
  // when it comes forward: a Space would switch the form again, unseen.
  if (fromNano) standard.ClearFocus();
  standard.BringToFront();
  nano.SetVisible(false);
  FenetreStandard().SetChecked(true);
  FenetreNano().SetChecked(false);
}

// ---------------------------------------------------------------------------
// Replace/add mode

void AppClass::versremplacer() {
  remplacerajouterajouter().SetChecked(false);
  remplacerajouterremplacer().SetChecked(true);
  remplacerajouterdonerlechoix().SetChecked(false);
}

void AppClass::versajouter() {
  remplacerajouterajouter().SetChecked(true);
  remplacerajouterremplacer().SetChecked(false);
  remplacerajouterdonerlechoix().SetChecked(false);
}

void AppClass::versdonnerlechoix() {
  remplacerajouterajouter().SetChecked(false);
  remplacerajouterremplacer().SetChecked(false);
  remplacerajouterdonerlechoix().SetChecked(true);
}

// ---------------------------------------------------------------------------
// Clearing

void AppClass::Effacerlesresultats() {
  if (!PeutRecevoir()) return;  // the counters belong to the running count
  auto& f = FPR();
  f.textfield2->SetText("");
  f.TextField3->SetText("");
  f.STintrouvable->SetText("");
  f.SetTitle(Module1::Sanstitre());
  fnano().SetTitle(f.Title());
  f.Canvas3->SetVisible(true);
  f.Canvas4->SetVisible(true);
  f.t1->result = false;
  f.t1->ClearCounters();
  f.t1->nbbrut = 0;
  f.LBcaracteres->DeleteAllRows();
  f.STinfosr->SetText("");
  fnano().STinfosr->SetText("");
  f.textfield2->SetEnabled(false);
  f.TextField3->SetEnabled(false);
  // The search fields keep their help tags while help tags are on.
  if (!AideShowhelptags().Checked()) {
    f.textfield2->SetHelpTag("");
    f.TextField3->SetHelpTag("");
  }
}

// ---------------------------------------------------------------------------
// Quitting and coming to the front

// The Quit command, the session's end and a termination signal close the
// main form on screen, so that its close protocol decides.
void AppClass::Event_QuitRequested() {
  if (Quitting()) return;  // a second request while the first is carried out
  fw::Window* forme = nullptr;
  if (FenetreNano().Checked())
    forme = fw::ExistingInstance<fnanoWindow>();
  else
    forme = fw::ExistingInstance<FPRWindow>();
  // A form already closed is not made again: the program only ends.
  if (forme)
    forme->Close();
  else
    Quit(0);
}

void AppClass::Event_ActivateRequested() { Premierplan(); }

void AppClass::Premierplan() {
  if (FenetreNano().Checked())
    fnano().BringToFront();
  else
    FPR().BringToFront();
}
