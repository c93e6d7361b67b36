// The preferences window: its radio buttons and list popup are the live
// preference state. OK writes the preferences file and applies the help-tag
// choice at once; the close box cancels: the window is hidden and its
// controls go back to the preferences last saved (the window is never rebuilt
// from its layout, so OK cannot write the layout's values over the file).
#pragma once

#include "counting/PreferencesFile.h"
#include "framework/controls/Controls.h"
#include "framework/windows/Window.h"
#include "punctuation/ListNames.h"

class fPreferencesWindow : public fw::Window {
 public:
  fPreferencesWindow();

  // Controls, in creation order.
  fw::GroupBox* GroupBox1 = nullptr;
  fw::RadioButton* RBdonnerlechoix = nullptr;
  fw::RadioButton* RBremplacer = nullptr;
  fw::Label* StaticText7 = nullptr;
  fw::RadioButton* RBajouter = nullptr;
  fw::PushButton* PushButton1 = nullptr;  // OK
  fw::Label* StaticText1 = nullptr;
  fw::GroupBox* GroupBox2 = nullptr;
  fw::RadioButton* RBstandard = nullptr;
  fw::Label* StaticText5 = nullptr;
  fw::RadioButton* RBnano = nullptr;
  fw::Label* StaticText4 = nullptr;
  fw::GroupBox* GroupBox3 = nullptr;
  fw::RadioButton* RBcacherHT = nullptr;
  fw::Label* StaticText9 = nullptr;
  fw::RadioButton* RBafficherHT = nullptr;
  fw::Label* StaticText3 = nullptr;
  fw::Separator* Separator1 = nullptr;
  fw::Label* StaticText6 = nullptr;
  fw::Label* StaticText8 = nullptr;
  fw::Separator* Separator2 = nullptr;
  fw::Label* StaticText2 = nullptr;
  fw::GroupBox* GroupBox4 = nullptr;
  fw::RadioButton* RBnoir = nullptr;
  fw::RadioButton* RBgris = nullptr;
  fw::Label* StaticText10 = nullptr;
  fw::Label* StaticText11 = nullptr;
  fw::GroupBox* GroupBox5 = nullptr;
  fw::RadioButton* RBchoisirlisteponct = nullptr;
  fw::RadioButton* RButiliseeendernier = nullptr;
  fw::Label* StaticText12 = nullptr;
  fw::PopupMenu* PopupMenu1 = nullptr;
  fw::Label* StaticText13 = nullptr;
  fw::Separator* Separator3 = nullptr;
  fw::Label* StaticText14 = nullptr;

  // Handlers.
  void PushButton1_Action();
  void RBstandard_Action();
  void RBnano_Action();
  void RBnoir_Action();
  void RBgris_Action();
  void RBchoisirlisteponct_Action();
  void RButiliseeendernier_Action();
  void Event_Activate();
  // The close box: hides the window and puts back the last saved state.
  bool Event_CancelClose(bool appQuitting);

  // Writes the preferences file from the controls; on failure tells the
  // user why (the old file stays whole) and returns false.
  bool sauverpreferences();

  // The radio buttons and the popup's text, in the file's order.
  PreferencesValues Valeurs() const;
  // Sets the eleven radio buttons (each one alone: the values are checked
  // by the reader) and the popup's enabling.
  void AppliquerBoutons(const PreferencesValues& v);
  // Shows the list names in the popup (the built-in list's name, then the
  // saved lists), kept up to date as lists are saved and deleted.
  void RemplirListes();
  // The state the close box returns to: recorded when the opening has set
  // the window and after each successful OK.
  void MemoriserEtat();
  void RestaurerEtat();

 private:
  PreferencesValues enregistre_ = PreferencesParDefaut();
  listnames::Link listes_;
};

fPreferencesWindow& fPreferences();
