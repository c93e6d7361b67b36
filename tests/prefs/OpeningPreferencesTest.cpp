// The opening with each preference: the form, scheme, help tags, mode and
// start-up list come from the preferences folder, and an unusable
// preferences file gives the first-run values as a whole.
#include <sys/stat.h>

#include "core/App.h"
#include "core/MenuBar1.h"
#include "dialogs/fPreferences.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"
#include "tests/prefs/PrefsAppFixture.h"
#include "texts/Module1.h"

namespace {

using namespace std::string_literals;

// How the test places the preferences entry before the opening: left absent, written as a file
// with the case's bytes, or replaced by a folder or a FIFO, neither of which can be read as a
// file.
enum class Kind { Missing, File, Folder, Fifo };
// Names which of the three replace, add and ask menu items and radio buttons a case expects on;
// each case names exactly one.
enum class Mode { Replace, Add, Ask };

// Pairs what goes on disk with the value that every menu tick and preferences button must show
// after Restart.
struct OpeningCase {
  const char* what;
  Kind kind;
  std::string prefs;               // the preferences file's bytes (Kind::File)
  // std::nullopt leaves the last-list file absent, while an empty string writes it with no bytes,
  // as the empty_last_list_file case does.
  std::optional<std::string> der;  // the last-list file
  bool nano, gris, helpHidden;
  Mode mode;
  bool chosenList;  // RBchoisirlisteponct rather than the last list
  fw::String list;  // the list selected at the end ("" is the built-in list)
};

class OpeningWithPreferences : public PrefsAppTest, public ::testing::WithParamInterface<OpeningCase> {};

// Each check pairs an item with its opposite through the same flag, so both sides of every group
// are verified, not only the side that is on.
TEST_P(OpeningWithPreferences, OpensAsTheFilesSay) {
  const OpeningCase& c = GetParam();
  // Three saved lists fix the popup at four rows (the built-in list plus three) in every case,
  // even when the named list is missing.
  WriteLists({"alpha", "beta", "gamma"});
  const fw::FolderItem prefs = Folder().Child("tessaruneprefs");
  switch (c.kind) {
    case Kind::Missing:
      break;
    case Kind::File:
      WriteFile("tessaruneprefs", c.prefs);
      break;
    case Kind::Folder:
      ASSERT_TRUE(prefs.CreateAsFolder());
      break;
    case Kind::Fifo:
      ASSERT_EQ(::mkfifo(prefs.Path().c_str(), 0600), 0);
      break;
  }
  if (c.der) WriteFile("der", *c.der);

  // Restart sets the live state away from the first-run values before the opening, so each
  // expectation below holds only if the opening read it from the files or fell back to the
  // defaults.
  Restart();

  EXPECT_EQ(FenetreNano().Checked(), c.nano);
  EXPECT_EQ(FenetreStandard().Checked(), !c.nano);
  EXPECT_EQ(fnano().Visible(), c.nano);
  EXPECT_EQ(FPR().Visible(), !c.nano);
  EXPECT_EQ(fenetrecouleurgris().Checked(), c.gris);
  EXPECT_EQ(fenetrecouleurnoir().Checked(), !c.gris);
  // The background colour is read from App itself, so a scheme that is ticked in the menu but not
  // applied still fails.
  EXPECT_EQ(App().couleurfond, fw::Color(c.gris ? 0xFFFFFF : 0x666666));
  EXPECT_EQ(AideHidehelptags().Checked(), c.helpHidden);
  EXPECT_EQ(AideShowhelptags().Checked(), !c.helpHidden);
  // An empty tag on the main window's checkbox shows that the help tags were really removed, not
  // only that the menu is ticked.
  EXPECT_EQ(FPR().CBinvisibles->HelpTag().empty(), c.helpHidden);
  EXPECT_EQ(remplacerajouterremplacer().Checked(), c.mode == Mode::Replace);
  EXPECT_EQ(remplacerajouterajouter().Checked(), c.mode == Mode::Add);
  EXPECT_EQ(remplacerajouterdonerlechoix().Checked(), c.mode == Mode::Ask);

  // The window holds what was read, one button on in each group.
  auto& p = fPreferences();
  // The opening fills the preferences window without showing it.
  EXPECT_FALSE(p.Visible());
  EXPECT_EQ(p.RBnano->Value(), c.nano);
  EXPECT_EQ(p.RBstandard->Value(), !c.nano);
  EXPECT_EQ(p.RBgris->Value(), c.gris);
  EXPECT_EQ(p.RBnoir->Value(), !c.gris);
  EXPECT_EQ(p.RBcacherHT->Value(), c.helpHidden);
  EXPECT_EQ(p.RBafficherHT->Value(), !c.helpHidden);
  EXPECT_EQ(p.RBremplacer->Value(), c.mode == Mode::Replace);
  EXPECT_EQ(p.RBajouter->Value(), c.mode == Mode::Add);
  EXPECT_EQ(p.RBdonnerlechoix->Value(), c.mode == Mode::Ask);
  EXPECT_EQ(p.RBchoisirlisteponct->Value(), c.chosenList);
  EXPECT_EQ(p.RButiliseeendernier->Value(), !c.chosenList);
  // The popup is enabled only when a chosen list, rather than the last one used, decides the
  // start.
  EXPECT_EQ(p.PopupMenu1->Enabled(), c.chosenList);

  // The popup: the built-in list, then the saved lists; the start-up list selected.
  ASSERT_EQ(p.PopupMenu1->ListCount(), 4);
  EXPECT_EQ(p.PopupMenu1->List(0), Module1::LFdefaut());
  EXPECT_EQ(p.PopupMenu1->Text(), c.list.empty() ? Module1::LFdefaut() : c.list);
  // Row 0 is the built-in list, and an empty `list` means the selection fell back to it. For
  // example, "zeta" is not among the saved lists, so in last_list_deleted and chosen_list_deleted
  // the selection lands on row 0.
  EXPECT_EQ(p.PopupMenu1->ListIndex() == 0, c.list.empty());
}

// These bytes go with all the first-run values and no list name. The s suffix keeps the embedded
// NULs, which a plain char literal would cut at the first one.
const std::string kDefaults = "\1\0\1\0\1\0\1\0\0\1\0"s;

// An unusable entry gives the first-run values as a whole: two forms, a truncated file, a folder
// or a FIFO. Yet the last-list file still picks the list in those cases, e.g. "alpha" in
// truncated_gives_defaults and "beta" in folder_gives_defaults.
INSTANTIATE_TEST_SUITE_P(
    Files, OpeningWithPreferences,
    ::testing::Values(
        OpeningCase{"first_run", Kind::Missing, "", std::nullopt, false, false, false, Mode::Replace, false, ""},
        OpeningCase{"defaults_written", Kind::File, kDefaults + "beta", std::nullopt, false, false, false,
                    Mode::Replace, false, ""},
        OpeningCase{"every_second_choice", Kind::File, "\0\1\0\1\0\1\0\1\0\0\1beta"s, "gamma"s, true, true, true,
                    Mode::Add, true, "beta"},
        OpeningCase{"ask_last_list", Kind::File, "\1\0\0\1\1\0\0\0\1\1\0alpha"s, "gamma"s, false, true, false,
                    Mode::Ask, false, "gamma"},
        OpeningCase{"nano_only", Kind::File, "\0\1\1\0\1\0\1\0\0\1\0"s, std::nullopt, true, false, false, Mode::Replace,
                    false, ""},
        OpeningCase{"last_list_deleted", Kind::File, kDefaults, "zeta"s, false, false, false, Mode::Replace, false, ""},
        OpeningCase{"chosen_list_deleted", Kind::File, "\1\0\1\0\1\0\1\0\0\0\1zeta"s, "beta"s, false, false, false,
                    Mode::Replace, true, ""},
        OpeningCase{"empty_last_list_file", Kind::File, kDefaults, ""s, false, false, false, Mode::Replace, false, ""},
        OpeningCase{"two_forms_gives_defaults", Kind::File, "\1\1\0\1\0\1\0\1\0\0\1beta"s, "alpha"s, false, false,
                    false, Mode::Replace, false, "alpha"},
        OpeningCase{"truncated_gives_defaults", Kind::File, "\0\1\0\1\0"s, "alpha"s, false, false, false, Mode::Replace,
                    false, "alpha"},
        OpeningCase{"folder_gives_defaults", Kind::Folder, "", "beta"s, false, false, false, Mode::Replace, false,
                    "beta"},
        OpeningCase{"fifo_gives_defaults", Kind::Fifo, "", "beta"s, false, false, false, Mode::Replace, false, "beta"}),
    [](const auto& info) { return std::string(info.param.what); });

// Only plain files count: ".cachee", whose name starts with a dot, and the subfolder "dossier" are
// both left out, so only the built-in row and "alpha" remain.
TEST_F(PrefsAppTest, ListPopupHoldsOnlyTheSavedListFiles) {
  WriteLists({"alpha", ".cachee"});
  ASSERT_TRUE(Folder().Child("ponctuation").Child("dossier").CreateAsFolder());
  Restart();
  auto& popup = *fPreferences().PopupMenu1;
  ASSERT_EQ(popup.ListCount(), 2);
  EXPECT_EQ(popup.List(0), Module1::LFdefaut());
  EXPECT_EQ(popup.List(1), "alpha");
}

// An "Acc" file, even an empty one, is enough for the opening to hide both welcome labels.
TEST_F(PrefsAppTest, WelcomeMarkerHidesTheWelcomePanels) {
  WriteFile("Acc", "");
  Restart();
  EXPECT_FALSE(FPR().LAaccueil1->Visible());
  EXPECT_FALSE(FPR().LAaccueil2->Visible());
}

// ClearFolder removes the folder that SetUp's opening created, so this opening finds no folder and
// must create it. Both names, which Restart set to "?", come back empty.
TEST_F(PrefsAppTest, FirstRunCreatesTheFolderAndKeepsNoName) {
  ClearFolder();
  Restart();
  EXPECT_TRUE(Folder().Directory());
  EXPECT_EQ(App().nomdelistepref, "");
  EXPECT_EQ(App().derniereliste, "");  // the built-in list, as the files keep it
}

}  // namespace
