/*
 * Helpers for tests that run against one preferences folder under the system Preferences folder.
 * SetUp waits for any count in progress, hides the preferences and About windows, empties the
 * folder and the results, then runs a fresh opening. It then throws away the messages, opened
 * documents and file dialogs that this produced. Restart forces every live setting away from what
 * the files will say and then calls Event_Open, so only the files decide. File writes assert their
 * result, so a failed write stops the calling test.
 */
#include "tests/prefs/PrefsAppFixture.h"

#include <filesystem>

#include "core/App.h"
#include "core/MenuBar1.h"
#include "core/t.h"
#include "dialogs/fPreferences.h"
#include "dialogs/fapropos.h"
#include "framework/run/Application.h"
#include "framework/files/SaveFile.h"
#include "framework/Testing.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"
#include "tests/support/AppSession.h"
#include "tests/support/TempDir.h"

void PrefsAppTest::SetUpTestSuite() { testsupport::StartApplicationOnce(); }

void PrefsAppTest::SetUp() {
  // A handler left behind by a test that failed before clearing it would otherwise answer this
  // test's dialogs.
  fw::testing::SetModalHandler(nullptr);
  // The test fails here if a count from the previous test does not finish.
  WaitForCount();
  fPreferences().SetVisible(false);
  if (auto* a = fw::ExistingInstance<faproposWindow>()) a->Close();
  fw::ProcessEvents();
  // The folder is emptied before Restart, so the opening finds no files.
  ClearFolder();
  App().Effacerlesresultats();
  Restart();
  // What the opening itself produced is discarded, so each test sees only its own messages,
  // documents and dialogs.
  fw::testing::TakeMessages();
  fw::testing::TakeOpenedDocuments();
  fw::testing::TakeFileDialogsShown();
}

void PrefsAppTest::TearDown() {
  fw::testing::SetModalHandler(nullptr);
  ClearFolder();
}

fw::FolderItem PrefsAppTest::Folder() { return fw::SpecialFolder::Preferences().Child("Tessarune32 prefs"); }

void PrefsAppTest::WriteFile(const fw::String& name, const std::string& bytes) {
  // The folder is created on every write, with the result ignored, because it usually already
  // exists.
  Folder().CreateAsFolder();
  ASSERT_TRUE(fw::SaveFile(Folder().Child(name).Path(), bytes));
}

std::optional<std::string> PrefsAppTest::ReadPrefsFile() { return Folder().Child("tessaruneprefs").ReadAll(); }

void PrefsAppTest::WriteLists(const std::vector<fw::String>& names) {
  fw::FolderItem lists = Folder().Child("ponctuation");
  lists.CreateAsFolder();
  // The length-taking constructor keeps the three NUL bytes, where a conversion from a plain
  // literal would stop at the first one.
  const std::string oneRow("\0\0\0!", 4);  // a sound list: the one row "!"
  for (const auto& n : names) ASSERT_TRUE(fw::SaveFile(lists.Child(n).Path(), oneRow));
}

void PrefsAppTest::ClearFolder() {
  std::error_code ignored;
  // The error_code overload makes an absent folder harmless instead of throwing.
  std::filesystem::remove_all(Folder().Path(), ignored);
}

void PrefsAppTest::Restart() {
  App().Nano();
  App().gris();
  App().cacherhelptags();
  App().versajouter();
  PreferencesValues opposite;
  // Every button is set on, so any button the opening fails to reset stays on and its pair check
  // fails.
  for (auto& b : opposite.boutons) b = true;
  fPreferences().AppliquerBoutons(opposite);
  // A name no list has; assigned by count, since gcc 12 at -O3 warns
  // (-Wrestrict) on a one-letter literal assigned to a string here.
  App().nomdelistepref.assign(1, '?');
  App().derniereliste.assign(1, '?');
  App().Event_Open();
}

void PrefsAppTest::WaitForCount() { ASSERT_TRUE(testsupport::WaitUntilNoCount()); }

void PrefsAppTest::DropText(const fw::String& text) {
  fw::DragItem item;
  item.TextAvailable = true;
  item.Text = text;
  (FenetreNano().Checked() ? fnano().Canvas5 : FPR().Canvas5)->Drop(item);
  WaitForCount();
}

fw::String PrefsAppTest::TempPath(const fw::String& name) {
  // A function-local static, so one temporary folder is created on first use and shared by every
  // call.
  static const TempDir root;  // removed when the program ends
  return root / name;
}
