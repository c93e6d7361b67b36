// The nano form of the main window: layout and the hand-over of its boxes.
#include <gtest/gtest.h>

#include "LayoutTable.h"
#include "core/App.h"
#include "core/MenuBar1.h"
#include "framework/run/Application.h"
#include "framework/Testing.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"
#include "punctuation/Fponctuation.h"

namespace {

using layout_table::Kind;

// clang-format off
const layout_table::Row kNano[] = {
  {"Canvas5",         Kind::Canvas,      {1, 1, 203, 50},   nullptr,           "LTRB", 8,  true,  -1, nullptr},
  {"CBinvisibles",    Kind::CheckBox,    {6, 25, 47, 22},   "Canvas5",         "LT",   2,  true,  9,  ""},
  {"ProgressBar1",    Kind::ProgressBar, {62, 25, 109, 21}, "Canvas5",         "TR",   1,  false, -1, nullptr},
  {"BevelButton1",    Kind::BevelButton, {176, 22, 24, 24}, "Canvas5",         "LT",   3,  true,  -1, "+"},
  {"CBponctuation",   Kind::CheckBox,    {6, 3, 47, 22},    "Canvas5",         "TR",   1,  true,  9,  ""},
  {"STinfosr",        Kind::Label,       {74, 3, 95, 49},   nullptr,           "T",    2,  true,  12, ""},
  {"STCBponctuation", Kind::Label,       {26, 3, 36, 22},   nullptr,           "LT",   9,  true,  9,  "Ponct."},
  {"STencours",       Kind::Label,       {62, 4, 116, 19},  nullptr,           "TR",   0,  true,  12, ""},
  {"STCBinvisibles",  Kind::Label,       {26, 26, 132, 20}, nullptr,           "LT",   10, true,  9,  "Inv."},
  {"STinfos",         Kind::Label,       {62, 3, 34, 49},   nullptr,           "LT",   1,  true,  12, "Brut :\rNet :\rDiff. :"},
};
// clang-format on

TEST(NanoLayout, HiddenFloatingWindowWithItsControls) {
  fnanoWindow& w = fnano();
  EXPECT_FALSE(w.Visible());
  EXPECT_EQ(w.Kind(), fw::WindowKind::Floating);
  EXPECT_EQ(w.Title(), "Sans titre");
  EXPECT_EQ(w.Menu(), nullptr);
  EXPECT_EQ(w.Width(), 205);
  EXPECT_EQ(w.Height(), 52);
  EXPECT_FALSE(w.Resizeable());
  EXPECT_EQ(w.BackColor(), fw::Color(0xFFFFFF));
  layout_table::Check(w, kNano);
  EXPECT_TRUE(w.CBinvisibles->Value());
  EXPECT_TRUE(w.CBponctuation->Value());
  EXPECT_TRUE(w.STinfosr->MultiLine());
  EXPECT_EQ(w.STinfosr->TextAlign(), fw::Align::Right);
  EXPECT_EQ(&fnano(), &w);
}

// Each form's include box and the other form's box of the same kind.
struct BoxPair {
  const char* name;
  fw::CheckBox* FPRWindow::*standard;
  fw::CheckBox* fnanoWindow::*nano;
};

void PrintTo(const BoxPair& p, std::ostream* os) { *os << p.name; }

const BoxPair kBoxes[] = {
    {"invisibles", &FPRWindow::CBinvisibles, &fnanoWindow::CBinvisibles},
    {"ponctuation", &FPRWindow::CBponctuation, &fnanoWindow::CBponctuation},
};

class IncludeBoxes : public ::testing::TestWithParam<BoxPair> {
 protected:
  fw::CheckBox& standard() { return *(FPR().*GetParam().standard); }
  fw::CheckBox& nano() { return *(fnano().*GetParam().nano); }
  void TearDown() override {
    FPR().ProgressBar1->SetVisible(false);
    fnano().ProgressBar1->SetVisible(false);
    standard().SetValue(true);
    nano().SetValue(true);
  }
};

TEST_P(IncludeBoxes, StandardBoxChangeReachesTheNanoBox) {
  standard().SetValue(false);
  EXPECT_FALSE(nano().Value());
  standard().SetValue(true);
  EXPECT_TRUE(nano().Value());
}

TEST_P(IncludeBoxes, NanoBoxChangeReachesTheStandardBox) {
  nano().SetValue(false);
  EXPECT_FALSE(standard().Value());
  EXPECT_FALSE(nano().Value());
  nano().SetValue(true);
  EXPECT_TRUE(standard().Value());
}

// While a count runs (its progress bar shown) a change is given back and
// the other form's box is left alone.
TEST_P(IncludeBoxes, RefusedWhileTheStandardFormCounts) {
  FPR().ProgressBar1->SetVisible(true);
  standard().SetValue(false);
  EXPECT_TRUE(standard().Value());
  EXPECT_TRUE(nano().Value());
}

TEST_P(IncludeBoxes, RefusedWhileTheNanoFormCounts) {
  fnano().ProgressBar1->SetVisible(true);
  nano().SetValue(false);
  EXPECT_TRUE(nano().Value());
  EXPECT_TRUE(standard().Value());
}

INSTANTIATE_TEST_SUITE_P(Both, IncludeBoxes, ::testing::ValuesIn(kBoxes),
                         [](const auto& info) { return std::string(info.param.name); });

// After a count, each accepted change of either form's box recomputes the net
// total on the counts already made.
TEST(IncludeBoxesAfterACount, RecomputeTheNetTotal) {
  FPRWindow& w = FPR();
  ASSERT_TRUE(fw::ProcessEventsUntil([&] { return !w.t1->Running(); }));  // a rerun left by a box test
  App().ponct = {'!'};
  Fponctuation().chargerlistedefaut();
  fw::DragItem item;
  item.TextAvailable = true;
  item.Text = "a\tb!";
  ASSERT_TRUE(w.Canvas5->Drop(item));
  ASSERT_TRUE(fw::ProcessEventsUntil([&] { return !w.t1->Running(); }));
  EXPECT_EQ(w.t1->lgtxtm, 4);

  // Each rerun runs on the counting thread; a change made while one runs is
  // taken up by a further rerun.
  const auto rerunDone = [&] { ASSERT_TRUE(fw::ProcessEventsUntil([&] { return !w.t1->Running(); })); };
  w.CBinvisibles->SetValue(false);  // the tab leaves the net total
  rerunDone();
  EXPECT_EQ(w.t1->lgtxtm, 3);
  fnano().CBponctuation->SetValue(false);  // so does the '!'
  EXPECT_FALSE(w.CBponctuation->Value());
  rerunDone();
  EXPECT_EQ(w.t1->lgtxtm, 2);
  EXPECT_EQ(w.t1->nbbrut, 4);  // nothing was counted again

  fnano().CBinvisibles->SetValue(true);
  w.CBponctuation->SetValue(true);  // during the rerun of the first change
  EXPECT_TRUE(w.CBponctuation->Value());
  rerunDone();
  EXPECT_EQ(w.t1->lgtxtm, 4);
}

// "-" on the standard form and "+" on the nano form swap the forms.
TEST(FormButtons, SwapTheForms) {
  App().Standard();
  FPR().BevelButton1->Push();
  EXPECT_FALSE(FPR().Visible());
  EXPECT_TRUE(fnano().Visible());
  EXPECT_TRUE(FenetreNano().Checked());
  fnano().BevelButton1->Push();
  EXPECT_TRUE(FPR().Visible());
  EXPECT_FALSE(fnano().Visible());
  EXPECT_FALSE(FenetreNano().Checked());
}

TEST(NanoDropZone, ClickRunsTheActivationScript) {
  fw::testing::TakeScriptsRun();
  EXPECT_FALSE(fnano().Canvas5->MouseDown(3, 3));
  EXPECT_EQ(fw::testing::TakeScriptsRun(), std::vector<int>{168});
  EXPECT_TRUE(fnano().Canvas5->AcceptsText());
}

}  // namespace
