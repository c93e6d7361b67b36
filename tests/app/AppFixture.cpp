/*
 * Drives the running application from tests: it is started once for the whole program, and each
 * SetUp first clears leftover dialog handlers and messages and waits out any count. It then sets
 * replace mode, the standard form and both include boxes, and clears the results. Drops go to
 * Canvas5 of the chosen form and wait for the count they start. TempFolder hands out numbered
 * subfolders t0, t1 and so on of one temporary root.
 */
#include "tests/app/AppFixture.h"

#include <atomic>
#include <vector>

#include "core/App.h"
#include "core/MenuBar1.h"
#include "core/t.h"
#include "framework/run/Application.h"
#include "framework/Testing.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"
#include "tests/support/AppSession.h"
#include "tests/support/TempDir.h"

void AppTest::SetUpTestSuite() { testsupport::StartApplicationOnce(); }

void AppTest::SetUp() {
  fw::testing::SetModalHandler(nullptr);
  // Messages left from an earlier test are taken and dropped.
  fw::testing::TakeMessages();
  // Waits before changing any setting, so a count still running from the previous test cannot land
  // after the reset.
  WaitForCount();
  App().versremplacer();
  App().Standard();
  FPR().CBinvisibles->SetValue(true);
  FPR().CBponctuation->SetValue(true);
  WaitForCount();  // a rerun the boxes started
  // Cleared last, after the rerun that the boxes start, so each test starts with no result.
  App().Effacerlesresultats();
}

void AppTest::TearDown() { fw::testing::SetModalHandler(nullptr); }

void AppTest::WaitForCount() { ASSERT_TRUE(testsupport::WaitUntilNoCount()); }

void AppTest::WaitForIntake() {
  // Stops when the application takes input again or the t1 timer runs; the assertion fails if
  // neither happens within the 20000 limit.
  ASSERT_TRUE(fw::ProcessEventsUntil([] { return App().PeutRecevoir() || FPR().t1->Running(); }, 20000));
}

void AppTest::DropText(const fw::String& text, bool onNano) {
  fw::DragItem item;
  item.TextAvailable = true;
  item.Text = text;
  auto* canvas = onNano ? fnano().Canvas5 : FPR().Canvas5;
  canvas->Drop(item);
  WaitForCount();
}

void AppTest::DropFile(const fw::FolderItem& file, bool onNano) {
  fw::DragItem item;
  item.FolderItemAvailable = true;
  item.File = file;
  auto* canvas = onNano ? fnano().Canvas5 : FPR().Canvas5;
  canvas->Drop(item);
  WaitForCount();
}

namespace {

// The folder of this test program's files, removed when the program ends.
const fw::String& TempRoot() {
  // Built on first use; its destructor runs when the program ends.
  static const TempDir root;
  return root.path();
}

}  // namespace

fw::FolderItem AppTest::TempFolder() {
  // Each call gets a distinct name: t0, then t1, and so on.
  static std::atomic<int> n{0};
  fw::FolderItem root(TempRoot());
  fw::String name = "t";
  name += std::to_string(n++);
  fw::FolderItem f = root.Child(name);
  f.CreateAsFolder();
  return f;
}

std::string AppTest::Cell(int row, int column) { return FPR().LBcaracteres->Cell(row, column); }

std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  // Each value is cut to a char, so 0 to 255 give exactly those bytes.
  for (int v : bytes) s.push_back(char(v));
  return s;
}

namespace {
std::vector<fw::Control*> WelcomePanels() {
  FPRWindow& w = FPR();
  return {w.Canvasaccueil1, w.LAaccueil1, w.CanvasAccueil2, w.LAaccueil2, w.CBneplus, w.LAneplus};
}
}  // namespace

void ShowWelcomePanels() {
  for (fw::Control* c : WelcomePanels()) c->SetVisible(true);
}

bool WelcomePanelsShown() {
  for (fw::Control* c : WelcomePanels())
    if (c->Visible()) return true;
  return false;
}

fw::FolderItem SaveAs(const fw::FolderItem& target) {
  // Queued before the menu choice, so the save dialog that the choice opens takes it; target is
  // returned whether or not the save succeeded.
  fw::testing::QueueSaveDialogAnswer(target);
  fw::TheApplication()->ChooseMenuItem(FichierSauvegarderlesrésultats());
  return target;
}
