// The punctuation window: editor of punctuation lists and, through its list
// Listbox1, holder of the punctuation set in force (column 1 of every row is
// a code left out of the net count when punctuation is not included).
#pragma once

#include "framework/Controls.h"
#include "framework/ListBox.h"
#include "framework/Window.h"

class FponctuationWindow : public fw::Window {
 public:
  FponctuationWindow();

  // Properties.
  bool enregistrerlistesousencours = false;
  bool edition = false;
  bool textchangebloque = false;
  bool editbloque = false;
  fw::String nomlisteencours;
  bool changementsnonenregistres = false;
  int indexlisteencours = 0;
  bool fermerfponctuationdemande = false;
  bool popchangebloque = false;
  fw::String nomdelistedemande;
  int indexdemande = 0;
  int retourfenregistrer = 0;
  bool nouvellelistedemandee = false;
  bool changementlistedemande = false;

  // Controls, in creation order.
  fw::PopupMenu* PopupMenu1 = nullptr;
  fw::ListBox* Listbox1 = nullptr;
  fw::TextField* TextField2 = nullptr;
  fw::Canvas* Canvas1 = nullptr;
  fw::TextField* TextField3 = nullptr;
  fw::Canvas* Canvas2 = nullptr;
  fw::BevelButton* BBPlus = nullptr;
  fw::BevelButton* BBMoins = nullptr;
  fw::PushButton* PBValider = nullptr;
  fw::Label* labeltotal = nullptr;
  fw::TextField* TextField1 = nullptr;
  fw::PushButton* PBAnnuler = nullptr;

  // The row count under the list.
  void Actualisertot();
  // Fills the list with the built-in set.
  void chargerlistedefaut();

  // The window's close protocol, run for its close box, the "P" button, the
  // Fenêtre menu and the main windows' close handling. For now it hides the
  // window; unsaved changes and edits under way are not yet asked about.
  void Pourcancelclose();

  // The codes of the punctuation set in force, read from column 1 of the rows.
  std::vector<std::int32_t> CodesEnVigueur() const;
};

FponctuationWindow& Fponctuation();
