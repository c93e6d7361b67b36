// The punctuation window: layout, the built-in list, the row count and the
// codes of the set in force.
#include <gtest/gtest.h>

#include "LayoutTable.h"
#include "core/App.h"
#include "core/MenuBar1.h"
#include "core/Pictures.h"
#include "punctuation/Fponctuation.h"

namespace {

using layout_table::Kind;

// clang-format off
const layout_table::Row kPonctuation[] = {
  {"PopupMenu1", Kind::PopupMenu,   {5, 12, 200, 20},   nullptr,      "LT",  17, true,  -1, nullptr},
  {"Listbox1",   Kind::ListBox,     {5, 75, 200, 309},  nullptr,      "LTB", 0,  true,  -1, nullptr},
  {"TextField2", Kind::TextField,   {5, 393, 90, 21},   nullptr,      "LB",  7,  true,  -1, ""},
  {"Canvas1",    Kind::Canvas,      {9, 397, 15, 16},   "TextField2", "LB",  0,  true,  -1, nullptr},
  {"TextField3", Kind::TextField,   {99, 393, 90, 21},  nullptr,      "LB",  8,  true,  -1, ""},
  {"Canvas2",    Kind::Canvas,      {103, 397, 15, 16}, "TextField3", "LB",  0,  true,  -1, nullptr},
  {"BBPlus",     Kind::BevelButton, {5, 46, 24, 22},    nullptr,      "LT",  11, true,  -1, "+"},
  {"BBMoins",    Kind::BevelButton, {32, 46, 24, 22},   nullptr,      "LT",  12, true,  -1, "-"},
  {"PBValider",  Kind::PushButton,  {138, 46, 67, 20},  nullptr,      "LT",  14, true,  -1, "Valider"},
  {"labeltotal", Kind::Label,       {192, 397, 18, 20}, nullptr,      "LB",  19, true,  8,  nullptr},
  {"TextField1", Kind::TextField,   {5, 13, 181, 19},   nullptr,      "LT",  16, false, -1, ""},
  {"PBAnnuler",  Kind::PushButton,  {68, 46, 67, 20},   nullptr,      "LT",  18, true,  -1, "Annuler"},
};
// clang-format on

TEST(PonctuationLayout, HiddenWindowWithItsControls) {
  FponctuationWindow& w = Fponctuation();
  EXPECT_FALSE(w.Visible());
  EXPECT_EQ(w.Kind(), fw::WindowKind::Document);
  EXPECT_EQ(w.Title(), "Ponctuation");
  EXPECT_EQ(w.Menu(), &MenuBar1());
  EXPECT_EQ(w.Width(), 210);
  EXPECT_EQ(w.Height(), 427);
  EXPECT_EQ(w.MinWidth(), 210);
  EXPECT_EQ(w.MaxWidth(), 210);
  EXPECT_EQ(w.MinHeight(), 233);
  layout_table::Check(w, kPonctuation);
  EXPECT_FALSE(w.PBValider->Enabled());
  EXPECT_FALSE(w.PBAnnuler->Enabled());
  EXPECT_TRUE(w.labeltotal->MultiLine());
  EXPECT_EQ(w.Listbox1->ColumnCount(), 2);
  EXPECT_EQ(w.Listbox1->Heading(0), "C.");
  EXPECT_EQ(w.Listbox1->Heading(1), "ASCII");
  EXPECT_EQ(w.Listbox1->ColumnWidth(0), 92);
  EXPECT_TRUE(w.Canvas1->Backdrop().SameAs(Loupegris()));
  EXPECT_TRUE(w.Canvas2->Backdrop().SameAs(Loupegris()));
}

TEST(PonctuationList, BuiltInSetFillsTheRows) {
  FponctuationWindow& w = Fponctuation();
  App().ponct = {0x21, 0x2026, 0x1F600, 0x10FFFF};
  w.TextField2->SetText("x");
  w.TextField3->SetText("120");
  w.chargerlistedefaut();
  ASSERT_EQ(w.Listbox1->ListCount(), 4);
  const char* expected[][2] = {
      {"!", "     33"}, {"\u2026", "   8230"}, {"\U0001F600", " 128512"}, {"\U0010FFFF", "1114111"}};
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(w.Listbox1->Cell(row, 0), expected[row][0]) << "row " << row;
    EXPECT_EQ(w.Listbox1->Cell(row, 1), expected[row][1]) << "row " << row;
  }
  EXPECT_EQ(w.TextField2->Text(), "");
  EXPECT_EQ(w.TextField3->Text(), "");
  EXPECT_EQ(w.CodesEnVigueur(), (std::vector<std::int32_t>{33, 8230, 128512, 0x10FFFF}));

  w.Actualisertot();
  EXPECT_EQ(w.labeltotal->Text(), "tot.\r4");

  // A second load replaces the rows.
  App().ponct = {0x3F};
  w.chargerlistedefaut();
  EXPECT_EQ(w.Listbox1->ListCount(), 1);
  w.Actualisertot();
  EXPECT_EQ(w.labeltotal->Text(), "tot.\r1");
}

// The set in force is the codes the rows carry, not what their cells read:
// a row put in without a code (one being typed) is not in force, whatever
// its cells say, and a row's code follows it when the list is sorted.
TEST(PonctuationList, CodesEnVigueurAreTheRowsCodes) {
  FponctuationWindow& w = Fponctuation();
  App().ponct = {0x2026, 0x21, 0x3F};
  w.chargerlistedefaut();
  w.Listbox1->AddRow({"x", "     46"});  // typed, not validated
  EXPECT_EQ(w.CodesEnVigueur(), (std::vector<std::int32_t>{8230, 33, 63}));
  w.Listbox1->RemoveRow(3);
  w.Listbox1->PressHeader(1);  // by code, as the user's click on the heading
  EXPECT_EQ(w.CodesEnVigueur(), (std::vector<std::int32_t>{33, 63, 8230}));
  EXPECT_EQ(w.Listbox1->Cell(0, 0), "!");
  w.Listbox1->DeleteAllRows();
  EXPECT_TRUE(w.CodesEnVigueur().empty());
}

}  // namespace
