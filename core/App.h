// The application object: the state every window shares, the menu actions,
// the replace/add policy for new input, archives, window forms, colour
// schemes and help tags.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/run/Application.h"
#include "framework/transfer/Clipboard.h"
#include "framework/drawing/Color.h"
#include "framework/files/FolderItem.h"
#include "framework/text/Text.h"
#include "framework/text/TextBuffer.h"
#include "framework/transfer/TransferOutcome.h"

class AppClass : public fw::Application {
 public:
  AppClass();

  // Shared state.
  bool annuler = false;             // the last replace/add question was answered Annuler
  int focusa = 0;                   // focused search field of FPR: 0 none, 3 character, 4 code
  fw::Color couleurfond{0};         // background colour of the scheme in force
  fw::Color couleurtexte{0};        // text colour of the scheme in force
  std::vector<std::int32_t> ponct;  // the built-in punctuation set
  bool quitdemande = false;         // quitting was requested by closing a main window
  fw::String nomdelistepref;
  fw::String derniereliste;
  // Kept from the design's shared state; nothing reads them.
  bool pp = false;  // set false at the end of every statistics step
  int editf = 0;
  int hauteurattente = 0;
  fw::Color couleurrouge{0};  // accent colour of the scheme in force, stored only
  fw::String listes;

  // Events.
  void Event_EnableMenuItems() override;
  void Event_OpenDocument(const fw::FolderItem& document) override;
  void Event_Open() override;
  void Event_QuitRequested() override;
  void Event_ActivateRequested() override;
  void Event_PasteNotTaken(fw::TransferOutcome issue) override;
  // Documents from outside wait while a count or another intake runs.
  bool CanOpenDocuments() const override { return PeutRecevoir(); }

  // Menu actions.
  bool _fichierOuvrirunearchive_Action();
  bool _aideatessarune_Action();
  bool _menuapropos_Action();
  bool _Annuler_Action();
  bool _editionToutSélectionner_Action();
  bool _fichiereffacerlesresultats_Action();
  bool _fichierSauvegarderlesrésultats_Action();
  bool _fichierImprimerlesrésultats_Action();
  bool _fichierCompterlecontenudup_Action();
  bool _preferencesTessarune_Action();
  bool _aideShowhelptags_Action();
  bool _aideHidehelptags_Action();
  bool _fenetrestandard_Action();
  bool _FenetreNano_Action();
  bool _remplacerajouterajouter_Action();
  bool _remplacerajouterdonerlechoix_Action();
  bool _remplacerajouterremplacer_Action();
  bool _fenetrecouleurnoir_Action();
  bool _fenetrecouleurgris_Action();
  bool _fenetreponctuation_Action();
  bool _enregistrerlalistesous_Action();
  bool _enregistrerlaliste_Action();
  bool _supprimerlaliste_Action();
  bool _nouvellelisteponctuation_Action();
  bool _imprimerlaliste_Action();

  // Operations.
  // Reads an archive into the counters (after the policy) and shows it.
  // Returns false, with a message and nothing changed, for a bad file.
  bool charger_archive(const fw::FolderItem& file);
  void voirhelptags();
  void cacherhelptags();
  void Nano();
  void Standard();
  void Lirepreferences();
  void versdonnerlechoix();
  void versremplacer();
  void versajouter();
  void pourremplacer();
  void pourajouter();
  void Arriveearchive(const fw::FolderItem& file);
  void arriveetexte();
  // A text from another program (the clipboard's, a drop's) has come, or
  // did not come whole: handed to arriveetexte (true), or the user told why
  // not (nothing when the user gave it up) and the results kept (false).
  bool Textedunautreprogramme(fw::TransferOutcome issue, fw::TextBuffer texte, bool depot);
  void Effacerlesresultats();
  void Noir();
  void gris();
  void lireponct();
  void aspectmenuponctuation();
  fw::String pouralpha(const fw::String& text, int width) const;
  void Chargerlistedeslistes();
  // The opening's steps for the punctuation lists: the built-in set in the
  // punctuation window, both list popups filled, the start-up list selected
  // in both and in force.
  void OuvertureListes();
  void fermerfponctuation();
  void OuvrirFponctuation();
  // Brings the main form on screen (standard or nano) to the front.
  void Premierplan();

  // Whether new input can be taken now: no count is running and no other
  // input is being taken in.
  bool PeutRecevoir() const;

 private:
  // Applies the replace/add policy; false when the user cancelled the question.
  bool AppliquerPolitique(bool texte);
  // The clipboard's text has arrived, or did not.
  void TexteDuPressePapiers(fw::ClipboardText texte);
  bool intakeEnCours_ = false;
  std::unique_ptr<fw::TextTransfer> transfert_;  // the clipboard's text arriving
};

// The application object (valid from start-up to the end of the run).
AppClass& App();
