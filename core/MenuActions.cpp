// Menu actions that dispatch to one operation, and the actions of windows
// that are not built yet (they do nothing until their window exists).
#include "core/App.h"
#include "core/MenuBar1.h"
#include "dialogs/Fimpression.h"
#include "dialogs/fPreferences.h"
#include "dialogs/fapropos.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"

bool AppClass::_fenetrecouleurnoir_Action() {
  Noir();
  return false;
}

bool AppClass::_fenetrecouleurgris_Action() {
  gris();
  return false;
}

bool AppClass::_menuapropos_Action() {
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

// The punctuation-list commands come with their window.
bool AppClass::_enregistrerlalistesous_Action() { return false; }
bool AppClass::_enregistrerlaliste_Action() { return true; }
bool AppClass::_supprimerlaliste_Action() { return true; }
bool AppClass::_nouvellelisteponctuation_Action() { return true; }
bool AppClass::_imprimerlaliste_Action() { return true; }
// Both list popups hold the built-in list's name, then the saved lists.
void AppClass::Chargerlistedeslistes() { fPreferences().RemplirListes(); }
