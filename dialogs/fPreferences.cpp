// The preferences window: layout, handlers, and the writing of the
// preferences file.
#include "dialogs/fPreferences.h"

#include "core/App.h"
#include "core/Messages.h"
#include "core/PrefsFolder.h"
#include "framework/system/Dialogs.h"
#include "framework/files/SaveFile.h"
#include "framework/windows/Placement.h"
#include "texts/Module1.h"

using fw::placement::LabelStyle;
using fw::placement::Put;
using fw::placement::PutLabel;

fPreferencesWindow& fPreferences() { return fw::ImplicitInstance<fPreferencesWindow>(); }

namespace {

// Passed as the text size of the labels and the one radio button not given 12.
constexpr double kDefaultSize = 0;

// The initial state is set with SetValueAlone, the same call the handlers use to clear a partner
// button.
fw::RadioButton* PutRadio(fw::Window& w, const char* name, fw::Control* group, fw::Rect r, int tab,
                          const fw::String& caption, double size, bool on) {
  auto* b = Put<fw::RadioButton>(w, name, group, r, "LT", tab);
  b->SetTextSize(size);
  b->SetCaption(caption);
  b->SetValueAlone(on);
  return b;
}

fw::GroupBox* PutGroup(fw::Window& w, const char* name, fw::Rect r, int tab) {
  auto* g = Put<fw::GroupBox>(w, name, nullptr, r, "LT", tab);
  g->SetTextSize(12);
  return g;
}

// A section heading: bold, centred across the full window width.
fw::Label* PutTitle(fw::Window& w, const char* name, fw::Rect r, int tab, const fw::String& text) {
  auto* l =
      PutLabel(w, name, nullptr, r, "LT", tab, text, LabelStyle{kDefaultSize, false, fw::Color(0), fw::Align::Center});
  l->SetBold(true);
  return l;
}

fw::Label* PutText(fw::Window& w, const char* name, fw::Control* parent, fw::Rect r, int tab, const fw::String& text,
                   double size, bool multiLine) {
  return PutLabel(w, name, parent, r, "LT", tab, text, LabelStyle{size, multiLine, fw::Color(0), fw::Align::Left});
}

}  // namespace

