/*
 * Gives the punctuation tests one fixture that drives the real windows the way a user would and
 * reads the preferences folder back from disk. SetUpTestSuite starts the application once and
 * keeps the preferences popup. SetUp then puts the punctuation window back on the built-in list
 * with no saved list and no result before each test. The helpers write and read list files, answer
 * save-changes sheets through the modal handler, type rows, choose popup rows and drop text to
 * count. Net and ExpectedNet then compare the program's count with one worked out from the codes
 * in force.
 */
#include "ListsFixture.h"

#include <filesystem>
#include <fstream>

#include "core/App.h"
#include "core/t.h"
#include "counting/ListFile.h"
#include "framework/run/Application.h"
#include "framework/Testing.h"
#include "dialogs/fPreferences.h"
#include "mainwindow/FPR.h"
#include "punctuation/Fenregistrer.h"
#include "punctuation/Fponctuation.h"
#include "tests/support/AppSession.h"

namespace fs = std::filesystem;

// Set once per suite in SetUpTestSuite; static so that the static helpers can reach it.
fw::PopupMenu* ListsTest::prefs = nullptr;
int ListsTest::sheetsShown = 0;

namespace {

// SetUp removes this folder whole, so each test starts with no list file and no "der" file.
fs::path Prefs() { return fs::path(fw::SpecialFolder::Preferences().Path()) / "Tessarune32 prefs"; }

}  // namespace

void ListsTest::SetUpTestSuite() {
  testsupport::StartApplicationOnce();
  prefs = fPreferences().PopupMenu1;
}

void ListsTest::SetUp() {
  fw::testing::SetModalHandler(nullptr);
  // A count still running would write results after the reset below.
  ASSERT_TRUE(testsupport::WaitUntilNoCount());
  auto& w = Fponctuation();
  // A row being edited or a name being asked for is left before the request flags are cleared.
  if (w.edition || w.enregistrerlistesousencours) w.Aspectstandard();
  w.nouvellelistedemandee = w.changementlistedemande = w.fermerfponctuationdemande = false;
  std::error_code ec;
  // The error_code form keeps a missing folder from failing the reset.
  fs::remove_all(Prefs(), ec);
  App().quitdemande = false;
  // The list of lists is reread after the removal, so only the built-in row is left, at index 0.
  App().Chargerlistedeslistes();
  w.PopupMenu1->SetListIndex(0);  // no unsaved change: the built-in list
  // Cleared before the load so that a change left by the previous test does not carry into the
  // next one.
  w.changementsnonenregistres = false;
  w.Chargerlisteponctuation();
  w.Actualisercomplementsdeliste();
  w.Actualisertot();
  if (w.Visible()) App().fermerfponctuation();
  FPR().CBinvisibles->SetValue(true);
  FPR().CBponctuation->SetValue(true);
  App().Effacerlesresultats();
  // Messages still pending are dropped, so each test reads only its own.
  fw::testing::TakeMessages();
  sheetsShown = 0;
}

void ListsTest::TearDown() { fw::testing::SetModalHandler(nullptr); }

void ListsTest::WriteRaw(const std::string& name, const std::string& bytes) {
  fs::create_directories(Prefs() / "ponctuation");
  // The temporary stream is closed at the end of the statement, so the bytes are on disk before
  // the caller reads them.
  std::ofstream(Prefs() / "ponctuation" / name, std::ios::binary) << bytes;
}

void ListsTest::WriteList(const std::string& name, const std::vector<std::int32_t>& codes) {
  // Nothing is reread here; the popups learn the new name only through Reload.
  WriteRaw(name, SerializeListFile(codes));
}

void ListsTest::Reload() { App().Chargerlistedeslistes(); }

