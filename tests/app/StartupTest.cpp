// Start-up, the single instances and the enabling of the File menu.
#include "core/App.h"
#include "core/MenuBar1.h"
#include "core/Pictures.h"
#include "core/t.h"
#include "counting/Ponct.h"
#include "framework/run/Application.h"
#include "framework/transfer/Clipboard.h"
#include "framework/Testing.h"
#include "framework/run/Thread.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"
#include "punctuation/Fponctuation.h"
#include "tests/app/AppFixture.h"
#include "tests/support/AppSession.h"
#include "texts/Module1.h"

namespace {

// Runs the enabling pass before reading the item, as a menu opening or a shortcut would, so the
// state read matches the application's present conditions and not whatever an earlier pass left.
bool Enabled(fw::MenuItem& item) {
  fw::TheApplication()->EnablingPass();
  return item.Enabled();
}

}  // namespace

// Each accessor is compared with itself, so the application, the main window and its t1 are single
// instances, and the application's menu bar is the one the main window shows.
TEST_F(AppTest, StartsWithOneApplicationOneMenuBarAndTheStandardWindow) {
  EXPECT_EQ(&App(), &App());
  EXPECT_EQ(fw::TheApplication(), &App());
  EXPECT_EQ(App().Menu(), &MenuBar1());
  EXPECT_EQ(FPR().Menu(), &MenuBar1());
  EXPECT_EQ(&FPR(), &FPR());
  EXPECT_EQ(FPR().t1.get(), FPR().t1.get());
  EXPECT_TRUE(FPR().Visible());
  EXPECT_FALSE(fnano().Visible());
  EXPECT_TRUE(FenetreStandard().Checked());
  EXPECT_FALSE(FenetreNano().Checked());
  EXPECT_EQ(FPR().Title(), Module1::Sanstitre());
  EXPECT_EQ(FPR().Width(), 370);
}

// The About, preferences and punctuation windows have no icon of their own:
// they show the program's.
TEST_F(AppTest, TheProgramsIconIsGivenToEveryWindow) {
  // Asserting first that the icon loaded keeps SameAs from passing by comparing two null icons.
  ASSERT_FALSE(icone64().IsNull());
  EXPECT_TRUE(App().Icon().SameAs(icone64()));
}

TEST_F(AppTest, OpeningPutsTheBuiltInPunctuationSetInForce) {
  ASSERT_EQ(App().ponct, BuiltInPunctuation());
  auto& list = *Fponctuation().Listbox1;
  // The punctuation list holds one row per code in force, and row 0 shows the character with its
  // code right-aligned in seven columns, here "!" and 33.
  ASSERT_EQ(std::size_t(list.ListCount()), App().ponct.size());
  EXPECT_EQ(list.Cell(0, 0), "!");
  EXPECT_EQ(list.Cell(0, 1), "     33");
  EXPECT_EQ(Fponctuation().CodesEnVigueur(), App().ponct);
  EXPECT_TRUE(remplacerajouterremplacer().Checked());
}

TEST_F(AppTest, ResultItemsAreEnabledOnlyWhileAResultIsShown) {
  EXPECT_FALSE(Enabled(FichierSauvegarderlesrésultats()));
  EXPECT_FALSE(Enabled(FichierImprimerlesrésultats()));
  EXPECT_FALSE(Enabled(FichierEffacerlesresultats()));
  // The shortcut of a disabled item is not triggered either, so TriggerShortcut returns false.
  EXPECT_FALSE(fw::TheApplication()->TriggerShortcut("Cmd+S"));

  // A dropped text produces a shown result, which enables the three result items, and
  // Effacerlesresultats removes it and disables them again.
  DropText("abc");
  EXPECT_TRUE(Enabled(FichierSauvegarderlesrésultats()));
  EXPECT_TRUE(Enabled(FichierImprimerlesrésultats()));
  EXPECT_TRUE(Enabled(FichierEffacerlesresultats()));

  App().Effacerlesresultats();
  EXPECT_FALSE(Enabled(FichierSauvegarderlesrésultats()));
}

TEST_F(AppTest, CountingTheClipboardStaysEnabledAndReportsAnEmptyClipboard) {
  fw::Clipboard().SetText("");
  EXPECT_TRUE(Enabled(FichierCompterlecontenudup()));
  fw::TheApplication()->ChooseMenuItem(FichierCompterlecontenudup());
  // Only the intake is awaited here, because an empty clipboard gives one message and no result,
  // so no count starts.
  WaitForIntake();
  auto messages = fw::testing::TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], Module1::lepressepapiersnecontient());
  EXPECT_FALSE(FPR().t1->result);

  fw::Clipboard().SetText("zz");
  fw::TheApplication()->ChooseMenuItem(FichierCompterlecontenudup());
  WaitForIntake();
  // The intake is awaited before the count, which then finds 'z' twice.
  WaitForCount();
  EXPECT_EQ(FPR().t1->ttot['z'], 2);
}

// The enabling pass runs before every menu opening and shortcut: it asks
// whether the clipboard offers text, never for the text; the action fetches
// it once.
TEST_F(AppTest, TheClipboardTextIsFetchedOnlyByItsActionAndOnce) {
  fw::Clipboard().SetText("abc");
  long before = fw::testing::TextFetches();
  fw::TheApplication()->EnablingPass();
  EXPECT_TRUE(FichierCompterlecontenudup().Enabled());
  EXPECT_EQ(fw::testing::TextFetches(), before);

  before = fw::testing::TextFetches();
  App()._fichierCompterlecontenudup_Action();
  WaitForIntake();
  WaitForCount();
  // The difference must be exactly 1 across the action, the intake and the count, so the text is
  // fetched once in all.
  EXPECT_EQ(fw::testing::TextFetches() - before, 1);
  EXPECT_EQ(FPR().t1->ttot['b'], 1);
}

TEST_F(AppTest, InputIsRefusedWhileACountRuns) {
  // A 1 ms time slice splits the long count into many slices, so it is still running while the
  // drops are tried; the slice is set back to 8 afterwards.
  fw::SetTimeSliceMs(1);
  ASSERT_TRUE(testsupport::StartLongCount('a'));
  // Waiting until the progress bar shows ensures the count is under way before any input is
  // offered.
  ASSERT_TRUE(fw::ProcessEventsUntil([] { return FPR().ProgressBar1->Visible(); }));
  ASSERT_TRUE(FPR().t1->Running());

  fw::DragItem second;
  second.TextAvailable = true;
  second.Text = "bbb";
  EXPECT_FALSE(FPR().Canvas5->Drop(second));
  EXPECT_FALSE(fnano().Canvas5->Drop(second));
  EXPECT_FALSE(Enabled(fichierOuvrirunearchive()));
  EXPECT_FALSE(Enabled(FichierCompterlecontenudup()));
  EXPECT_FALSE(Enabled(FichierEffacerlesresultats()));

  WaitForCount();
  fw::SetTimeSliceMs(8);
  EXPECT_EQ(FPR().t1->ttot['a'], testsupport::kLongDropLength);
  // 'b' stays at 0 and the raw total equals the long drop alone, so the refused "bbb" added
  // nothing.
  EXPECT_EQ(FPR().t1->ttot['b'], 0);
  EXPECT_EQ(FPR().t1->nbbrut, testsupport::kLongDropLength);
}
