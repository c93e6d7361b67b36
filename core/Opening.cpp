// The opening of the application: drop zones, the preferences in force, the
// built-in punctuation set.
#include "core/App.h"
#include "core/MenuBar1.h"
#include "framework/FolderItem.h"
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

  // The preferences as the preferences window holds them.
  const Preferences& p = preferences_;
  if (p.standard) Standard();
  if (p.nano) Nano();
  if (p.afficherHT) voirhelptags();
  if (p.cacherHT) cacherhelptags();
  if (p.remplacer) versremplacer();
  if (p.ajouter) versajouter();
  if (p.donnerlechoix) versdonnerlechoix();
  if (p.noir) Noir();
  if (p.gris) gris();

  focusa = 0;
  auto& fp = Fponctuation();
  fp.popchangebloque = true;
  FPR().textchangebloque = false;
  lireponct();
  fp.editbloque = false;
  fp.nomlisteencours = Module1::LFdefaut();
  aspectmenuponctuation();
  fp.enregistrerlistesousencours = false;
  fp.Listbox1->DeleteAllRows();
  fp.Listbox1->SetColumnAlignment(1, fw::Align::Center);
  fp.Listbox1->SetColumnAlignment(0, fw::Align::Center);
  fp.chargerlistedefaut();
  fp.textchangebloque = false;
  quitdemande = false;
  fp.popchangebloque = false;
  fp.Actualisertot();
}

// Until the preferences window exists, the preferences are those of a first
// run: standard window, black scheme, help tags shown, replacing.
void AppClass::Lirepreferences() {
  preferences_ = Preferences{};
  derniereliste = Module1::LFdefaut();
  Lireaccueil();
}

void AppClass::Lireaccueil() {
  const fw::FolderItem marqueur = fw::SpecialFolder::Preferences().Child("Tessarune32 prefs").Child("Acc");
  if (marqueur.Exists()) FPR().Accueilinvisible();
}
