// The replace/add sheet: layout and what each answer does.
#include <gtest/gtest.h>

#include "LayoutTable.h"
#include "core/App.h"
#include "dialogs/favertissement.h"
#include "framework/run/Application.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"

namespace {

using layout_table::Kind;

// clang-format off
const layout_table::Row kSheet[] = {
  {"StaticText1", Kind::Label,      {24, 26, 423, 80},   nullptr, "LTB", 0, true, 12,
      "Des résultats sont actuellement affichés dans Tessarune.\r\r"
      "Souhaitez-vous remplacer les anciens résultats par les nouveaux ou ajouter les nouveaux résultats aux anciens ?"},
  {"PushButton1", Kind::PushButton, {158, 110, 65, 20},  nullptr, "RB",  3, true, 12, "Annuler"},
  {"pbremplacer", Kind::PushButton, {235, 110, 100, 20}, nullptr, "RB",  4, true, 12, "Remplacer"},
  {"pbajouter",   Kind::PushButton, {347, 110, 100, 20}, nullptr, "RB",  5, true, 12, "Ajouter"},
};
// clang-format on

TEST(ReplaceAddSheet, Layout) {
  // favertissement() returns the sheet that already exists or builds a new one from its layout. A
  // freshly built sheet starts hidden, cannot be resized and has no close box.
  favertissementWindow& s = favertissement();
  EXPECT_FALSE(s.Visible());
  EXPECT_EQ(s.Kind(), fw::WindowKind::Sheet);
  EXPECT_EQ(s.Title(), "Ouverture d'archive");
  EXPECT_EQ(s.Width(), 467);
  EXPECT_EQ(s.Height(), 150);
  EXPECT_FALSE(s.Resizeable());
  EXPECT_FALSE(s.CloseButton);
  layout_table::Check(s, kSheet);
  // Escape cancels; Return answers nothing.
  EXPECT_TRUE(s.PushButton1->Cancel());
  // No button is the default, so Return triggers none of the three answers. Only Escape has an
  // effect, through PushButton1.
  for (const fw::PushButton* b : {s.PushButton1, s.pbremplacer, s.pbajouter}) EXPECT_FALSE(b->Default());
  EXPECT_FALSE(s.pbremplacer->Cancel());
  EXPECT_FALSE(s.pbajouter->Cancel());
}

// Each answer test starts from the same main window: title "abc", two 'a' characters counted, a
// raw count of 2 and the annuler flag cleared. Each answer's effect on the title, the counts and
// the cancel flag can then be read off against these values.
class ReplaceAddAnswers : public ::testing::Test {
 protected:
  void SetUp() override {
    FPR().SetTitle("abc");
    FPR().t1->ClearCounters();
    FPR().t1->ttot['a'] = 2;
    FPR().t1->nbbrut = 2;
    App().annuler = false;
  }
};

// Annuler raises annuler and hides the sheet, but the instance stays alive. The title "abc" and
// the raw count 2 are left untouched.
TEST_F(ReplaceAddAnswers, AnnulerCancelsAndKeepsTheSheet) {
  favertissementWindow& s = favertissement();
  s.Show();
  s.PushButton1->Push();
  EXPECT_TRUE(App().annuler);
  EXPECT_FALSE(s.Visible());
  EXPECT_EQ(fw::ExistingInstance<favertissementWindow>(), &s);
  EXPECT_EQ(FPR().Title(), "abc");
  EXPECT_EQ(FPR().t1->nbbrut, 2);
}

// Ajouter appends " + " to the current title on both forms, so "abc" becomes "abc + ". The counted
// characters stay as they were.
TEST_F(ReplaceAddAnswers, AjouterJoinsTheTitlesAndKeepsTheCounts) {
  favertissementWindow& s = favertissement();
  s.Show();
  s.pbajouter->Push();
  EXPECT_FALSE(App().annuler);
  EXPECT_FALSE(s.Visible());
  EXPECT_EQ(fw::ExistingInstance<favertissementWindow>(), &s);
  EXPECT_EQ(FPR().Title(), "abc + ");
  EXPECT_EQ(fnano().Title(), "abc + ");
  EXPECT_EQ(FPR().t1->Occurrences('a'), 2);
}

// Remplacer sets both forms' titles to " " and zeroes the raw count and the per-character counts.
// Unlike the other answers, it closes the sheet instance instead of only hiding it.
TEST_F(ReplaceAddAnswers, RemplacerClearsTheCountsAndClosesTheSheet) {
  favertissementWindow& s = favertissement();
  s.Show();
  s.pbremplacer->Push();
  EXPECT_FALSE(App().annuler);
  EXPECT_EQ(FPR().Title(), " ");
  EXPECT_EQ(fnano().Title(), " ");
  EXPECT_EQ(FPR().t1->nbbrut, 0);
  EXPECT_EQ(FPR().t1->Occurrences('a'), 0);
  // nullptr shows the instance is gone, not merely hidden, so the next favertissement() call has
  // to rebuild it.
  EXPECT_EQ(fw::ExistingInstance<favertissementWindow>(), nullptr);
  // The next question gets a fresh sheet built from the layout.
  favertissementWindow& again = favertissement();
  EXPECT_FALSE(again.Visible());
  EXPECT_EQ(again.pbremplacer->Caption(), "Remplacer");
}

}  // namespace
