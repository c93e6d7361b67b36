/*
 * Builds the application's menu bar once from a fixed sequence of Add calls and gives named access
 * to its items. The constructor builds each top-level menu in turn. Each builder first appends the
 * menu's title to the bar, then looks it up by name with Menu to append its items, so a title must
 * be added before its children. MenuBar1() creates the single bar on first use and never frees it.
 * The accessors at the end look items up by name, first in the running application's menu bar and
 * then in MenuBar1(), and throw when the name is absent.
 */
#include "core/MenuBar1.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "framework/run/Application.h"
#include "texts/Module1.h"

namespace {

// These are the AutoEnable values passed to Add.
constexpr bool kOn = true;
constexpr bool kOff = false;
// Separators and the Couleur sub-menu title get no shortcut at all.
constexpr const char* kNotSet = nullptr;
// The empty shortcut is still handed to SetKeyboardShortcut, whereas kNotSet skips that call
// entirely.
constexpr const char* kNone = "";

}  // namespace

// The order of these calls is the order of the top-level menus on the bar.
MenuBar1Class::MenuBar1Class() {
  Untitled0();
  Untitled2();
  Untitled3();
  Untitled4();
  Untitled5();
}

void MenuBar1Class::Add(fw::MenuItem& parent, const char* name, bool autoEnable, const fw::String& text,
                        const char* shortcut, fw::MenuItem::Role role) {
  // Each item is created here, and Append moves its ownership to the parent.
  auto item = std::make_unique<fw::MenuItem>();
  item->ItemRole = role;
  item->Name = name;
  item->AutoEnable = autoEnable;
  item->SetText(text);
  // Only a null shortcut skips this call.
  if (shortcut != kNotSet) item->SetKeyboardShortcut(shortcut);
  parent.Append(std::move(item));
}

fw::MenuItem& MenuBar1Class::Menu(const fw::MenuItem& parent, const char* name) {
  fw::MenuItem* menu = parent.Child(name);
  // Child searches only the direct children. A misspelt name throws logic_error while the bar is
  // being built, instead of handing back a null item.
  if (menu == nullptr) throw std::logic_error(std::string("menu missing: ") + name);
  return *menu;
}

void MenuBar1Class::Untitled0() {
  Add(*this, "fileMenu", kOn, Module1::Fichier(), kNone);
  fw::MenuItem& m = Menu(*this, "fileMenu");
  Add(m, "FichierCompterlecontenudup", kOn, Module1::Compterlecontenudupressepapier(), kNone);
  Add(m, "separatora", kOn, "-", kNotSet);
  Add(m, "fichierOuvrirunearchive", kOn, Module1::Ouvrirunearchive(), "Cmd+O");
  Add(m, "separatorb", kOn, "-", kNotSet);
  Add(m, "FichierEffacerlesresultats", kOff, Module1::Effacerlesresultats(), kNone);
  Add(m, "FichierSauvegarderlesrésultats", kOff, Module1::Sauvegarderlesrésultats(), "Cmd+S");
  Add(m, "FichierImprimerlesrésultats", kOff, Module1::Imprimerlesresultats(), "Cmd+P");
  Add(m, "PreferencesTessarune", kOn, Module1::PréférencesTessarune(), kNone, fw::MenuItem::Role::Preferences);
  Add(m, "separatorc", kOn, "-", kNotSet);
  Add(m, "nouvellelisteponctuation", kOn, Module1::LMnouvelleliste(), kNone);
  Add(m, "enregistrerlaliste", kOn, Module1::LMenregistrerlaliste(), kNone);
  Add(m, "enregistrerlalistesous", kOn, Module1::LMenregistrerlalistesous(), kNone);
  Add(m, "supprimerlaliste", kOn, Module1::LMsupprimerlalisteponctuation(), kNone);
  Add(m, "imprimerlaliste", kOn, Module1::LMimprimerlalisteponctuation(), kNone);
}

void MenuBar1Class::Untitled2() {
  Add(*this, "EditMenu", kOn, Module1::Edition(), kNone);
  fw::MenuItem& m = Menu(*this, "EditMenu");
  Add(m, "Annuler", kOff, Module1::LFAnnuler(), "Cmd+Z");
  Add(m, "separatord", kOn, "-", kNotSet);
  Add(m, "EditCopy", kOn, Module1::Copier(), "Cmd+C");
  Add(m, "EditPaste", kOn, Module1::Coller(), "Cmd+V");
  Add(m, "EditionToutSélectionner", kOff, Module1::Toutselectionner(), "Cmd+A");
  Add(m, "UntitledMenu0", kOn, "-", kNotSet);
}

void MenuBar1Class::Untitled3() {
  Add(*this, "remplacerajouterMenu", kOn, Module1::LMremplacerajouter(), kNone);
  fw::MenuItem& m = Menu(*this, "remplacerajouterMenu");
  Add(m, "remplacerajouterremplacer", kOn, Module1::LMremplacer(), kNone);
  Add(m, "remplacerajouterajouter", kOn, Module1::LMajouter(), kNone);
  Add(m, "remplacerajouterdonerlechoix", kOn, Module1::LMdonnerlechoix(), kNone);
}

