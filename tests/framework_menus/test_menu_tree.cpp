// The menu tree: building, finding items by name, sub-menus, separators;
// file types; documents named on the command line.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include "framework/run/Application.h"
#include "framework/run/Run.h"
#include "tests/framework_menus/MenuFixture.h"

namespace {

using menutest::BuildBar;
using menutest::SampleRows;

TEST(MenuTree, MenusKeepTheirItemsInOrder) {
  auto bar = BuildBar(SampleRows());
  // Count counts only direct children: the bar holds the four top-level menus.
  ASSERT_EQ(bar->Count(), 4);
  const char* titles[] = {"fileMenu", "EditMenu", "FenetreMenu", "aideMenu"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(bar->Item(i).Name, titles[i]);
  const fw::MenuItem& file = bar->Item(0);
  ASSERT_EQ(file.Count(), 4);
  EXPECT_EQ(file.Item(2).Name, "fichierOuvrirunearchive");
  // Parent links go item → menu → bar; the bar is the parent of each top-level menu.
  EXPECT_EQ(file.Item(2).Parent(), &file);
  EXPECT_EQ(file.Parent(), bar.get());
}

TEST(MenuTree, ChildIsDirectAndExactLookupSearchesTheWholeTree) {
  auto bar = BuildBar(SampleRows());
  struct Case {
    const char* name;
    bool asChild;   // found by bar->Child
    bool byLookup;  // found by bar->Lookup
  } cases[] = {
      {"fileMenu", true, true},
      {"fichierOuvrirunearchive", false, true},
      {"fenetrecouleurnoir", false, true},  // inside the sub-menu
      {"couleur", false, true},
      {"FICHIEROUVRIRUNEARCHIVE", false, false},  // lookups are exact
      {"", false, false},
      {"nothing", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Child looks only one level down, so only the top-level menu is found from the bar.
    EXPECT_EQ(bar->Child(c.name) != nullptr, c.asChild);
    // Lookup searches the whole tree, sub-menus included, and compares names exactly. Handler
    // lookup in the dispatch tests, by contrast, ignores case.
    fw::MenuItem* found = bar->Lookup(c.name);
    // ASSERT rather than EXPECT because found is dereferenced just below.
    ASSERT_EQ(found != nullptr, c.byLookup);
    if (found) {
      EXPECT_EQ(found->Name, c.name);
    }
  }
}

TEST(MenuTree, SubMenuHoldsItsItems) {
  auto bar = BuildBar(SampleRows());
  // Each Child call goes down one level: "couleur" is a child of "FenetreMenu", not of the bar.
  fw::MenuItem* couleur = bar->Child("FenetreMenu")->Child("couleur");
  ASSERT_NE(couleur, nullptr);
  ASSERT_EQ(couleur->Count(), 2);
  // Text is the label shown, separate from Name.
  EXPECT_EQ(couleur->Item(0).Text(), "Gris");
  EXPECT_EQ(couleur->Item(1).Text(), "Noir");
  // Lookup starts from whichever node it is called on and searches below it.
  EXPECT_EQ(couleur->Lookup("fenetrecouleurgris"), &couleur->Item(0));
  EXPECT_EQ(bar->Lookup("fenetrecouleurgris")->Parent(), couleur);
}

TEST(MenuTree, SeparatorsAreItemsWithTheTextDash) {
  auto bar = BuildBar(SampleRows());
  fw::MenuItem* sep = bar->Lookup("separatora");
  ASSERT_NE(sep, nullptr);
  // Whether an item is a separator depends on its text alone: once the text changes, the same item
  // is an ordinary one.
  EXPECT_TRUE(sep->IsSeparator());
  EXPECT_FALSE(bar->Lookup("fichierOuvrirunearchive")->IsSeparator());
  sep->SetText("Texte");
  EXPECT_FALSE(sep->IsSeparator());
}

TEST(MenuTree, ForEachVisitsEveryItemDepthFirst) {
  auto bar = BuildBar(SampleRows());
  std::vector<std::string> names;
  bar->ForEach([&](fw::MenuItem& item) {
    // ForEach also visits the node it is called on, so the bar itself is skipped.
    if (&item != bar.get()) names.push_back(item.Name);
  });
  std::vector<std::string> expected;
  // The rows list each item after its parent, so a depth-first walk must give exactly the row
  // order.
  for (const auto& row : SampleRows()) expected.push_back(row.name);
  EXPECT_EQ(names, expected);  // the table lists each item after its parent, in order
}

TEST(FileTypes, ExtensionMatchesWithoutRegardToCase) {
  // Extensions may be written with or without the leading dot, and a list separates them with ';',
  // as in `several`.
  const fw::FileType archive{"archive", ".vlk", "vlk", "Vlkq"};
  // An empty extension list matches no path.
  const fw::FileType none{"text", "", "TEXT", "R*ch"};
  const fw::FileType several{"texts", "txt;.TEXT", "", ""};
  struct Case {
    const fw::FileType* type;
    const char* path;
    bool matches;
  } cases[] = {
      {&archive, "/tmp/résultats.vlk", true}, {&archive, "/tmp/X.VLK", true},  {&archive, "/tmp/x.Vlk", true},
      {&archive, "/tmp/x.vlk.txt", false},    {&archive, "/tmp/xvlk", false},  {&archive, "/tmp/.vlk", false},
      {&archive, "/tmp/dir.vlk/x", false},    {&archive, "", false},           {&none, "/tmp/x.txt", false},
      {&several, "/tmp/a.TXT", true},         {&several, "/tmp/a.text", true}, {&several, "/tmp/a.vlk", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type->Name) + " " + c.path);
    // None of these files is created, so a match is decided from the path string alone: only the
    // last component's last extension counts, and a name that is only ".vlk" does not match.
    EXPECT_EQ(c.type->Matches(fw::FolderItem(c.path)), c.matches);
  }
}

TEST(FileTypes, RegisteredByNameBeforeAndThroughTheApplication) {
  // The registry is process-wide, so the test uses "menutest-" names that cannot collide with real
  // types; lookup by name ignores case.
  fw::RegisterFileType({"menutest-archive", ".vlk", "vlk", "Vlkq"});
  const fw::FileType* t = fw::FileTypeNamed("MENUTEST-ARCHIVE");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->MacCreator, "Vlkq");
  menutest::RecordingApp app;
  // A later registration under the same name replaces the earlier entry, and the app's
  // FileTypeNamed sees it.
  app.RegisterFileType({"menutest-archive", ".arc", "", ""});  // replaces it
  EXPECT_EQ(app.FileTypeNamed("menutest-archive")->Extensions, ".arc");
  // A name that was never registered gives nullptr.
  EXPECT_EQ(app.FileTypeNamed("menutest-missing"), nullptr);
}

TEST(CommandLine, ExistingFilesBecomeDocumentsInOrder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Creates an empty file (the QFile closes when the lambda returns) and returns its absolute
  // path.
  auto make = [&](const QString& name) {
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    return dir.filePath(name).toStdString();
  };
  const std::string a = make("a.vlk");
  const std::string b = make("é b.txt");
  // A directory among the arguments, to show it is kept like a file.
  QDir(dir.path()).mkdir("folder");
  // A file: URI for b; its "é" and space are percent-encoded.
  const std::string uri = QUrl::fromLocalFile(QString::fromStdString(b)).toString().toStdString();
  const QString saved = QDir::currentPath();
  // The working directory is changed so that the relative "a.vlk" resolves inside dir. It is
  // restored before the first ASSERT, so a failing assert cannot leave it changed.
  QDir::setCurrent(dir.path());
  const auto docs = fw::detail::DocumentsFromArguments(
      {"a.vlk", dir.filePath("missing.vlk").toStdString(), dir.filePath("folder").toStdString(), b, uri, ""});
  QDir::setCurrent(saved);
  // Six arguments give five documents: only the empty string is dropped, while the missing file
  // and the folder are kept.
  ASSERT_EQ(docs.size(), 5u);
  EXPECT_EQ(docs[0].Path(), a);  // relative paths are made absolute
  EXPECT_EQ(docs[1].Path(), dir.filePath("missing.vlk").toStdString());
  EXPECT_EQ(docs[2].Path(), dir.filePath("folder").toStdString());
  EXPECT_EQ(docs[3].Path(), b);
  // The URI is turned back into the same local path as b.
  EXPECT_EQ(docs[4].Path(), b);  // a file: address
}

}  // namespace
