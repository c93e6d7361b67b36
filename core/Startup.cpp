/*
 * Builds the application object: it registers three file types, sets the icon, installs MenuBar1
 * as the menu bar and adds the quit item. It then binds each named menu item to its AppClass
 * action and registers script 168. Last, it calls FPR() to build the standard main window and
 * returns the heap-allocated object to the caller.
 */
#include "core/Startup.h"

#include "core/App.h"
#include "core/MenuBar1.h"
#include "core/Pictures.h"
#include "counting/Archive.h"
#include "framework/system/System.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"
#include "texts/Module1.h"

namespace {

void DefinirTypesDeFichiers(AppClass& app) {
  app.RegisterFileType({"text", "", "TEXT", "R*ch"});
  // Only the archive type takes an extension, kArchiveExtension, which links it to the "archive"
  // name that the drop zones accept.
  app.RegisterFileType({"archive", kArchiveExtension, "vlk", "Vlkq"});
  app.RegisterFileType({"tpref", "", "", ""});
}

// Binds the menu items to their actions by item name; the layer compares
// names without regard to case.
void AjouterGestionnairesDeMenu(AppClass& app) {
  struct Binding {
    const char* name;
    bool (AppClass::*action)();
  };
  // Some names differ in case from the item accessors, for example "fenetrestandard" for
  // FenetreStandard(). They still match because the layer compares names without regard to case.
  static const Binding bindings[] = {
      {"fichierOuvrirunearchive", &AppClass::_fichierOuvrirunearchive_Action},
      {"aideatessarune", &AppClass::_aideatessarune_Action},
      {"menuapropos", &AppClass::_menuapropos_Action},
      {"Annuler", &AppClass::_Annuler_Action},
      {"editionToutSélectionner", &AppClass::_editionToutSélectionner_Action},
      {"fichiereffacerlesresultats", &AppClass::_fichiereffacerlesresultats_Action},
      {"fichierSauvegarderlesrésultats", &AppClass::_fichierSauvegarderlesrésultats_Action},
      {"fichierImprimerlesrésultats", &AppClass::_fichierImprimerlesrésultats_Action},
      {"fichierCompterlecontenudup", &AppClass::_fichierCompterlecontenudup_Action},
      {"preferencesTessarune", &AppClass::_preferencesTessarune_Action},
      {"aideShowhelptags", &AppClass::_aideShowhelptags_Action},
      {"aideHidehelptags", &AppClass::_aideHidehelptags_Action},
      {"fenetrestandard", &AppClass::_fenetrestandard_Action},
      {"FenetreNano", &AppClass::_FenetreNano_Action},
      {"remplacerajouterajouter", &AppClass::_remplacerajouterajouter_Action},
      {"remplacerajouterdonerlechoix", &AppClass::_remplacerajouterdonerlechoix_Action},
      {"remplacerajouterremplacer", &AppClass::_remplacerajouterremplacer_Action},
      {"fenetrecouleurnoir", &AppClass::_fenetrecouleurnoir_Action},
      {"fenetrecouleurgris", &AppClass::_fenetrecouleurgris_Action},
      {"fenetreponctuation", &AppClass::_fenetreponctuation_Action},
      {"enregistrerlalistesous", &AppClass::_enregistrerlalistesous_Action},
      {"enregistrerlaliste", &AppClass::_enregistrerlaliste_Action},
      {"supprimerlaliste", &AppClass::_supprimerlaliste_Action},
      {"nouvellelisteponctuation", &AppClass::_nouvellelisteponctuation_Action},
      {"imprimerlaliste", &AppClass::_imprimerlaliste_Action},
  };
  // Each handler holds app by reference and its binding by value, so the application object must
  // outlive the menu. The action's bool result goes back to the layer.
  for (const auto& b : bindings) app.AddMenuHandler(b.name, [&app, b] { return (app.*b.action)(); });
}

// Script 168, run by a click on a drop zone, brings the shown main form to
// the front.
void EnregistrerScripts() {
  fw::RegisterScript(168, [] { App().Premierplan(); });
}

}  // namespace

AppClass* Startup() {
  auto* app = new AppClass();
  DefinirTypesDeFichiers(*app);
  app->SetIcon(icone64());
  app->SetMenuBar(&MenuBar1());
  app->AddQuitItem(Module1::LFQuitter());
  AjouterGestionnairesDeMenu(*app);
  EnregistrerScripts();
  // Called only to build the main window; the returned reference is not needed here.
  FPR();
  return app;
}
