/*
 * Holds the sample menu table and turns rows of such a table into a menu bar. SampleRows builds
 * its table once and hands back the same vector on every call. BuildBar takes the rows in table
 * order, reaches each row's parent by passing the segments of its parent path to Child one by one
 * from the bar, then fills a new item from the row and appends it there.
 */
#include "tests/framework_menus/MenuFixture.h"

namespace menutest {

const std::vector<ItemRow>& SampleRows() {
  // A function-local static, built on the first call only; callers get a reference to this one
  // vector.
  static const std::vector<ItemRow> rows = {
      {"", "fileMenu", "Fichier", "", true},
      {"fileMenu", "FichierCompterlecontenudup", "Compter le contenu du presse-papiers", "", true},
      {"fileMenu", "separatora", "-", "", true},
      {"fileMenu", "fichierOuvrirunearchive", "Ouvrir une archive", "Cmd+O", true},
      {"fileMenu", "FichierSauvegarderlesrésultats", "Sauvegarder les résultats", "Cmd+S", false},
      {"", "EditMenu", "Edition", "", true},
      {"EditMenu", "EditCopy", "Copier", "Cmd+C", true},
      {"EditMenu", "EditPaste", "Coller", "Cmd+V", true},
      {"EditMenu", "EditionToutSélectionner", "Tout sélectionner", "Cmd+A", false},
      {"", "FenetreMenu", "Fenêtre", "", true},
      {"FenetreMenu", "FenetreStandard", "Fenêtre standard", "", true},
      {"FenetreMenu", "couleur", "Aide", "", true},
      {"FenetreMenu/couleur", "fenetrecouleurgris", "Gris", "", true},
      {"FenetreMenu/couleur", "fenetrecouleurnoir", "Noir", "", true},
      {"", "aideMenu", "Aide", "", true},
      {"aideMenu", "aideatessarune", "Aide à Tessarune", "Cmd+?", false},
  };
  return rows;
}

std::unique_ptr<fw::MenuBar> BuildBar(const std::vector<ItemRow>& rows) {
  auto bar = std::make_unique<fw::MenuBar>();
  for (const ItemRow& row : rows) {
    fw::MenuItem* parent = bar.get();
    std::string path = row.parent;
    // An empty parent leaves the bar as the parent. For "FenetreMenu/couleur", the slash is found,
    // so Child("FenetreMenu") is taken and the path becomes "couleur". Then find gives npos,
    // substr(0, npos) is the whole "couleur", and the path becomes "", which ends the loop.
    while (!path.empty()) {
      const auto slash = path.find('/');
      parent = parent->Child(path.substr(0, slash));
      path = slash == std::string::npos ? "" : path.substr(slash + 1);
    }
    auto item = std::make_unique<fw::MenuItem>();
    item->Name = row.name;
    item->AutoEnable = row.autoEnable;
    item->SetText(row.text);
    item->SetKeyboardShortcut(row.shortcut);
    // The parent takes ownership of the item here, so the bar returned owns every item built.
    parent->Append(std::move(item));
  }
  return bar;
}

}  // namespace menutest
