// The punctuation window: editor of punctuation lists and, through its list
// Listbox1, holder of the punctuation set in force: every validated row
// carries the code it shows as its tag, a code left out of the net count when
// punctuation is not included.
#pragma once

#include "framework/controls/Controls.h"
#include "framework/listbox/ListBox.h"
#include "framework/windows/Window.h"

#include <cstdint>
#include <optional>
#include <vector>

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
  // Loads the list of the popup's selected row (the built-in list for row 0,
  // and for a saved list whose file has gone) and records that row as the
  // list shown. False, with a message and the set in force unchanged, when
  // its file is refused.
  bool Chargerlisteponctuation();
  // Writes the rows to the list file of that name. False, with a message and
  // the unsaved flag kept, when the file cannot be written.
  bool enregistrerlisteponct(const fw::String& name);
  // Writes the rows to the file of the saved list shown. The built-in list
  // has no file: its save commands are never offered, and this returns false.
  bool EnregistrerLaListeAffichee();
  // Enters the name entry of a save under a new name.
  void enregistrerlisteponctsous();
  // Records the list shown in the last-list file.
  void Actualiserder();
  // Rebuilds the popup: the list names, a separator, the command rows of the
  // list that the popup's selected row names.
  void Actualisercomplementsdeliste();
  void Creernouvelleliste();
  void Supprimer();
  void prepapagesponct();

  // Display states.
  void Aspectstandard();
  void aspectedition();
  void Aspectenregistrerlistesous();

  // The window's close protocol, run for its close box, the "P" button, the
  // Fenêtre menu and the main windows' close handling: hides the window, or
  // keeps it shown while an edit is under way or the user cancels.
  void Pourcancelclose();

  // Showing the window reloads the list its popup names; the statistics are
  // redone when that changes the set in force.
  void RechargerALaffichage();

  // The codes of the punctuation set in force, in row order: the rows' tags
  // (a row being added has none until it is validated).
  std::vector<std::int32_t> CodesEnVigueur() const;

  // Control and window events.
  void PopupMenu1_Change();
  void Listbox1_CellTextChange(int row, int column);
  void Listbox1_CellGotFocus(int row, int column);
  bool Listbox1_CellClick(int row, int column);
  void TextField2_GotFocus();
  void TextField2_LostFocus();
  void TextField2_TextChange();
  void TextField3_TextChange();
  void TextField3_GotFocus();
  void TextField3_LostFocus();
  void BBPlus_Action();
  void BBMoins_Action();
  void PBValider_Action();
  void TextField1_LostFocus();
  void TextField1_TextChange();
  void PBAnnuler_Action();
  bool Event_MouseDown(int x, int y);
  bool Event_CancelClose();
  void Event_Open();
  void Event_Close();

  // The command rows of the popup, after the separator.
  enum class Commande { NouvelleListe, Enregistrer, EnregistrerSous, Supprimer };
  // The command of a popup row (nothing for a list row or the separator).
  std::optional<Commande> CommandeDeLaRangee(int row) const;

 private:
  // Empties the rows, the empty list in force, and asks for the new list's name.
  void CommencerNouvelleListe();
  void SelectionnerSousGarde(int row);
  // Rebuilds the popup's rows with that list row selected.
  void RemplirPopup(int selected);
  // Whether the popup shows the names, the separator and commandes_.
  bool MontreLesNoms() const;
  // Answer of the save-changes sheet (2, cancel, when none was given).
  int DemanderEnregistrement();
  // Shows the list at that popup row; false when its file was refused.
  bool MontrerLaRangee(int row);
  // After a list was chosen: command rows, statistics, last-list file, count.
  void ApresUnChoix(bool setChanged);
  // Back to the saved rows of the list shown (the built-in list when its file
  // is refused), its changes dropped.
  void RevenirALaListe();
  void Relancerstatistiques();
  void AfficherCodes(const std::vector<std::int32_t>& codes);
  // Selects a row found for the user and brings it into view.
  void MontrerRangee(int row);
  void MontrerLoupes();
  void CacherLoupes();
  void ValiderNom();
  void ValiderRangee();

  std::vector<Commande> commandes_;
  bool nouvelleListeEnCours_ = false;  // the rows are a new list awaiting its name
};

FponctuationWindow& Fponctuation();

// The cells of a row of the list: the character and its code, padded.
std::vector<fw::String> CellsOfCode(std::int32_t code);

// The opening of the application, for the punctuation lists: the built-in
// set loaded, both popups filled, the start-up list (the last list used or
// the preferred list, as the preferences say) selected and put in force.
void OuvrirLesListesPonctuation(bool utiliseeendernier, bool choisirlisteponct);