void MenuBar1Class::Untitled4() {
  Add(*this, "FenetreMenu", kOn, Module1::Fenetre(), kNone);
  fw::MenuItem& m = Menu(*this, "FenetreMenu");
  Add(m, "FenetreStandard", kOn, Module1::Standard(), kNone);
  Add(m, "FenetreNano", kOn, Module1::Nano(), kNone);
  Add(m, "UntitledSeparator", kOn, "-", kNotSet);
  Add(m, "fenetreponctuation", kOn, Module1::LMfenetreponctuation(), kNone);
  Add(m, "UntitledSeparator1", kOn, "-", kNotSet);
  // The Couleur title is added first, then found by Menu so that its two scheme items can be
  // appended beneath it.
  Add(m, "couleur", kOn, Module1::LMcouleur(), kNotSet);
  fw::MenuItem& couleur = Menu(m, "couleur");
  Add(couleur, "fenetrecouleurgris", kOn, Module1::LMgris(), kNone);
  Add(couleur, "fenetrecouleurnoir", kOn, Module1::LMnoir(), kNone);
}

void MenuBar1Class::Untitled5() {
  // The Aide title is a plain menu item: a nested menu bar would add nothing here.
  Add(*this, "aideMenu", kOn, Module1::LMaide(), kNone);
  fw::MenuItem& m = Menu(*this, "aideMenu");
  Add(m, "aideatessarune", kOff, Module1::LMaideatessarune(), "Cmd+?", fw::MenuItem::Role::Help);
  Add(m, "UntitledSeparator0", kOn, "-", kNotSet);
  Add(m, "AideShowhelptags", kOff, Module1::LMafficherleshelptags(), kNone);
  Add(m, "AideHidehelptags", kOn, Module1::LMmasquerleshelptags(), kNone);
  Add(m, "menuapropos", kOn, Module1::LMapropos(), kNone, fw::MenuItem::Role::About);
}

MenuBar1Class& MenuBar1() {
  // Never destroyed: its items share actions with the toolkit, which is gone
  // by the time static objects are destroyed at exit.
  static MenuBar1Class* const bar = new MenuBar1Class;
  return *bar;
}

namespace {

// The item of this name in the application's menu bar, or in MenuBar1()
// before the application has one.
fw::MenuItem& FindItem(const char* name) {
  // The application's own bar is preferred once it exists, and the null checks let the accessors
  // work before start-up has installed a bar.
  if (fw::Application* app = fw::TheApplication(); app != nullptr && app->Menu() != nullptr) {
    if (fw::MenuItem* item = app->Menu()->Lookup(name)) return *item;
  }
  // Before that, the items are looked up in the bar that MenuBar1() builds.
  if (fw::MenuItem* item = MenuBar1().Lookup(name)) return *item;
  // A missing item throws, so an accessor whose name matches no item fails on its first call.
  throw std::logic_error(std::string("menu item missing: ") + name);
}

}  // namespace

// The macro defines a function with the item's name and uses #name as the lookup key. Each
// accessor name must therefore equal, accents included, a Name given to Add.
#define TESSARUNE_MENU_ITEM_ACCESSOR(name) \
  fw::MenuItem& name() { return FindItem(#name); }

// Only the items listed here get accessors; for example, separatorc has one and the other
// separators do not.
TESSARUNE_MENU_ITEM_ACCESSOR(FichierCompterlecontenudup)
TESSARUNE_MENU_ITEM_ACCESSOR(fichierOuvrirunearchive)
TESSARUNE_MENU_ITEM_ACCESSOR(FichierEffacerlesresultats)
TESSARUNE_MENU_ITEM_ACCESSOR(FichierSauvegarderlesrésultats)
TESSARUNE_MENU_ITEM_ACCESSOR(FichierImprimerlesrésultats)
TESSARUNE_MENU_ITEM_ACCESSOR(PreferencesTessarune)
TESSARUNE_MENU_ITEM_ACCESSOR(Annuler)
TESSARUNE_MENU_ITEM_ACCESSOR(EditionToutSélectionner)
TESSARUNE_MENU_ITEM_ACCESSOR(nouvellelisteponctuation)
TESSARUNE_MENU_ITEM_ACCESSOR(aideatessarune)
TESSARUNE_MENU_ITEM_ACCESSOR(menuapropos)
TESSARUNE_MENU_ITEM_ACCESSOR(enregistrerlaliste)
TESSARUNE_MENU_ITEM_ACCESSOR(enregistrerlalistesous)
TESSARUNE_MENU_ITEM_ACCESSOR(supprimerlaliste)
TESSARUNE_MENU_ITEM_ACCESSOR(imprimerlaliste)
TESSARUNE_MENU_ITEM_ACCESSOR(separatorc)
TESSARUNE_MENU_ITEM_ACCESSOR(remplacerajouterremplacer)
TESSARUNE_MENU_ITEM_ACCESSOR(remplacerajouterajouter)
TESSARUNE_MENU_ITEM_ACCESSOR(remplacerajouterdonerlechoix)
TESSARUNE_MENU_ITEM_ACCESSOR(FenetreStandard)
TESSARUNE_MENU_ITEM_ACCESSOR(FenetreNano)
TESSARUNE_MENU_ITEM_ACCESSOR(fenetreponctuation)
TESSARUNE_MENU_ITEM_ACCESSOR(fenetrecouleurgris)
TESSARUNE_MENU_ITEM_ACCESSOR(fenetrecouleurnoir)
TESSARUNE_MENU_ITEM_ACCESSOR(AideShowhelptags)
TESSARUNE_MENU_ITEM_ACCESSOR(AideHidehelptags)

#undef TESSARUNE_MENU_ITEM_ACCESSOR
