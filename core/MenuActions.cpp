// Menu actions that dispatch to one operation, and the actions of windows
// that are not built yet (they do nothing until their window exists).
#include "core/App.h"

bool AppClass::_fenetrecouleurnoir_Action() {
  Noir();
  return false;
}

bool AppClass::_fenetrecouleurgris_Action() {
  gris();
  return false;
}

// The About window, the preferences window, printing and the punctuation-list
// commands come with their windows.
bool AppClass::_menuapropos_Action() { return false; }
bool AppClass::_preferencesTessarune_Action() { return false; }
bool AppClass::_fichierImprimerlesrésultats_Action() { return false; }
bool AppClass::_enregistrerlalistesous_Action() { return false; }
bool AppClass::_enregistrerlaliste_Action() { return true; }
bool AppClass::_supprimerlaliste_Action() { return true; }
bool AppClass::_nouvellelisteponctuation_Action() { return true; }
bool AppClass::_imprimerlaliste_Action() { return true; }
void AppClass::Chargerlistedeslistes() {}
