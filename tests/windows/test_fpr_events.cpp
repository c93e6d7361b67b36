// Handlers of the standard main window: drop zone, welcome panels and their
// marker, the "P" button, activation and the close request.
#include <gtest/gtest.h>

#include <string>

#include "core/App.h"
#include "core/MenuBar1.h"
#include "framework/run/Application.h"
#include "framework/files/SaveFile.h"
#include "framework/Testing.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"
#include "punctuation/Fponctuation.h"
#include "tests/support/AppSession.h"

namespace {

bool WaitForTheCount() {
  return fw::ProcessEventsUntil([] { return !FPR().t1->Running(); }, 60000);
}

fw::DragItem TextItem(const std::string& text) {
  fw::DragItem item;
  item.TextAvailable = true;
  item.Text = text;
  return item;
}

TEST(DropZone, DroppedTextIsCounted) {
  FPRWindow& w = FPR();
  ASSERT_TRUE(w.Canvas5->WouldAccept(TextItem("abc")));
  ASSERT_TRUE(w.Canvas5->Drop(TextItem("abc")));
  ASSERT_TRUE(WaitForTheCount());
  EXPECT_EQ(w.t1->nbbrut, 3);
  EXPECT_TRUE(w.t1->result);
  // A count hides the welcome panels for the rest of the run.
  EXPECT_FALSE(w.Canvasaccueil1->Visible());
  EXPECT_FALSE(w.CanvasAccueil2->Visible());
}

// A second input while a count runs would change the counters under it: the
// drop is refused and the running count ends with its own text alone.
TEST(DropZone, RefusedWhileACountRuns) {
  FPRWindow& w = FPR();
  remplacerajouterremplacer().SetChecked(true);
  ASSERT_TRUE(testsupport::StartLongCount());
  EXPECT_FALSE(w.Canvas5->WouldAccept(TextItem("yy")));
  EXPECT_FALSE(w.Canvas5->Drop(TextItem("yy")));
  EXPECT_FALSE(fnano().Canvas5->Drop(TextItem("yy")));
  // Even if a drop got through, the handler leaves the count alone.
  fw::DragItem late = TextItem("zz");
  w.Canvas5_DropObject(late, 0);
  ASSERT_TRUE(WaitForTheCount());
  EXPECT_EQ(w.t1->nbbrut, testsupport::kLongDropLength);
  EXPECT_EQ(w.t1->Occurrences('y'), 0);
  EXPECT_EQ(w.t1->Occurrences('z'), 0);
}

TEST(DropZone, BadArchiveChangesNothing) {
  FPRWindow& w = FPR();
  ASSERT_TRUE(w.Canvas5->Drop(TextItem("abcd")));
  ASSERT_TRUE(WaitForTheCount());
  const std::int64_t before = w.t1->nbbrut;
  const fw::FolderItem bad = fw::SpecialFolder::Preferences().Child("not really.vlk");
  ASSERT_TRUE(fw::SaveFile(bad.Path(), "garbage"));
  fw::testing::TakeMessages();
  fw::DragItem item;
  item.FolderItemAvailable = true;
  item.File = bad;
  w.Canvas5->Drop(item);
  EXPECT_FALSE(fw::testing::TakeMessages().empty());
  EXPECT_EQ(w.t1->nbbrut, before);
  bad.Delete();
}

TEST(DropZone, ClickAndDragOver) {
  FPRWindow& w = FPR();
  fw::testing::TakeScriptsRun();
  EXPECT_FALSE(w.Canvas5->MouseDown(10, 10));
  EXPECT_FALSE(w.Canvas5->MouseDown(10, 10));
  EXPECT_EQ(fw::testing::TakeScriptsRun(), (std::vector<int>{168, 168}));
  EXPECT_FALSE(w.Canvas5->DragOver(5, 5, TextItem("a"), 0));
}

TEST(WelcomePanels, HiddenTogether) {
  FPRWindow& w = FPR();
  w.Accueilinvisible();
  w.Accueilinvisible();  // hiding twice changes nothing
  for (const fw::Control* c : {static_cast<fw::Control*>(w.Canvasaccueil1), static_cast<fw::Control*>(w.LAaccueil1),
                               static_cast<fw::Control*>(w.CanvasAccueil2), static_cast<fw::Control*>(w.LAaccueil2),
                               static_cast<fw::Control*>(w.CBneplus), static_cast<fw::Control*>(w.LAneplus)})
    EXPECT_FALSE(c->Visible()) << c->Name();
}

// Ticking "Ne plus afficher." writes the empty marker (creating the folder),
// clearing it removes the marker; the panels are not touched.
TEST(WelcomePanels, MarkerFollowsTheBox) {
  FPRWindow& w = FPR();
  const fw::FolderItem folder = fw::SpecialFolder::Preferences().Child("Tessarune32 prefs");
  const fw::FolderItem marker = folder.Child("Acc");
  if (marker.Exists()) marker.Delete();
  folder.Delete();  // succeeds when empty: the box must create it again

  w.CBneplus->SetValue(true);
  ASSERT_TRUE(marker.Exists());
  EXPECT_EQ(marker.Length(), 0);
  w.CBneplus->SetValue(false);
  EXPECT_FALSE(marker.Exists());
  w.CBneplus_Action();  // clearing again, with no marker: nothing happens
  EXPECT_FALSE(marker.Exists());
}

// The fields are emptied under the guard, which is cleared afterwards.
TEST(SearchFields, EffacerrecherchesEmptiesUnderTheGuard) {
  FPRWindow& w = FPR();
  auto saved2 = w.textfield2->TextChange;
  auto saved3 = w.TextField3->TextChange;
  int guardedChanges = 0;
  w.textfield2->TextChange = w.TextField3->TextChange = [&] { guardedChanges += w.textchangebloque ? 1 : 0; };
  w.textfield2->SetText("a");
  w.TextField3->SetText("97");
  guardedChanges = 0;
  w.Effacerrecherches();
  EXPECT_EQ(guardedChanges, 2);
  EXPECT_EQ(w.textfield2->Text(), "");
  EXPECT_EQ(w.TextField3->Text(), "");
  EXPECT_FALSE(w.textchangebloque);
  w.textfield2->TextChange = saved2;
  w.TextField3->TextChange = saved3;
}

TEST(PunctuationButton, ShowsAndHidesThePunctuationWindow) {
  FPRWindow& w = FPR();
  ASSERT_FALSE(Fponctuation().Visible());
  w.BevelButton2->Push();
  EXPECT_TRUE(Fponctuation().Visible());
  EXPECT_TRUE(fenetreponctuation().Checked());
  w.BevelButton2->Push();
  EXPECT_FALSE(Fponctuation().Visible());
  EXPECT_FALSE(fenetreponctuation().Checked());
}

// The "P" button looks pressed exactly while the window is active and the
// punctuation window is shown.
TEST(PunctuationButton, PressedWhileActiveWithThePunctuationWindowShown) {
  FPRWindow& w = FPR();
  fenetreponctuation().SetChecked(true);
  w.Activate();
  EXPECT_TRUE(w.BevelButton2->Value());
  w.Deactivate();
  EXPECT_FALSE(w.BevelButton2->Value());
  fenetreponctuation().SetChecked(false);
  w.Activate();
  EXPECT_FALSE(w.BevelButton2->Value());
}

// A close request puts the punctuation window away and lets the close go on;
// both forms answer alike.
TEST(CloseRequest, HidesThePunctuationWindowAndAllowsTheClose) {
  for (fw::Window* form : {static_cast<fw::Window*>(&FPR()), static_cast<fw::Window*>(&fnano())}) {
    App().quitdemande = false;
    App().OuvrirFponctuation();
    ASSERT_TRUE(Fponctuation().Visible());
    EXPECT_FALSE(form->CancelClose(false));
    EXPECT_TRUE(App().quitdemande);
    EXPECT_FALSE(Fponctuation().Visible());
    EXPECT_FALSE(fenetreponctuation().Checked());
  }
  App().quitdemande = false;
}

}  // namespace
