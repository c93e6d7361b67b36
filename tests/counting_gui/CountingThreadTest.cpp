// The counting thread through the real windows: what both forms show while a
// text is counted and once the statistics step is over, the captions and
// totals, reruns. How long the event loop waits during a long count is
// measured in CountingWallClockTest.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CountingFixture.h"
#include "core/App.h"
#include "core/Startup.h"
#include "counting/Statistics.h"
#include "core/t.h"
#include "framework/run/Application.h"
#include "framework/run/Thread.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"
#include "punctuation/Fponctuation.h"
#include "texts/Module1.h"

namespace {

using namespace counting_tests;
using CountingThread = CountingFixture;

TEST_F(CountingThread, BothFormsShowTheResultsOnceTheCountEnds) {
  FPR().textfield2->SetText("z");
  Count("aab");
  auto& f = FPR();
  auto& n = fnano();
  auto& t1 = *f.t1;
  EXPECT_TRUE(t1.tt.empty());
  EXPECT_TRUE(t1.result);
  EXPECT_EQ(t1.nbbrut, 3);
  EXPECT_EQ(t1.lgtxtm, 3);
  EXPECT_EQ(t1.l, 2);
  EXPECT_EQ(f.Title(), " aab");
  EXPECT_EQ(n.Title(), f.Title());

  ASSERT_EQ(f.LBcaracteres->ListCount(), 2);
  EXPECT_EQ(Row(0),
            (std::vector<fw::String>{"      1", "a", "     97", "           2", "   66,667 % ", "   66,667 % "}));
  EXPECT_EQ(Row(1),
            (std::vector<fw::String>{"      2", "b", "     98", "           1", "   33,333 %", "  100,000 % "}));
  EXPECT_EQ(f.LBcaracteres->HeadingIndex(), 3);
  EXPECT_EQ(f.LBcaracteres->ColumnSortDirection(3), -1);

  EXPECT_TRUE(f.LBcaracteres->Visible());
  EXPECT_FALSE(f.ListBox1->Visible());
  for (fw::ProgressBar* bar : {f.ProgressBar1, n.ProgressBar1}) {
    EXPECT_FALSE(bar->Visible());
    EXPECT_EQ(bar->Maximum(), 1);
    EXPECT_EQ(bar->Value(), 0);
  }
  EXPECT_EQ(f.STencours->Text(), "");
  EXPECT_EQ(n.STencours->Text(), "");
  EXPECT_TRUE(f.STinfos->Visible());
  EXPECT_TRUE(n.STinfos->Visible());
  EXPECT_EQ(f.STinfos->Text(), Module1::LFNombrebrutdecaracteres());
  EXPECT_EQ(n.STinfos->Text(), Module1::LFbrutnetdiff());
  EXPECT_EQ(f.STinfosr->Text(), TotalsText(3, 3, 2));
  EXPECT_EQ(n.STinfosr->Text(), f.STinfosr->Text());
  for (fw::Control* c : {static_cast<fw::Control*>(n.CBinvisibles), static_cast<fw::Control*>(n.CBponctuation),
                         static_cast<fw::Control*>(n.STCBinvisibles), static_cast<fw::Control*>(n.STCBponctuation),
                         static_cast<fw::Control*>(f.Canvas3), static_cast<fw::Control*>(f.Canvas4)})
    EXPECT_TRUE(c->Visible()) << c->Name();
  EXPECT_EQ(f.textfield2->Text(), "");
  EXPECT_EQ(f.TextField3->Text(), "");
  EXPECT_TRUE(f.textfield2->Enabled());
  EXPECT_TRUE(f.TextField3->Enabled());
  EXPECT_EQ(f.STintrouvable->Text(), "");
  EXPECT_FALSE(App().pp);
}

// Sampled at every turn of the event loop while a long text is counted.
TEST_F(CountingThread, ProgressAndStatusWhileCounting) {
  fw::SetTimeSliceMs(1);
  const std::int64_t n = 20'000'000;
  const std::string text(std::size_t(n), 'x');
  const fw::String reading = Module1::lecture() + fw::Format(double(n), "###,####,####") + Module1::caracteres();
  Drop(text);
  std::vector<std::int64_t> values;
  int readingTurns = 0, computingTurns = 0, other = 0;
  // Before the reading status, the text is being measured: the bars are shown
  // but have no maximum yet and nothing has been counted.
  ASSERT_TRUE(fw::ProcessEventsUntil(
      [&] {
        if (!FPR().t1->Running()) return true;
        auto& bar = *FPR().ProgressBar1;
        if (!bar.Visible()) return false;  // not started yet
        if (bar.Maximum() == n && FPR().STencours->Text() == reading &&
            fnano().STencours->Text() == Module1::LFlecture()) {
          ++readingTurns;
          values.push_back(bar.Value());
          EXPECT_EQ(fnano().ProgressBar1->Value(), bar.Value());
        } else if (bar.Maximum() == -1 && FPR().STencours->Text() == Module1::LFcalculdesstatistiques()) {
          ++computingTurns;
        } else if (readingTurns == 0 && computingTurns == 0 && bar.Value() == 0 && FPR().t1->ttot['x'] == 0) {
          // measuring the text
        } else {
          ++other;
        }
        return false;
      },
      60000));
  EXPECT_GT(readingTurns, 3);
  EXPECT_EQ(other, 0);
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  for (std::int64_t v : values) {
    EXPECT_EQ(v % 1024, 0);
    EXPECT_LE(v, n - n % 1024);
  }
  EXPECT_EQ(FPR().t1->ttot['x'], n);
}

// A rerun asked from the main thread during a count (the punctuation list
// changed) waits for the count's own statistics step, then follows it.
TEST_F(CountingThread, RerunAskedDuringACountFollowsIt) {
  fw::SetTimeSliceMs(1);
  auto& t1 = *FPR().t1;
  const std::string text = std::string(10'000'000, 'x') + "!";
  Drop(text);
  int asked = 0;
  ASSERT_TRUE(fw::ProcessEventsUntil(
      [&] {
        if (!t1.Running()) return true;
        if (FPR().ProgressBar1->Visible()) {
          t1.stat_aff(0, t1.nbbrut, false);
          ++asked;
          EXPECT_EQ(FPR().LBcaracteres->ListCount(), 0);
        }
        return false;
      },
      60000));
  ASSERT_GT(asked, 0);
  EXPECT_EQ(t1.nbbrut, 10'000'001);
  EXPECT_EQ(t1.l, 2);
  EXPECT_EQ(FPR().LBcaracteres->ListCount(), 2);
}

TEST_F(CountingThread, CaptionsTurnShortFromABillionCharacters) {
  Count("ab");
  auto& t1 = *FPR().t1;
  t1.nbbrut = 999'999'999;
  t1.stat_aff(0, t1.nbbrut, false);
  EXPECT_EQ(FPR().STinfos->Text(), Module1::LFNombrebrutdecaracteres());
  EXPECT_EQ(fnano().STinfos->Text(), Module1::LFbrutnetdiff());
  t1.nbbrut = 1'000'000'000;
  t1.stat_aff(0, t1.nbbrut, false);
  EXPECT_EQ(FPR().STinfos->Text(), Module1::LFNombrebrutdecaracterescourt());
  EXPECT_EQ(fnano().STinfos->Text(), Module1::LFbrutnetdiffcourt());
  EXPECT_EQ(FPR().STinfosr->Text(), TotalsText(1'000'000'000, 2, 2));
  EXPECT_EQ(t1.nbbrut, 1'000'000'000);  // a rerun adds nothing to the raw total
}

TEST_F(CountingThread, EmptyTextLeavesTheTableEmptyAndTheCaptionsAsTheyWere) {
  const fw::String captions = FPR().STinfos->Text();
  // No drop or clipboard brings an empty text (they refuse it with a word):
  // it is handed to the intake directly.
  auto& t1 = *FPR().t1;
  t1.tt.clear();
  App().arriveetexte();
  Wait();
  EXPECT_EQ(t1.l, 0);
  EXPECT_FALSE(t1.result);
  EXPECT_EQ(FPR().LBcaracteres->ListCount(), 0);
  EXPECT_EQ(FPR().STinfos->Text(), captions);
  EXPECT_EQ(FPR().STinfosr->Text(), "");
  EXPECT_EQ(fnano().STinfosr->Text(), "");
  EXPECT_FALSE(FPR().ProgressBar1->Visible());
}

TEST_F(CountingThread, InvponcRerunsOnlyWhenAResultIsShown) {
  auto& t1 = *FPR().t1;
  t1.ttot['q'] = 5;  // counted behind the table's back: a rerun would list it
  t1.invponc();
  EXPECT_EQ(FPR().LBcaracteres->ListCount(), 0);
  t1.ttot['q'] = 0;

  Count("a, b! ");
  EXPECT_EQ(t1.l, 5);
  FPR().CBponctuation->SetValue(false);  // reruns through invponc, on the thread
  FPR().CBinvisibles->SetValue(false);   // follows the rerun under way
  Wait();
  EXPECT_EQ(t1.l, 2);
  EXPECT_EQ(t1.lgtxtm, 2);
  EXPECT_EQ(t1.nbbrut, 6);
  EXPECT_EQ(FPR().STinfosr->Text(), TotalsText(6, 2, 2));
  FPR().CBponctuation->SetValue(true);
  FPR().CBinvisibles->SetValue(true);
  Wait();
  EXPECT_EQ(t1.l, 5);
}

TEST_F(CountingThread, EmojiAndCodesAboveTheTableAreListed) {
  Count("😀😀é");
  auto& t1 = *FPR().t1;
  EXPECT_EQ(t1.ttotsup.at(0x1F600), 2);
  EXPECT_EQ(t1.nbbrut, 3);
  ASSERT_EQ(t1.l, 2);
  EXPECT_EQ(Row(0)[1], "😀");
  EXPECT_EQ(Row(0)[2], " 128512");
  EXPECT_EQ(Row(1)[1], "é");
}

TEST_F(CountingThread, AddingKeepsTheCountersAndTheRawTotal) {
  Count("aa");
  App().versajouter();
  Count("ab");
  auto& t1 = *FPR().t1;
  EXPECT_EQ(t1.ttot['a'], 3);
  EXPECT_EQ(t1.ttot['b'], 1);
  EXPECT_EQ(t1.nbbrut, 4);
  EXPECT_EQ(FPR().Title(), " aa + ab");
  App().versremplacer();
}

}  // namespace
