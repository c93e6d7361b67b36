// The preferences window: OK writes the file and applies the help tags, the
// next start follows every choice, the close box discards edits and never
// loses the saved preferences.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/App.h"
#include "core/MenuBar1.h"
#include "dialogs/fPreferences.h"
#include "framework/run/Application.h"
#include "framework/Testing.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"
#include "tests/prefs/PrefsAppFixture.h"
#include "texts/Module1.h"

namespace {

using namespace std::string_literals;
using W = fPreferencesWindow;

// Searches the popup rows one by one for an exact text match and returns -1 when no row matches.
int RowOf(const fw::PopupMenu& popup, const fw::String& text) {
  for (int i = 0; i < popup.ListCount(); ++i)
    if (popup.List(i) == text) return i;
  return -1;
}

// Every second choice of each group, and the list "beta".
void ChooseSecondChoices(W& p) {
  // Each button that has a handler gets its _Action called after SetValue, as a click would run
  // it. The help-tag and mode buttons only have their values set.
  p.RBnano->SetValue(true);
  p.RBnano_Action();
  p.RBgris->SetValue(true);
  p.RBgris_Action();
  p.RBcacherHT->SetValue(true);
  p.RBajouter->SetValue(true);
  p.RBchoisirlisteponct->SetValue(true);
  p.RBchoisirlisteponct_Action();
  // The popup is enabled only by RBchoisirlisteponct_Action, so the list row is chosen last.
  p.PopupMenu1->SetListIndex(RowOf(*p.PopupMenu1, "beta"));
}

// Every group is moved off its first-run value before OK. The file must then hold exactly the
// bytes that the every_second_choice opening case reads, and a Restart must bring each choice
// back.
TEST_F(PrefsAppTest, EveryPreferenceChosenAndOkOpensSoAtTheNextStart) {
  WriteLists({"alpha", "beta", "gamma"});
  Restart();
  fw::TheApplication()->ChooseMenuItem(PreferencesTessarune());
  auto& p = fPreferences();
  ASSERT_TRUE(p.Visible());

  ChooseSecondChoices(p);
  EXPECT_FALSE(p.RBstandard->Value());
  EXPECT_FALSE(p.RBnoir->Value());
  EXPECT_TRUE(p.PopupMenu1->Enabled());
  p.PushButton1->Push();

  EXPECT_FALSE(p.Visible());
  // Comparing the optional with a string also fails when the file is absent.
  EXPECT_EQ(ReadPrefsFile(), "\0\1\0\1\0\1\0\1\0\0\1beta"s);
  // Help tags apply at once; the form and the scheme wait for the next start.
  EXPECT_TRUE(AideHidehelptags().Checked());
  EXPECT_TRUE(FPR().CBinvisibles->HelpTag().empty());
  // The form and scheme items still show their current state right after OK; only the next opening
  // changes them.
  EXPECT_TRUE(FenetreStandard().Checked());
  EXPECT_TRUE(fenetrecouleurnoir().Checked());

  Restart();
  EXPECT_TRUE(FenetreNano().Checked());
  EXPECT_TRUE(fnano().Visible());
  EXPECT_TRUE(fenetrecouleurgris().Checked());
  EXPECT_TRUE(AideHidehelptags().Checked());
  EXPECT_TRUE(remplacerajouterajouter().Checked());
  EXPECT_EQ(p.PopupMenu1->Text(), "beta");
  EXPECT_TRUE(p.RBchoisirlisteponct->Value());
}

// Restart leaves the help tags shown, so they are hidden first. OK with RBafficherHT must then
// restore the checkbox's tag text at once.
TEST_F(PrefsAppTest, OkWithHelpTagsShownSetsThemAtOnce) {
  auto& p = fPreferences();
  App().cacherhelptags();
  p.SetVisible(true);
  p.RBafficherHT->SetValue(true);
  p.PushButton1->Push();
  EXPECT_TRUE(AideShowhelptags().Checked());
  EXPECT_EQ(FPR().CBinvisibles->HelpTag(), Module1::LHcbinvisible());
}

// After an OK has saved, edits closed by the close box must give back the saved values rather than
// layout values. The file and the applied menu states must stay as they were.
TEST_F(PrefsAppTest, CloseBoxDiscardsEditsAndKeepsTheSavedPreferences) {
  WriteLists({"alpha", "beta"});
  Restart();
  auto& p = fPreferences();
  p.SetVisible(true);
  ChooseSecondChoices(p);
  p.PushButton1->Push();
  const auto saved = ReadPrefsFile();
  ASSERT_TRUE(saved);
  // PreferencesValues is compared with ==, so the whole set of buttons and the list name are
  // checked at once.
  const PreferencesValues savedValues = p.Valeurs();

  // Edits, then the close box.
  p.SetVisible(true);
  p.RBstandard->SetValue(true);
  p.RBstandard_Action();
  p.RBnoir->SetValue(true);
  p.RBafficherHT->SetValue(true);
  p.RBdonnerlechoix->SetValue(true);
  p.RButiliseeendernier->SetValue(true);
  p.RButiliseeendernier_Action();
  p.PopupMenu1->SetListIndex(RowOf(*p.PopupMenu1, "alpha"));
  // The close box is expected to return false and to keep the window instance, which the next
  // checks confirm; the window is only hidden.
  EXPECT_FALSE(p.Close());
  // Pending events run before the checks, so a close deferred to the event loop would still be
  // caught.
  fw::ProcessEvents();

  EXPECT_EQ(fw::ExistingInstance<W>(), &p);  // not rebuilt from its layout
  EXPECT_FALSE(p.Visible());
  EXPECT_EQ(p.Valeurs(), savedValues);
  // The popup is enabled again because the restored values choose a list, which undoes
  // RButiliseeendernier_Action.
  EXPECT_TRUE(p.PopupMenu1->Enabled());
  EXPECT_EQ(ReadPrefsFile(), saved);
  EXPECT_TRUE(AideHidehelptags().Checked());  // nothing applied

  // OK afterwards writes the saved preferences again, not layout values.
  p.SetVisible(true);
  // If the close box had reset the buttons to layout values, this OK would write the first-run
  // bytes, and the comparison with `saved` would fail.
  p.PushButton1->Push();
  EXPECT_EQ(ReadPrefsFile(), saved);
}

// With no OK in this session, the close box must return to what the opening read from the file.
TEST_F(PrefsAppTest, CloseBoxBeforeAnyOkReturnsToWhatWasRead) {
  WriteLists({"beta"});
  WriteFile("tessaruneprefs", "\0\1\0\1\1\0\1\0\0\0\1beta"s);
  Restart();
  auto& p = fPreferences();
  const PreferencesValues read = p.Valeurs();
  EXPECT_EQ(read.nomliste, "beta");
  p.SetVisible(true);
  p.RBstandard->SetValue(true);
  p.RBdonnerlechoix->SetValue(true);
  p.Close();
  EXPECT_EQ(p.Valeurs(), read);
  EXPECT_EQ(ReadPrefsFile(), "\0\1\0\1\1\0\1\0\0\0\1beta"s);
}

// Each OK must replace the file as a whole. After the 31-character name comes "court", and the
// second read must be exactly the fixed bytes plus "court", with no tail of the longer name.
TEST_F(PrefsAppTest, ALongerThenAShorterListNameLeavesNoTraceInTheFile) {
  WriteLists({"une liste au nom bien plus long", "court"});
  Restart();
  auto& p = fPreferences();
  for (const char* name : {"une liste au nom bien plus long", "court"}) {
    p.SetVisible(true);
    p.PopupMenu1->SetListIndex(RowOf(*p.PopupMenu1, name));
    p.PushButton1->Push();
    // The other choices stay as Restart left them, so only the name after the fixed bytes changes
    // between the two saves.
    EXPECT_EQ(ReadPrefsFile(), "\1\0\1\0\1\0\1\0\0\1\0"s + name);
  }
}

// What stands where the preferences file should be, so that OK cannot
// replace it: a folder, a FIFO, or a link to a FIFO in another folder. A
// FIFO must not block the save.
struct Obstacle {
  // The name serves both as the test name suffix and as the PrintTo output.
  const char* name;
  // Puts the obstacle at `path` (false if it cannot), and sees it still there.
  std::function<bool(const std::string& path, const std::string& elsewhere)> make;
  // Run after the refused save, with the same paths, to confirm that what `make` created is still
  // there.
  std::function<bool(const std::string& path, const std::string& elsewhere)> intact;
  // The text expected inside the message. The link to a FIFO expects the same text as the FIFO
  // itself.
  fw::String (*reason)();
};

// Lets gtest print an Obstacle by its name, since its std::function members cannot be printed.
void PrintTo(const Obstacle& o, std::ostream* os) { *os << o.name; }

// lstat does not follow links, so a link to a FIFO is not a FIFO here; the link case checks the
// link and its target separately.
bool IsFifo(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

const Obstacle kObstacles[] = {
    {"folder", [](const std::string& p, const std::string&) { return std::filesystem::create_directory(p); },
     [](const std::string& p, const std::string&) { return std::filesystem::is_directory(p); }, &Module1::LEdossier},
    {"fifo", [](const std::string& p, const std::string&) { return ::mkfifo(p.c_str(), 0600) == 0; },
     [](const std::string& p, const std::string&) { return IsFifo(p); }, &Module1::LEpasunfichier},
    {"link_to_fifo",
     [](const std::string& p, const std::string& e) {
       // create_symlink does not need its target to exist, so the link is made first and the FIFO
       // then created where it points. create_symlink throws on failure instead of returning
       // false.
       std::filesystem::create_symlink(e + "/tube", p);
       return ::mkfifo((e + "/tube").c_str(), 0600) == 0;
     },
     [](const std::string& p, const std::string& e) { return std::filesystem::is_symlink(p) && IsFifo(e + "/tube"); },
     &Module1::LEpasunfichier},
};

class PrefsSaveRefused : public PrefsAppTest, public ::testing::WithParamInterface<Obstacle> {};

// One message, the window still open with the user's choice, help tags still shown and the
// obstacle untouched: nothing but the message may happen.
TEST_P(PrefsSaveRefused, IsToldAndNothingElseHappens) {
  const std::string path = Folder().Child("tessaruneprefs").Path();
  const std::string elsewhere = TempPath("ailleurs");
  // Leftovers from an earlier run are removed, because create_directory returns false when the
  // folder already exists.
  std::filesystem::remove_all(elsewhere);
  ASSERT_TRUE(std::filesystem::create_directory(elsewhere));
  ASSERT_TRUE(GetParam().make(path, elsewhere));
  auto& p = fPreferences();
  p.SetVisible(true);
  p.RBcacherHT->SetValue(true);
  ::alarm(20);  // a blocked open ends the test program instead of hanging it
  p.PushButton1->Push();
  ::alarm(0);
  auto messages = fw::testing::TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  // rfind from position 0 matches only at the start, so this checks that the message begins with
  // the not-saved text.
  EXPECT_EQ(messages[0].rfind(Module1::LFpreferencesnonenregistrees(), 0), 0u);
  EXPECT_NE(messages[0].find(GetParam().reason()), fw::String::npos) << messages[0];
  EXPECT_NE(messages[0].find(Module1::LFpreferencesprecedentes()), fw::String::npos);
  EXPECT_TRUE(p.Visible());                   // the user's choices are still there
  EXPECT_TRUE(AideShowhelptags().Checked());  // not applied
  EXPECT_TRUE(GetParam().intact(path, elsewhere));
  p.Close();
  // Nothing was written, so the close box brings the help-tag button back to its first-run value.
  EXPECT_FALSE(p.RBcacherHT->Value());
  // Removing `elsewhere` also removes the FIFO that the link points to.
  std::filesystem::remove_all(elsewhere);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, PrefsSaveRefused, ::testing::ValuesIn(kObstacles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsAppTest, ButtonsOfTheWindow) {
  auto& p = fPreferences();
  EXPECT_TRUE(p.PushButton1->Default());  // Return is OK
  EXPECT_EQ(p.Kind(), fw::WindowKind::MovableModal);
  EXPECT_EQ(p.Title(), Module1::preferences());
  EXPECT_EQ(p.StaticText14->Text(), Module1::LFlistealouverture());
  // The opening-list label must not be the same text as StaticText2.
  EXPECT_NE(p.StaticText14->Text(), p.StaticText2->Text());

  // Each button's action clears its partner, and within the mode group setting one button clears
  // the other two.
  p.RBnano->SetValue(true);
  p.RBnano_Action();
  EXPECT_FALSE(p.RBstandard->Value());
  p.RBstandard->SetValue(true);
  p.RBstandard_Action();
  EXPECT_FALSE(p.RBnano->Value());
  p.RBajouter->SetValue(true);
  EXPECT_FALSE(p.RBremplacer->Value());
  EXPECT_FALSE(p.RBdonnerlechoix->Value());
  // The popup's enabled state follows the two list buttons' actions.
  p.RBchoisirlisteponct->SetValue(true);
  p.RBchoisirlisteponct_Action();
  EXPECT_TRUE(p.PopupMenu1->Enabled());
  p.RButiliseeendernier->SetValue(true);
  p.RButiliseeendernier_Action();
  EXPECT_FALSE(p.PopupMenu1->Enabled());
  p.Close();
}

// The window is shown with the values read at the opening: RBgris and RBajouter on show that the
// file was used, not the first-run values.
TEST_F(PrefsAppTest, TheMenuShowsTheWindowWithItsValues) {
  WriteFile("tessaruneprefs", "\1\0\0\1\1\0\0\1\0\1\0"s);
  Restart();
  fw::TheApplication()->ChooseMenuItem(PreferencesTessarune());
  auto& p = fPreferences();
  EXPECT_TRUE(p.Visible());
  EXPECT_TRUE(p.RBgris->Value());
  EXPECT_TRUE(p.RBajouter->Value());
  p.Close();
}

}  // namespace
