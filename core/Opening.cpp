// The opening of the application: drop zones, the preferences read and
// applied, the punctuation window's initial state, the list popups and the
// start-up list.
#include "core/App.h"
#include "core/MenuBar1.h"
#include "core/PrefsFolder.h"
#include "counting/PreferencesFile.h"
#include "dialogs/fPreferences.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"
#include "punctuation/Fponctuation.h"
#include "texts/Module1.h"

void AppClass::Event_Open() {
  FPR().Canvas5->AcceptTextDrop();
  FPR().Canvas5->AcceptFileDrop("archive");
  fnano().Canvas5->AcceptTextDrop();
  fnano().Canvas5->AcceptFileDrop("archive");

  Lirepreferences();
  if (Module1::lang() == "fr") FPR().STCBponctuation->SetMultiLine(false);

  // The preferences as the preferences window holds them, each button on its
  // own and in this order.
  auto& p = fPreferences();
  if (p.RBstandard->Value()) Standard();
  if (p.RBnano->Value()) Nano();
  if (p.RBafficherHT->Value()) voirhelptags();
  if (p.RBcacherHT->Value()) cacherhelptags();
  if (p.RBremplacer->Value()) versremplacer();
  if (p.RBajouter->Value()) versajouter();
  if (p.RBdonnerlechoix->Value()) versdonnerlechoix();
  if (p.RBnoir->Value()) Noir();
  if (p.RBgris->Value()) gris();

  focusa = 0;
  auto& fp = Fponctuation();
  fp.popchangebloque = true;
  FPR().textchangebloque = false;
  lireponct();
  fp.editbloque = false;
  fp.nomlisteencours = Module1::LFdefaut();
  aspectmenuponctuation();
  fp.enregistrerlistesousencours = false;

  OuvertureListes();

  // What the close box of the preferences window returns to.
  p.MemoriserEtat();
}

void AppClass::OuvertureListes() {
  // The start-up list: the last one used, or the one chosen in the
  // preferences (which wins when both are on), selected in both popups; the
  // built-in set stays in force.
  auto& prefs = fPreferences();
  OuvrirLesListesPonctuation(prefs.RButiliseeendernier->Value(), prefs.RBchoisirlisteponct->Value());
}

// Reads the preferences file, the last-list file and the welcome marker. A
// missing or unusable preferences file gives the values of a first run, never
// part of a file.
void AppClass::Lirepreferences() {
  const fw::FolderItem dossier = DossierPreferences();

  PreferencesValues valeurs = PreferencesParDefaut();
  nomdelistepref.clear();
  if (auto bytes = dossier.Child("tessaruneprefs").ReadAll(std::int64_t(kFichierNomMaxOctets))) {
    if (auto lues = LirePreferences(*bytes)) {
      valeurs = *lues;
      nomdelistepref = lues->nomliste;
    }
  }
  fPreferences().AppliquerBoutons(valeurs);

  const fw::FolderItem der = dossier.Child("der");
  derniereliste.clear();  // no file: the built-in list, kept as the empty name
  if (der.Exists()) {
    if (auto bytes = der.ReadAll(std::int64_t(kFichierNomMaxOctets))) derniereliste = NomEnFinDeFichier(*bytes);
  }

  if (dossier.Child("Acc").Exists()) FPR().Accueilinvisible();
}