// The minimum and maximum sizes equal the size (489 by 721), so the window cannot be resized.
fPreferencesWindow::fPreferencesWindow() : fw::Window(fw::WindowKind::MovableModal) {
  Apply({.title = Module1::preferences(),
         .width = 489,
         .height = 721,
         .minWidth = 489,
         .minHeight = 721,
         .maxWidth = 489,
         .maxHeight = 721});

  // tab grows by one per control, so tab order is creation order, not the order on screen:
  // GroupBox1 at y 441 gets tab 0, while the heading StaticText4 at y 7 gets tab 11.
  int tab = 0;
  GroupBox1 = PutGroup(*this, "GroupBox1", {70, 441, 349, 90}, tab++);
  // Of the layout's radio buttons, RBdonnerlechoix, RBstandard, RBafficherHT, RBnoir and
  // RButiliseeendernier start on.
  RBdonnerlechoix =
      PutRadio(*this, "RBdonnerlechoix", GroupBox1, {90, 505, 232, 20}, tab++, Module1::LFdonnerlechoix(), 12, true);
  RBremplacer = PutRadio(*this, "RBremplacer", GroupBox1, {90, 465, 257, 20}, tab++,
                         Module1::LFremplacerlesanciensresultats(), 12, false);
  StaticText7 =
      PutText(*this, "StaticText7", GroupBox1, {90, 445, 320, 20}, tab++, Module1::LFlorsdun(), kDefaultSize, false);
  RBajouter = PutRadio(*this, "RBajouter", GroupBox1, {90, 485, 232, 20}, tab++,
                       Module1::LFAjouterauxanciensresultats(), kDefaultSize, false);
  PushButton1 = Put<fw::PushButton>(*this, "PushButton1", nullptr, {389, 681, 80, 20}, "LT", tab++);
  PushButton1->SetTextSize(12);
  PushButton1->SetCaption("OK");
  PushButton1->SetDefault(true);
  StaticText1 = PutText(*this, "StaticText1", nullptr, {20, 376, 449, 62}, tab++, Module1::LFpardefaut(), 12, true);
  GroupBox2 = PutGroup(*this, "GroupBox2", {70, 70, 349, 50}, tab++);
  RBstandard = PutRadio(*this, "RBstandard", GroupBox2, {90, 94, 150, 20}, tab++, Module1::LFstandard(), 12, true);
  StaticText5 = PutText(*this, "StaticText5", GroupBox2, {90, 74, 320, 20}, tab++, Module1::LFalouvertureafficher(),
                        kDefaultSize, false);
  RBnano = PutRadio(*this, "RBnano", GroupBox2, {246, 94, 131, 20}, tab++, Module1::LFnano(), 12, false);
  StaticText4 = PutTitle(*this, "StaticText4", {0, 7, 489, 20}, tab++, Module1::fenetreprincipale());
  GroupBox3 = PutGroup(*this, "GroupBox3", {70, 274, 349, 50}, tab++);
  RBcacherHT =
      PutRadio(*this, "RBcacherHT", GroupBox3, {246, 298, 151, 20}, tab++, Module1::LFmasquerleshelptags(), 12, false);
  StaticText9 = PutText(*this, "StaticText9", GroupBox3, {90, 278, 320, 20}, tab++, Module1::LFalouverture(),
                        kDefaultSize, false);
  RBafficherHT =
      PutRadio(*this, "RBafficherHT", GroupBox3, {90, 298, 150, 20}, tab++, Module1::LFafficherleshelptags(), 12, true);
  StaticText3 =
      PutText(*this, "StaticText3", nullptr, {20, 35, 449, 36}, tab++, Module1::LFlechoixdelefenetre(), 12, true);
  Separator1 = Put<fw::Separator>(*this, "Separator1", nullptr, {0, 339, 489, 4}, "LT", tab++);
  StaticText6 = PutTitle(*this, "StaticText6", {0, 348, 489, 20}, tab++, Module1::LMremplacerajouter());
  StaticText8 = PutTitle(*this, "StaticText8", {0, 224, 489, 20}, tab++, "Helptags");
  Separator2 = Put<fw::Separator>(*this, "Separator2", nullptr, {0, 215, 489, 4}, "LT", tab++);
  StaticText2 = PutText(*this, "StaticText2", nullptr, {20, 252, 449, 19}, tab++, Module1::LFonpeutchoisir(), 12, true);
  GroupBox4 = PutGroup(*this, "GroupBox4", {70, 150, 349, 50}, tab++);
  // The black scheme's caption is the longest of the window's: the grey
  // scheme's button stands further right to leave it room.
  RBnoir = PutRadio(*this, "RBnoir", GroupBox4, {90, 174, 226, 20}, tab++, Module1::LFnoir(), 12, true);
  RBgris = PutRadio(*this, "RBgris", GroupBox4, {319, 174, 90, 20}, tab++, Module1::LFgris(), 12, false);
  StaticText10 = PutText(*this, "StaticText10", nullptr, {90, 156, 320, 20}, tab++, Module1::LFalouverturecouleur(),
                         kDefaultSize, false);
  StaticText11 = PutText(*this, "StaticText11", nullptr, {20, 128, 449, 19}, tab++, Module1::LFlacouleur(), 12, true);
  GroupBox5 = PutGroup(*this, "GroupBox5", {70, 618, 349, 50}, tab++);
  // This radio button has no caption and is 20 wide; the popup at x 267 beside it names the list
  // it stands for.
  RBchoisirlisteponct = PutRadio(*this, "RBchoisirlisteponct", GroupBox5, {246, 642, 20, 20}, tab++, "", 12, false);
  RButiliseeendernier = PutRadio(*this, "RButiliseeendernier", GroupBox5, {90, 642, 150, 20}, tab++,
                                 Module1::LFdernierelisteutilisee(), 12, true);
  StaticText12 = PutText(*this, "StaticText12", GroupBox5, {90, 622, 320, 20}, tab++, Module1::LFalouvertureliste(),
                         kDefaultSize, false);
  PopupMenu1 = Put<fw::PopupMenu>(*this, "PopupMenu1", GroupBox5, {267, 640, 143, 20}, "LT", tab++);
  // The bare radio button and the popup beside it have no caption.
  RBchoisirlisteponct->SetAccessibleName(Module1::LAlistechoisie());
  PopupMenu1->SetAccessibleName(Module1::LAlisteouverture());
  StaticText13 = PutTitle(*this, "StaticText13", {0, 555, 489, 20}, tab++, Module1::LPonctuation());
  Separator3 = Put<fw::Separator>(*this, "Separator3", nullptr, {0, 546, 489, 4}, "LT", tab++);
  // The list section explains the start-up list (not the help tags again).
  StaticText14 =
      PutText(*this, "StaticText14", nullptr, {20, 583, 469, 36}, tab++, Module1::LFlistealouverture(), 12, true);

  // The RBstandard/RBnano and RBnoir/RBgris pairs each clear their partner in their handler,
  // keeping one button of the pair on; the list pair also enables or disables the popup.
  PushButton1->Action = [this] { PushButton1_Action(); };
  RBstandard->Action = [this] { RBstandard_Action(); };
  RBnano->Action = [this] { RBnano_Action(); };
  RBnoir->Action = [this] { RBnoir_Action(); };
  RBgris->Action = [this] { RBgris_Action(); };
  RBchoisirlisteponct->Action = [this] { RBchoisirlisteponct_Action(); };
  RButiliseeendernier->Action = [this] { RButiliseeendernier_Action(); };
  Activate = [this] { Event_Activate(); };
  CancelClose = [this](bool appQuitting) { return Event_CancelClose(appQuitting); };

  SetVisible(false);
}

