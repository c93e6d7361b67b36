// Menu actions that dispatch to one operation, and the actions of windows
// that are not built yet (they do nothing until their window exists).
#include "core/App.h"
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

// The About window, the preferences window and printing come with their
// windows.
bool AppClass::_menuapropos_Action() { return false; }
bool AppClass::_preferencesTessarune_Action() { return false; }
bool AppClass::_fichierImprimerlesrésultats_Action() { return false; }

// The punctuation-list commands of the menu act on the list shown.
bool AppClass::_enregistrerlalistesous_Action() {
  Fponctuation().enregistrerlisteponctsous();
  return true;
}

bool AppClass::_enregistrerlaliste_Action() {
  auto& p = Fponctuation();
  p.enregistrerlisteponct(p.nomlisteencours);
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

void AppClass::Chargerlistedeslistes() {
  listnames::Reload();  // the preferences popup follows the names
  Fponctuation().Actualisercomplementsdeliste();
}
