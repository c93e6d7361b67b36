/*
 * Checks that the bar from MenuBar1() matches a fixed table. Walking the bar depth first must give
 * each item with the expected name, text, shortcut, auto-enable flag, role and parent, in display
 * order. Separate tests check the item count of each menu, the two children of the Couleur
 * submenu, and that MenuBar1() gives back the same object on each call. A table of free accessor
 * functions is also checked against the bar's name lookup, so each accessor must hand back the
 * very item the bar holds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MenuBar1.h"

namespace {

using Role = fw::MenuItem::Role;

// One expected entry. A parent of "" marks a title placed directly on the bar, and role defaults
// to Normal so that only special items name one.
struct ExpectedItem {
  const char* parent;  // "" for a menu title on the bar
  const char* name;
  const char* text;
  const char* shortcut;
  bool autoEnable;
  Role role = Role::Normal;
};

// The whole bar, depth first, in the order the items are shown.
const ExpectedItem kMenu[] = {
    {"", "fileMenu", "Fichier", "", true},
    {"fileMenu", "FichierCompterlecontenudup", "Compter le contenu du presse-papiers", "", true},
    {"fileMenu", "separatora", "-", "", true},
    {"fileMenu", "fichierOuvrirunearchive", "Ouvrir une archive", "Cmd+O", true},
    {"fileMenu", "separatorb", "-", "", true},
    {"fileMenu", "FichierEffacerlesresultats", "Effacer les résultats", "", false},
    {"fileMenu", "FichierSauvegarderlesrésultats", "Sauvegarder les résultats", "Cmd+S", false},
    {"fileMenu", "FichierImprimerlesrésultats", "Imprimer les résultats", "Cmd+P", false},
    {"fileMenu", "PreferencesTessarune", "Préférences Tessarune", "", true, Role::Preferences},
    {"fileMenu", "separatorc", "-", "", true},
    {"fileMenu", "nouvellelisteponctuation", "Nouvelle liste ponctuation", "", true},
    {"fileMenu", "enregistrerlaliste", "Enregistrer la liste ponctuation", "", true},
    {"fileMenu", "enregistrerlalistesous", "Enregistrer la liste ponctuation sous...", "", true},
    {"fileMenu", "supprimerlaliste", "Supprimer la liste ponctuation", "", true},
    {"fileMenu", "imprimerlaliste", "Imprimer la liste ponctuation", "", true},
    {"", "EditMenu", "Édition", "", true},
    {"EditMenu", "Annuler", "Annuler", "Cmd+Z", false},
    {"EditMenu", "separatord", "-", "", true},
    {"EditMenu", "EditCopy", "Copier", "Cmd+C", true},
    {"EditMenu", "EditPaste", "Coller", "Cmd+V", true},
    {"EditMenu", "EditionToutSélectionner", "Tout sélectionner", "Cmd+A", false},
    {"EditMenu", "UntitledMenu0", "-", "", true},
    {"", "remplacerajouterMenu", "Remplacer/Ajouter", "", true},
    {"remplacerajouterMenu", "remplacerajouterremplacer", "Remplacer les anciens résultats", "", true},
    {"remplacerajouterMenu", "remplacerajouterajouter", "Ajouter aux anciens résultats", "", true},
    {"remplacerajouterMenu", "remplacerajouterdonerlechoix", "Donner le choix", "", true},
    {"", "FenetreMenu", "Fenêtre", "", true},
    {"FenetreMenu", "FenetreStandard", "Fenêtre standard", "", true},
    {"FenetreMenu", "FenetreNano", "Fenêtre Nano", "", true},
    {"FenetreMenu", "UntitledSeparator", "-", "", true},
    {"FenetreMenu", "fenetreponctuation", "Fenêtre Ponctuation", "", true},
    {"FenetreMenu", "UntitledSeparator1", "-", "", true},
    {"FenetreMenu", "couleur", "Couleur", "", true},
    {"couleur", "fenetrecouleurgris", "Gris", "", true},
    {"couleur", "fenetrecouleurnoir", "Noir", "", true},
    {"", "aideMenu", "Aide", "", true},
    {"aideMenu", "aideatessarune", "Aide à Tessarune", "Cmd+?", false, Role::Help},
    {"aideMenu", "UntitledSeparator0", "-", "", true},
    {"aideMenu", "AideShowhelptags", "Afficher les helptags", "", false},
    {"aideMenu", "AideHidehelptags", "Masquer les helptags", "", true},
    {"aideMenu", "menuapropos", "À propos de Tessarune", "", true, Role::About},
};

// The walk given to ForEach also visits the bar itself. Leaving it out makes index i line up with
// kMenu[i], and the size assertion keeps the indexed loop from reading past either array when the
// walk is longer or shorter than the table.
TEST(MenuBar1, BuildsTheWholeTableInOrder) {
  MenuBar1Class& bar = MenuBar1();
  std::vector<fw::MenuItem*> items;
  bar.ForEach([&](fw::MenuItem& item) {
    if (&item != &bar) items.push_back(&item);
  });
  ASSERT_EQ(items.size(), std::size(kMenu));
  for (std::size_t i = 0; i < items.size(); ++i) {
    const ExpectedItem& e = kMenu[i];
    const fw::MenuItem& item = *items[i];
    // SCOPED_TRACE attaches the item's expected name to every failure in this iteration, since the
    // checks below do not print it.
    SCOPED_TRACE(e.name);
    EXPECT_EQ(item.Name, e.name);
    EXPECT_EQ(item.Text(), e.text);
    EXPECT_EQ(item.KeyboardShortcut(), e.shortcut);
    EXPECT_EQ(item.AutoEnable, e.autoEnable);
    EXPECT_EQ(item.ItemRole, e.role);
    ASSERT_NE(item.Parent(), nullptr);
    // An empty parent means the item must hang from the bar itself, compared by address; any other
    // parent is matched by name only.
    if (*e.parent == '\0') {
      EXPECT_EQ(item.Parent(), &bar);
    } else {
      EXPECT_EQ(item.Parent()->Name, e.parent);
    }
    // Separators are recognised by text alone: each entry whose text is "-" must report
    // IsSeparator, and no other entry may.
    EXPECT_EQ(item.IsSeparator(), std::string(e.text) == "-");
    EXPECT_FALSE(item.Checked());
    EXPECT_TRUE(item.Visible());
  }
}

// These counts are the kMenu rows under each title. Fichier has 14 and Édition 6.
// Remplacer/Ajouter has 3 and Fenêtre 6, with Couleur counting as one item whose children sit a
// level down. Aide has 5.
TEST(MenuBar1, MenusAndSubMenuHoldTheirItems) {
  MenuBar1Class& bar = MenuBar1();
  ASSERT_EQ(bar.Count(), 5);
  EXPECT_EQ(bar.Item(0).Count(), 14);
  EXPECT_EQ(bar.Item(1).Count(), 6);
  EXPECT_EQ(bar.Item(2).Count(), 3);
  EXPECT_EQ(bar.Item(3).Count(), 6);
  EXPECT_EQ(bar.Item(4).Count(), 5);

  // Child looks the name up among Fenêtre's direct items. The two children expected are the only
  // kMenu rows whose parent is "couleur".
  fw::MenuItem* couleur = bar.Item(3).Child("couleur");
  ASSERT_NE(couleur, nullptr);
  ASSERT_EQ(couleur->Count(), 2);
  EXPECT_EQ(couleur->Item(0).Name, "fenetrecouleurgris");
  EXPECT_EQ(couleur->Item(1).Name, "fenetrecouleurnoir");
  // The Edition menu ends with a separator.
  EXPECT_TRUE(bar.Item(1).Item(5).IsSeparator());
}

// Two calls give the same address, so the bar is built once and every test here shares it.
TEST(MenuBar1, IsBuiltOnce) { EXPECT_EQ(&MenuBar1(), &MenuBar1()); }

// Pairs an accessor with the name its item must carry, so that a failure under SCOPED_TRACE names
// the accessor at fault.
struct Accessor {
  fw::MenuItem& (*get)();
  const char* name;
};

const Accessor kAccessors[] = {
    {&FichierCompterlecontenudup, "FichierCompterlecontenudup"},
    {&fichierOuvrirunearchive, "fichierOuvrirunearchive"},
    {&FichierEffacerlesresultats, "FichierEffacerlesresultats"},
    {&FichierSauvegarderlesrésultats, "FichierSauvegarderlesrésultats"},
    {&FichierImprimerlesrésultats, "FichierImprimerlesrésultats"},
    {&PreferencesTessarune, "PreferencesTessarune"},
    {&EditionToutSélectionner, "EditionToutSélectionner"},
    {&nouvellelisteponctuation, "nouvellelisteponctuation"},
    {&aideatessarune, "aideatessarune"},
    {&menuapropos, "menuapropos"},
    {&enregistrerlaliste, "enregistrerlaliste"},
    {&enregistrerlalistesous, "enregistrerlalistesous"},
    {&supprimerlaliste, "supprimerlaliste"},
    {&imprimerlaliste, "imprimerlaliste"},
    {&separatorc, "separatorc"},
    {&remplacerajouterremplacer, "remplacerajouterremplacer"},
    {&remplacerajouterajouter, "remplacerajouterajouter"},
    {&remplacerajouterdonerlechoix, "remplacerajouterdonerlechoix"},
    {&FenetreStandard, "FenetreStandard"},
    {&FenetreNano, "FenetreNano"},
    {&fenetreponctuation, "fenetreponctuation"},
    {&fenetrecouleurgris, "fenetrecouleurgris"},
    {&fenetrecouleurnoir, "fenetrecouleurnoir"},
    {&AideShowhelptags, "AideShowhelptags"},
    {&AideHidehelptags, "AideHidehelptags"},
};

// Each accessor must return an item carrying its name, which is the same object Lookup finds under
// that name. A second call must return that same object.
TEST(MenuBar1, AccessorsReturnTheirItemEveryTime) {
  for (const Accessor& a : kAccessors) {
    SCOPED_TRACE(a.name);
    fw::MenuItem& item = a.get();
    EXPECT_EQ(item.Name, a.name);
    EXPECT_EQ(&item, MenuBar1().Lookup(a.name));
    EXPECT_EQ(&item, &a.get());
  }
}

}  // namespace
