// The menu bar of the application: five menus (Fichier, Edition,
// Remplacer/Ajouter, Fenêtre, Aide) built once, and one accessor per menu item
// that the rest of the program reads or changes (check marks, enabling).
#pragma once

#include "framework/menus/Menu.h"

class MenuBar1Class : public fw::MenuBar {
 public:
  // Builds the five menus, in this order.
  MenuBar1Class();

  void Untitled0();  // Fichier
  void Untitled2();  // Edition
  void Untitled3();  // Remplacer/Ajouter
  void Untitled4();  // Fenêtre, with its Couleur sub-menu
  void Untitled5();  // Aide

 private:
  // Creates an item, sets its name, automatic enabling, text and (unless
  // shortcut is nullptr) its keyboard shortcut, and appends it to parent.
  static void Add(fw::MenuItem& parent, const char* name, bool autoEnable, const fw::String& text, const char* shortcut,
                  fw::MenuItem::Role role = fw::MenuItem::Role::Normal);
  // The child menu of `parent` with this name (it was appended just before).
  static fw::MenuItem& Menu(const fw::MenuItem& parent, const char* name);
};

// The single menu bar, built on the first call and kept for the whole run.
MenuBar1Class& MenuBar1();

// Menu-item accessors. Each one finds its item by name in the application's
// menu bar (the Couleur sub-menu included). Before an application object
// with a menu bar exists, they look in MenuBar1() instead, which start-up
// installs as the application's bar anyway; they return the same object on
// every call.
fw::MenuItem& FichierCompterlecontenudup();
fw::MenuItem& fichierOuvrirunearchive();
fw::MenuItem& FichierEffacerlesresultats();
fw::MenuItem& FichierSauvegarderlesrésultats();
fw::MenuItem& FichierImprimerlesrésultats();
fw::MenuItem& PreferencesTessarune();  // the application's preferences item
fw::MenuItem& Annuler();
fw::MenuItem& EditionToutSélectionner();
fw::MenuItem& nouvellelisteponctuation();
fw::MenuItem& aideatessarune();
fw::MenuItem& menuapropos();  // the application's About item
fw::MenuItem& enregistrerlaliste();
fw::MenuItem& enregistrerlalistesous();
fw::MenuItem& supprimerlaliste();
fw::MenuItem& imprimerlaliste();
fw::MenuItem& separatorc();
fw::MenuItem& remplacerajouterremplacer();
fw::MenuItem& remplacerajouterajouter();
fw::MenuItem& remplacerajouterdonerlechoix();
fw::MenuItem& FenetreStandard();
fw::MenuItem& FenetreNano();
fw::MenuItem& fenetreponctuation();
fw::MenuItem& fenetrecouleurgris();
fw::MenuItem& fenetrecouleurnoir();
fw::MenuItem& AideShowhelptags();
fw::MenuItem& AideHidehelptags();