// ---------------------------------------------------------------------------
// Handlers

void fPreferencesWindow::PushButton1_Action() {
  // Saving comes first: on failure nothing is applied or recorded, so a later close box still
  // restores the last saved state.
  if (!sauverpreferences()) return;  // told; the window stays open with the user's choices
  if (RBafficherHT->Value()) App().voirhelptags();
  if (RBcacherHT->Value()) App().cacherhelptags();
  // Once the file is written, the controls become the state the close box returns to.
  MemoriserEtat();
  fPreferences().SetVisible(false);
}

void fPreferencesWindow::RBstandard_Action() { RBnano->SetValueAlone(false); }
void fPreferencesWindow::RBnano_Action() { RBstandard->SetValueAlone(false); }
void fPreferencesWindow::RBnoir_Action() { RBgris->SetValueAlone(false); }
void fPreferencesWindow::RBgris_Action() { RBnoir->SetValueAlone(false); }
// The popup is usable only while a list is chosen for start-up; AppliquerBoutons keeps the same
// rule when a state is put back.
void fPreferencesWindow::RBchoisirlisteponct_Action() { PopupMenu1->SetEnabled(true); }
void fPreferencesWindow::RButiliseeendernier_Action() { PopupMenu1->SetEnabled(false); }

// Focus is dropped each time the window is activated.
void fPreferencesWindow::Event_Activate() { ClearFocus(); }

bool fPreferencesWindow::Event_CancelClose(bool appQuitting) {
  // While the application quits, false lets the close proceed; otherwise the close is refused, the
  // window hidden and the saved state put back.
  if (appQuitting) return false;
  SetVisible(false);
  RestaurerEtat();
  return true;  // the window lives on, with the saved state
}

// ---------------------------------------------------------------------------
// State

PreferencesValues fPreferencesWindow::Valeurs() const {
  PreferencesValues v;
  // This order must match the file's order and the array in AppliquerBoutons, index for index, or
  // values land on the wrong buttons.
  const fw::RadioButton* boutons[kPrefCount] = {
      RBstandard,         RBnano,      RBnoir,    RBgris,          RBafficherHT,
      RBcacherHT,         RBremplacer, RBajouter, RBdonnerlechoix, RButiliseeendernier,
      RBchoisirlisteponct};
  for (std::size_t i = 0; i < kPrefCount; ++i) v.boutons[i] = boutons[i]->Value();
  // The popup's selected row is turned into the stored list name, so the file keeps a name and not
  // a row number.
  v.nomliste = listnames::StoredName(PopupMenu1->ListIndex());
  return v;
}

void fPreferencesWindow::AppliquerBoutons(const PreferencesValues& v) {
  fw::RadioButton* boutons[kPrefCount] = {
      RBstandard,         RBnano,      RBnoir,    RBgris,          RBafficherHT,
      RBcacherHT,         RBremplacer, RBajouter, RBdonnerlechoix, RButiliseeendernier,
      RBchoisirlisteponct};
  for (std::size_t i = 0; i < kPrefCount; ++i) boutons[i]->SetValueAlone(v.boutons[i]);
  // The popup names the start-up list only when that choice is made.
  PopupMenu1->SetEnabled(v[Pref::choisirlisteponct]);
}

// enregistre_ holds PreferencesParDefaut() until the first call.
void fPreferencesWindow::MemoriserEtat() { enregistre_ = Valeurs(); }

void fPreferencesWindow::RestaurerEtat() {
  AppliquerBoutons(enregistre_);
  // The popup's row is found again from the stored name; AppliquerBoutons has already set whether
  // it is enabled.
  PopupMenu1->SetListIndex(listnames::RowOfStored(enregistre_.nomliste));
}

// The Link returned by ShowIn is kept in listes_; a new call replaces the previous one.
void fPreferencesWindow::RemplirListes() { listes_ = listnames::ShowIn(*PopupMenu1); }

// ---------------------------------------------------------------------------
// The preferences file

bool fPreferencesWindow::sauverpreferences() {
  // The file is named "tessaruneprefs" inside DossierPreferences().
  const fw::FolderItem fichier = DossierPreferences().Child("tessaruneprefs");
  // The controls as they stand now are written, not enregistre_; on failure the message joins the
  // failure text, the reason from saved.failure and the note about the previous preferences, with
  // blank lines ("\r\r") between them.
  if (auto saved = fw::SaveFile(fichier.Path(), EcrirePreferences(Valeurs())); !saved) {
    fw::MsgBox(Module1::LFpreferencesnonenregistrees() + "\r\r" + Messages::Raison(saved.failure) + "\r\r" +
               Module1::LFpreferencesprecedentes());
    return false;
  }
  return true;
}
