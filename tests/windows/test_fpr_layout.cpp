// The standard main window as built: settings, controls, lists, resizing.
#include <gtest/gtest.h>

#include "LayoutTable.h"
#include "core/MenuBar1.h"
#include "core/Pictures.h"
#include "framework/run/Application.h"
#include "mainwindow/FPR.h"

namespace {

using layout_table::Kind;

// clang-format off
const layout_table::Row kFPR[] = {
  {"ProgressBar1",    Kind::ProgressBar, {95, 25, 236, 21},   nullptr,          "TR",   1,  false, -1, nullptr},
  {"BevelButton1",    Kind::BevelButton, {341, 22, 24, 24},   nullptr,          "LT",   19, true,  -1, "-"},
  {"Canvas5",         Kind::Canvas,      {1, 1, 368, 611},    nullptr,          "LTRB", 18, true,  -1, nullptr},
  {"ListBox1",        Kind::ListBox,     {5, 53, 360, 518},   "Canvas5",        "LTRB", 13, true,  14, nullptr},
  {"textfield2",      Kind::TextField,   {54, 580, 25, 23},   "Canvas5",        "LB",   45, true,  16, ""},
  {"Canvas3",         Kind::Canvas,      {58, 584, 15, 16},   "textfield2",     "LRB",  0,  true,  -1, nullptr},
  {"TextField3",      Kind::TextField,   {82, 580, 49, 23},   "Canvas5",        "RB",   41, true,  14, ""},
  {"Canvas4",         Kind::Canvas,      {86, 584, 15, 16},   "TextField3",     "LT",   0,  true,  -1, nullptr},
  {"CBinvisibles",    Kind::CheckBox,    {6, 26, 79, 22},     "Canvas5",        "LT",   3,  true,  9,  ""},
  {"STCBinvisibles",  Kind::Label,       {26, 26, 52, 22},    "CBinvisibles",   "LT",   0,  true,  9,  "Caractères invisibles"},
  {"CBponctuation",   Kind::CheckBox,    {6, 3, 79, 22},      "Canvas5",        "TR",   4,  true,  9,  ""},
  {"STencours",       Kind::Label,       {95, 4, 270, 19},    "Canvas5",        "TR",   10, true,  12, ""},
  {"BBeffacer",       Kind::BevelButton, {134, 580, 7, 23},   "Canvas5",        "LRB",  11, true,  -1, ""},
  {"Canvas6",         Kind::Canvas,      {358, 601, 11, 11},  "Canvas5",        "RB",   46, true,  -1, nullptr},
  {"STintrouvable",   Kind::Label,       {150, 580, 125, 23}, "Canvas5",        "RB",   47, true,  12, ""},
  {"STinfosr",        Kind::Label,       {144, 3, 190, 56},   "Canvas5",        "TR",   50, true,  12, ""},
  {"Canvas7",         Kind::Canvas,      {44, 588, 6, 6},     "Canvas5",        "LB",   48, true,  -1, nullptr},
  {"STCBponctuation", Kind::Label,       {26, 3, 52, 22},     "Canvas5",        "LT",   49, true,  9,  "Ponctuation"},
  {"LBcaracteres",    Kind::ListBox,     {5, 53, 360, 518},   "Canvas5",        "LTRB", 12, true,  13, nullptr},
  {"STinfos",         Kind::Label,       {92, 3, 200, 56},    "Canvas5",        "TR",   51, true,  12,
      "Nombre brut de caractères :\rNombre net de caractères :\rNombre de caractères différents :"},
  {"Canvasaccueil1",  Kind::Canvas,      {152, 4, 186, 132},  "Canvas5",        "LTR",  54, true,  -1, nullptr},
  {"LAaccueil1",      Kind::Label,       {180, 25, 136, 81},  "Canvasaccueil1", "LT",   0,  true,  0,
      "                   ----->\rCliquer sur ce bouton pour afficher cette fenêtre sous sa forme \u00AB\u00A0Nano\u00A0\u00BB."},
  {"LABfenetreponct", Kind::Label,       {280, 578, 70, 34},  "Canvas5",        "LB",   53, true,  10, "Fenêtre\rPonctuation"},
  {"BevelButton2",    Kind::BevelButton, {341, 576, 24, 24},  "Canvas5",        "LB",   55, true,  -1, "P"},
  {"CanvasAccueil2",  Kind::Canvas,      {5, 270, 360, 226},  nullptr,          "LTR",  20, true,  -1, nullptr},
  {"LAaccueil2",      Kind::Label,       {33, 295, 262, 126}, "CanvasAccueil2", "LT",   0,  true,  0,
      "Sélectionner le texte à compter dans son logiciel d'origine, puis le faire glisser sur cette fenêtre.\r"
      "(Ou le copier, puis cliquer ici et faire menu Fichier / Compter le contenu du presse-papiers.)"},
  {"CBneplus",        Kind::CheckBox,    {33, 402, 45, 20},   "CanvasAccueil2", "LT",   1,  true,  -1, ""},
  {"LAneplus",        Kind::Label,       {54, 404, 100, 20},  "CanvasAccueil2", "LT",   2,  true,  9,  "Ne plus afficher."},
};
// clang-format on

TEST(FPRLayout, ControlsAsLaidOut) {
  // Each control is compared with its row in kFPR.
  const FPRWindow& w = FPR();
  layout_table::Check(w, kFPR);
  // ListBox1 and LBcaracteres occupy the same rectangle {5, 53, 360, 518}. Only LBcaracteres is
  // built enabled.
  EXPECT_FALSE(w.ListBox1->Enabled());
  EXPECT_TRUE(w.LBcaracteres->Enabled());
}

TEST(FPRLayout, WindowSettings) {
  // MinWidth and MaxWidth both equal the width, so the user can resize the window only vertically,
  // between 233 and 32000. The width 370 is Canvas5's left of 1, plus its width of 368, plus a
  // 1-pixel margin.
  FPRWindow& w = FPR();
  EXPECT_EQ(w.Kind(), fw::WindowKind::Document);
  EXPECT_EQ(w.Title(), "Sans titre");
  EXPECT_EQ(w.Menu(), &MenuBar1());
  EXPECT_EQ(w.Width(), 370);
  EXPECT_EQ(w.MinWidth(), 370);
  EXPECT_EQ(w.MaxWidth(), 370);
  EXPECT_EQ(w.MinHeight(), 233);
  EXPECT_EQ(w.MaxHeight(), 32000);
  EXPECT_TRUE(w.Resizeable());
  EXPECT_TRUE(w.HasBackColor());
  EXPECT_EQ(w.BackColor(), fw::Color(0xE8E8E8));
}

TEST(FPRLayout, InitialState) {
  const FPRWindow& w = FPR();
  // Both include boxes start ticked and the welcome box unticked. Both lists start empty.
  EXPECT_TRUE(w.CBinvisibles->Value());
  EXPECT_TRUE(w.CBponctuation->Value());
  EXPECT_FALSE(w.CBneplus->Value());
  EXPECT_EQ(w.LBcaracteres->ListCount(), 0);
  EXPECT_EQ(w.ListBox1->ListCount(), 0);
  EXPECT_EQ(w.ProgressBar1->Maximum(), 100);
  EXPECT_EQ(w.ProgressBar1->Value(), 0);
  EXPECT_TRUE(w.Canvas5->AcceptTabs);
  // This is ASSERT rather than EXPECT because the two checks that follow dereference t1.
  ASSERT_NE(w.t1, nullptr);
  EXPECT_EQ(w.t1->nbbrut, 0);
  EXPECT_FALSE(w.t1->Running());
}

TEST(FPRLayout, ColoursAndPictures) {
  const FPRWindow& w = FPR();
  // Both search fields share the same grey background and white text. Only their alignment
  // differs, which the two checks after the loop cover.
  for (const fw::TextField* f : {w.textfield2, w.TextField3}) {
    EXPECT_EQ(f->BackColor(), fw::Color(0x666666));
    EXPECT_EQ(f->TextColor(), fw::Color(0xFFFFFF));
  }
  EXPECT_EQ(w.textfield2->Alignment(), fw::Align::Right);
  EXPECT_EQ(w.TextField3->Alignment(), fw::Align::Center);
  EXPECT_EQ(w.STinfosr->TextAlign(), fw::Align::Right);
  EXPECT_TRUE(w.STinfosr->MultiLine());
  EXPECT_FALSE(w.STencours->MultiLine());
  EXPECT_EQ(w.LAaccueil1->TextColor(), fw::Color(0xF80550));
  EXPECT_EQ(w.LAneplus->TextColor(), fw::Color(0xF80550));
  EXPECT_EQ(w.LABfenetreponct->TextColor(), fw::Color(0x858585));
  // The Open event gave the "P" button its colour.
  EXPECT_EQ(w.BevelButton2->TextColor(), fw::Color(0xF51077));
  // Only the character field's magnifier has its picture from the start.
  EXPECT_TRUE(w.Canvas3->Backdrop().SameAs(Loupegris()));
  // Canvas4, the magnifier inside TextField3, starts with a null backdrop.
  EXPECT_TRUE(w.Canvas4->Backdrop().IsNull());
  EXPECT_TRUE(w.Canvasaccueil1->Backdrop().SameAs(bleu1()));
  EXPECT_TRUE(w.CanvasAccueil2->Backdrop().SameAs(bleu2()));
}

// Both lists have six columns. In common, nullptr marks column 4, whose heading is the one that
// differs between the lists; it is checked separately after the loop.
TEST(FPRLayout, ListHeadingsDifferOnlyInColumnFour) {
  const FPRWindow& w = FPR();
  const char* common[] = {"Rang", "C.", "ASCII ", "Occurrences", nullptr, "%  cumulé"};
  for (const fw::ListBox* list : {w.ListBox1, w.LBcaracteres}) {
    SCOPED_TRACE(list->Name());
    ASSERT_EQ(list->ColumnCount(), 6);
    EXPECT_TRUE(list->HasHeading());
    for (int c = 0; c < 6; ++c) {
      if (common[c]) {
        EXPECT_EQ(list->Heading(c), common[c]) << "column " << c;
      }
    }
    // Only the first five column widths are fixed values; the sixth column's width is not checked.
    const int widths[] = {50, 25, 50, 80, 70};
    for (int c = 0; c < 5; ++c) EXPECT_EQ(list->ColumnWidth(c), widths[c]) << "column " << c;
    EXPECT_EQ(list->DefaultRowHeight(), 20);
    EXPECT_EQ(list->GridLinesHorizontal(), 2);
    EXPECT_EQ(list->GridLinesVertical(), 2);
    // HeadingIndex reads -1 on both lists as built.
    EXPECT_EQ(list->HeadingIndex(), -1);
    // The Open event right-aligns every column, the character's too.
    for (int c = 0; c < 6; ++c) EXPECT_EQ(list->ColumnAlignment(c), fw::Align::Right) << "column " << c;
  }
  // The two percentage headings differ only in trailing spaces: five after "%" for ListBox1 and
  // six for LBcaracteres.
  EXPECT_EQ(w.ListBox1->Heading(4), "%     ");
  EXPECT_EQ(w.LBcaracteres->Heading(4), "%      ");
}

// The drop zone takes plain text, and files of exactly one type, "archive".
TEST(FPRLayout, DropZoneAcceptsTextAndArchives) {
  const FPRWindow& w = FPR();
  EXPECT_TRUE(w.Canvas5->AcceptsText());
  ASSERT_EQ(w.Canvas5->AcceptedFileTypes().size(), 1u);
  EXPECT_EQ(w.Canvas5->AcceptedFileTypes()[0], "archive");
}

// The window's menu-item accessors return the very objects the free accessors return, so either
// route reaches the same menu item.
TEST(FPRLayout, AccessorsReturnTheSameWindowAndItems) {
  FPRWindow& w = FPR();
  EXPECT_EQ(&FPR(), &w);
  EXPECT_EQ(&w.FenetreNano(), &FenetreNano());
  EXPECT_EQ(&w.fenetreponctuation(), &fenetreponctuation());
  // Two levels down the menu tree.
  EXPECT_EQ(&w.fenetrecouleurnoir(), &fenetrecouleurnoir());
}

// The width is fixed and the height bounded, whatever is asked.
TEST(FPRResize, SizeLimits) {
  // The request for 500 by 100 is clamped to the fixed width 370 and the minimum height 233.
  // ProcessEvents lets the resize take effect before the size is read back. Then 613, the built
  // height (Canvas5's top 1, plus its height 611, plus 1), lies within bounds and is kept exactly.
  FPRWindow& w = FPR();
  w.SetWidth(500);
  w.SetHeight(100);
  fw::ProcessEvents();
  EXPECT_EQ(w.Width(), 370);
  EXPECT_EQ(w.Height(), 233);
  w.SetHeight(613);
  fw::ProcessEvents();
  EXPECT_EQ(w.Height(), 613);
}

// Taller by 200: the bottom row follows the bottom edge, the drop zone and
// the lists stretch, the controls under the top edge stay.
TEST(FPRResize, LocksFollowTheHeight) {
  // Growing by 200 takes the window from 613 to 813. Every expectation below is computed from
  // kGrow, so changing it keeps the test consistent.
  FPRWindow& w = FPR();
  constexpr int kGrow = 200;
  w.SetHeight(613 + kGrow);
  fw::ProcessEvents();
  ASSERT_EQ(w.Height(), 613 + kGrow);

  // Because the width is fixed, every left and width must stay as laid out. Bottom-locked controls
  // move down by 200; for example, textfield2's top goes from 580 to 780. Controls locked to both
  // top and bottom stretch instead; for example, ListBox1's height goes from 518 to 718. Controls
  // locked only to the top keep their place, including the welcome panels.
  for (const auto& row : kFPR) {
    SCOPED_TRACE(row.name);
    const fw::Rect now = layout_table::BoundsOf(w, row.name);
    const std::string name = row.name;
    // The names are compared as strings, so these two lists must be kept in step with the names in
    // kFPR.
    const bool stretches = name == "Canvas5" || name == "ListBox1" || name == "LBcaracteres";
    // Canvas4 counts as a mover even though its own locks are "LT", because it sits inside
    // TextField3, which is locked to the bottom. Canvas3 inside textfield2 moves the same way.
    const bool moves = name == "textfield2" || name == "Canvas3" || name == "TextField3" || name == "Canvas4" ||
                       name == "BBeffacer" || name == "Canvas6" || name == "STintrouvable" || name == "Canvas7" ||
                       name == "LABfenetreponct" || name == "BevelButton2";
    EXPECT_EQ(now.left, row.rect.left);
    EXPECT_EQ(now.width, row.rect.width);
    EXPECT_EQ(now.top, row.rect.top + (moves ? kGrow : 0));
    EXPECT_EQ(now.height, row.rect.height + (stretches ? kGrow : 0));
  }

  // Shrinking back to 613 must restore every top and height exactly, which shows the growth is
  // undone symmetrically. It also leaves the shared window at its built height for the tests that
  // run after this one.
  w.SetHeight(613);
  fw::ProcessEvents();
  for (const auto& row : kFPR) {
    SCOPED_TRACE(row.name);
    const fw::Rect back = layout_table::BoundsOf(w, row.name);
    EXPECT_EQ(back.top, row.rect.top);
    EXPECT_EQ(back.height, row.rect.height);
  }
}

}  // namespace
