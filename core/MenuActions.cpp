// Menu actions that dispatch to one operation: the colour schemes, the
// about box, preferences and print windows, the punctuation-list commands;
// and the refilling of both list popups.
#include "core/App.h"
#include "core/MenuBar1.h"
#include "dialogs/Fimpression.h"
#include "dialogs/fPreferences.h"
#include "dialogs/fapropos.h"
#include "framework/windows/Placement.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"
#include "punctuation/Fponctuation.h"
#include "punctuation/ListNames.h"

bool AppClass::_fenetrecouleurnoir_Action() {
  Noir();
  return false;
}

bool AppClass::_fenetrecouleurgris_Action() {
  gris();
  return false;
}

bool AppClass::_menuapropos_Action() {
  // Centred on the screen of the form shown (the one the user looks at);
  // left where it is when already shown.
  if (!fapropos().Visible()) {
    fw::Window& forme = FenetreNano().Checked() ? static_cast<fw::Window&>(fnano()) : FPR();
    fw::placement::CentreOnScreenOf(fapropos(), forme);
  }
  fapropos().Show();
  return false;
}

bool AppClass::_preferencesTessarune_Action() {
  fPreferences().SetVisible(true);
  return false;
}

// The print sheet, within the form shown; never while a count runs.
bool AppClass::_fichierImprimerlesrésultats_Action() {
  if (!PeutRecevoir()) return false;
  if (FenetreStandard().Checked()) Fimpression().ShowModalWithin(FPR());
  if (FenetreNano().Checked()) Fimpression().ShowModalWithin(fnano());
  return false;
}

// The punctuation-list commands of the menu act on the list shown.
bool AppClass::_enregistrerlalistesous_Action() {
  Fponctuation().enregistrerlisteponctsous();
  return true;
}

bool AppClass::_enregistrerlaliste_Action() {
  auto& p = Fponctuation();
  p.EnregistrerLaListeAffichee();
  return true;
}

bool AppClass::_supprimerlaliste_Action() {
  Fponctuation().Supprimer();
  return true;
}

bool AppClass::_nouvellelisteponctuation_Action() {
  Fponctuation().Creernouvelleliste();
  return true;
}

bool AppClass::_imprimerlaliste_Action() {
  Fponctuation().prepapagesponct();
  return true;
}

// Both list popups hold the built-in list's name, then the saved lists: one
// model of the names, which the preferences popup shows.
void AppClass::Chargerlistedeslistes() {
  listnames::Reload();
  fPreferences().RemplirListes();
  Fponctuation().Actualisercomplementsdeliste();
}