static std::optional<std::string> ReadFile(const fs::path& p) {
  std::error_code ec;
  // Folders and FIFOs give nullopt like a missing file, while an empty file gives "", so tests can
  // tell the two apart.
  if (!fs::is_regular_file(p, ec)) return std::nullopt;
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::optional<std::string> ListsTest::ReadList(const std::string& name) {
  return ReadFile(Prefs() / "ponctuation" / name);
}
std::optional<std::string> ListsTest::ReadDer() { return ReadFile(Prefs() / "der"); }

std::map<std::string, std::string> ListsTest::Snapshot() {
  std::map<std::string, std::string> files;
  const fs::path root = fw::SpecialFolder::Preferences().Path();
  std::error_code ec;
  // With a missing root the error_code form yields the end iterator and the map stays empty;
  // folders are stored as "<folder>".
  for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator(); ++it)
    files[it->path().string()] = it->is_regular_file() ? ReadFile(it->path()).value_or("") : "<folder>";
  return files;
}

void ListsTest::Answer(int answer) {
  fw::testing::SetModalHandler([answer](fw::Window& window) {
    // Any other modal window fails the test.
    auto* sheet = dynamic_cast<FenregistrerWindow*>(&window);
    ASSERT_NE(sheet, nullptr);
    // Slot 0 holds nullptr so that the answer values 1 to 4 index the buttons directly.
    ++sheetsShown;
    fw::PushButton* buttons[] = {nullptr, sheet->PBnepasenregistrer, sheet->PBAnnuler, sheet->PBenregistrersous,
                                 sheet->PBenregistrer};
    buttons[answer]->Push();
  });
}

void ListsTest::TypeRow(const std::string& text, int column, bool validate) {
  auto& w = Fponctuation();
  w.BBPlus->Push();
  const int last = w.Listbox1->ListCount() - 1;
  if (column == 1) w.Listbox1_CellGotFocus(last, 1);
  w.Listbox1->SetCell(last, column, text);
  // Setting the cell does not run the window's handler, so it is called here as typing would call
  // it.
  w.Listbox1_CellTextChange(last, column);
  if (validate) w.PBValider->Push();
}

void ListsTest::Choose(int row) { Fponctuation().PopupMenu1->SetListIndex(row); }

void ListsTest::Count(const std::string& text) {
  // Unticking punctuation starts a rerun, which must end before the drop.
  FPR().CBponctuation->SetValue(false);
  // The box's rerun runs on the counting thread; the drop waits for it.
  ASSERT_TRUE(testsupport::WaitUntilNoCount());
  fw::DragItem item;
  item.TextAvailable = true;
  item.Text = text;
  ASSERT_TRUE(FPR().Canvas5->Drop(item));
  ASSERT_TRUE(testsupport::WaitUntilNoCount());
}

std::int64_t ListsTest::ExpectedNet(const std::string& text) {
  // Counts each code point not in the set in force. For example "x!,." with {33, 44} keeps x and
  // ".", giving 2.
  const auto codes = Fponctuation().CodesEnVigueur();
  std::int64_t n = 0;
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end) {
    char32_t cp = 0;
    // DecodeUtf8 returns the number of bytes it read, so each pass moves on by one code point.
    p += fw::DecodeUtf8(p, end, cp);
    if (std::find(codes.begin(), codes.end(), std::int32_t(cp)) == codes.end()) ++n;
  }
  return n;
}

std::int64_t ListsTest::Net() { return FPR().t1->lgtxtm; }

std::vector<std::string> ListsTest::ListRows() {
  std::vector<std::string> rows;
  auto* p = Fponctuation().PopupMenu1;
  // Stops at the first separator, so the command rows are left out.
  for (int i = 0; i < p->ListCount() && !p->IsSeparator(i); ++i) rows.push_back(p->List(i));
  return rows;
}

std::vector<std::string> ListsTest::CommandRows() {
  std::vector<std::string> rows;
  auto* p = Fponctuation().PopupMenu1;
  bool after = false;
  for (int i = 0; i < p->ListCount(); ++i) {
    // Every non-separator row after the first separator is collected.
    if (p->IsSeparator(i))
      after = true;
    else if (after)
      rows.push_back(p->List(i));
  }
  return rows;
}

std::vector<std::string> ListsTest::PrefsRows() {
  std::vector<std::string> rows;
  // Takes every row, with no separator check.
  for (int i = 0; i < prefs->ListCount(); ++i) rows.push_back(prefs->List(i));
  return rows;
}
