// The print sheet and the printing of the results table.
#include "dialogs/Fimpression.h"

#include "core/MenuBar1.h"
#include "core/t.h"
#include "counting/PrintLayout.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"
#include "framework/windows/Placement.h"
#include "texts/Module1.h"

using fw::placement::LabelStyle;
using fw::placement::Put;
using fw::placement::PutLabel;

// Every caller reaches the sheet through fw::ImplicitInstance, so the boxes' ticks are read from
// the same window that the user set.
FimpressionWindow& Fimpression() { return fw::ImplicitInstance<FimpressionWindow>(); }

FimpressionWindow::FimpressionWindow() : fw::Window(fw::WindowKind::Sheet) {
  // The width and height equal their maxima (289 by 249), so the sheet cannot grow, and it has no
  // close button: it is dismissed by Imprimer, by Annuler or by the window manager's close handled
  // below.
  Apply({.title = Module1::Impression(),
         .width = 289,
         .height = 249,
         .maxWidth = 289,
         .maxHeight = 249,
         .closeButton = false});

  StaticText1 = PutLabel(*this, "StaticText1", nullptr, {0, 22, 289, 28}, "LT", 0, Module1::Choixdescolonnesàimprimer(),
                         LabelStyle{12, false, fw::Color(0), fw::Align::Center});
  // Each box starts ticked, and its Action calls ActualiserImprimer, so every tick or untick
  // rechecks whether Imprimer may be pressed; tab takes the values 1 to 6, after the heading
  // label's 0.
  auto box = [this](const char* name, fw::Rect r, int tab, const fw::String& caption) {
    auto* b = Put<fw::CheckBox>(*this, name, nullptr, r, "LT", tab);
    b->SetTextSize(12);
    b->SetCaption(caption);
    b->SetValue(true);
    b->Action = [this] { ActualiserImprimer(); };
    return b;
  };
  // The boxes' order is the column order used everywhere: CheckBox1 to CheckBox6 become
  // ColonnesCochees indices 0 to 5, which also index TitreDeColonne and each row's six cells, so
  // reordering them would print headings over the wrong cells.
  CheckBox1 = box("CheckBox1", {52, 62, 80, 20}, 1, Module1::Rang());
  CheckBox2 = box("CheckBox2", {52, 82, 104, 20}, 2, Module1::Caractère());
  CheckBox3 = box("CheckBox3", {52, 102, 104, 20}, 3, Module1::CodeASCCI());
  CheckBox4 = box("CheckBox4", {52, 122, 104, 20}, 4, Module1::LTcaseOccurrences());
  CheckBox5 = box("CheckBox5", {52, 142, 80, 20}, 5, Module1::LTcasepourcent());
  CheckBox6 = box("CheckBox6", {52, 162, 120, 20}, 6, Module1::pccumulé());

  // Imprimer is the default button and Annuler the cancel button, so Return and Escape reach their
  // actions.
  PushButton1 = Put<fw::PushButton>(*this, "PushButton1", nullptr, {169, 209, 100, 20}, "TR", 7);
  PushButton1->SetTextSize(12);
  PushButton1->SetCaption(Module1::Imprimer());
  PushButton1->SetDefault(true);
  PushButton2 = Put<fw::PushButton>(*this, "PushButton2", nullptr, {92, 209, 65, 20}, "LT", 8);
  PushButton2->SetTextSize(12);
  PushButton2->SetCaption(Module1::LFAnnuler());
  PushButton2->SetCancel(true);

  // The label over the boxes only carries a help tag: it lies beneath them,
  // so that clicks reach the boxes.
  StaticText2 = PutLabel(*this, "StaticText2", nullptr, {44, 62, 211, 120}, "LT", 9, "", LabelStyle{12, false});
  // Its rectangle, x 44 to 255 and y 62 to 182, covers all six boxes (x 52, y 62 to 182).
  StaticText2->SendToBack();

  PushButton1->Action = [this] { PushButton1_Action(); };
  PushButton2->Action = [this] { PushButton2_Action(); };
  // The window manager's close (its button, Alt+F4) is Annuler: the sheet
  // stays, with the columns chosen, until the program ends.
  CancelClose = [this](bool appQuitting) {
    // While the application quits, returning false lets the close go ahead; otherwise the close is
    // refused (true) and treated as Annuler, which hides the sheet.
    if (appQuitting) return false;
    PushButton2_Action();
    return true;
  };
  SetVisible(false);
}

// Imprimer is enabled only while at least one column is ticked, so the sheet offers no printout
// with zero columns.
void FimpressionWindow::ActualiserImprimer() {
  const auto c = ColonnesCochees();
  bool une = false;
  // A running OR over the six ticks: {false, false, true, false, false, false} gives true.
  for (bool b : c) une = une || b;
  PushButton1->SetEnabled(une);
}

std::array<bool, 6> FimpressionWindow::ColonnesCochees() const {
  return {CheckBox1->Value(), CheckBox2->Value(), CheckBox3->Value(),
          CheckBox4->Value(), CheckBox5->Value(), CheckBox6->Value()};
}

void FimpressionWindow::PushButton1_Action() {
  // The sheet is hidden before prepapages opens the print dialog; the ticks stay as they are for
  // the next opening.
  SetVisible(false);
  prepapages();
}

void FimpressionWindow::PushButton2_Action() {
  SetVisible(false);
  // Annuler only hides the sheet and drops focus: the ticks are kept, so the next opening shows
  // the last choice.
  ClearFocus();
}

ResultatsAImprimer FimpressionWindow::Instantane() const {
  // Everything the pages need is read here into r, so the drawing functions read only r and never
  // the windows.
  auto& f = FPR();
  const t& t1 = *f.t1;
  ResultatsAImprimer r;
  r.infos = f.STinfos->Text();
  r.nbbrut = t1.nbbrut;
  r.lgtxtm = t1.lgtxtm;
  // Never a row the table does not have.
  const std::int64_t lignes = std::min<std::int64_t>(t1.l, f.LBcaracteres->ListCount());
  r.l = t1.l;
  // A negative count is clamped to 0 before the size_t cast, which would otherwise request a huge
  // reservation.
  r.lignes.reserve(std::size_t(std::max<std::int64_t>(lignes, 0)));
  for (int row = 0; row < lignes; ++row) {
    std::array<fw::String, 6> cells;
    // All six cells of each row are taken whatever the ticks; unticked columns are skipped when
    // drawing.
    for (int c = 0; c < 6; ++c) cells[std::size_t(c)] = f.LBcaracteres->Cell(row, c);
    r.lignes.push_back(std::move(cells));
  }
  // DessinerBloc reads this index: the value 2 puts a separator under every row.
  r.colonneDeTri = f.LBcaracteres->HeadingIndex();
  r.titre = f.Title();
  r.colonnes = ColonnesCochees();
  return r;
}

void FimpressionWindow::prepapages() {
  if (FPR().t1->Running()) return;  // the table belongs to the running count
  const ResultatsAImprimer r = Instantane();
  fw::Window* parent = &FPR();
  // The print dialog's parent is fnano when FenetreNano is checked, otherwise FPR.
  if (FenetreNano().Checked()) parent = &fnano();
  auto job = fw::OpenPrinter(parent);
  if (!job) return;  // cancelled: nothing printed
  ImprimerResultats(*job, r);
}

// ---------------------------------------------------------------------------
// The pages

namespace {

// kNoir is used for text, headings and the outer frame; kGris for the lines inside a block.
constexpr fw::Color kNoir{0x000000};
constexpr fw::Color kGris{0xADADAD};

// The heading after `spaces` spaces (appended: gcc 12 at -O3 warns on " " + heading).
fw::String Indented(std::size_t spaces, const fw::String& heading) {
  fw::String s(spaces, ' ');
  s += heading;
  return s;
}

// i is the column index shared with ColonnesCochees; columns 0 and 1 get one leading space, column
// 5 (the default branch, which also takes any larger index) three, and column 4 is a fixed padded
// "%".
fw::String TitreDeColonne(std::size_t i) {
  switch (i) {
    case 0:
      return Indented(1, Module1::Rangp());
    case 1:
      return Indented(1, Module1::LTcolonneC());
    case 2:
      return Module1::LTimpASCII();
    case 3:
      return Module1::LTimpOcc();
    case 4:
      return "        %";
    default:
      return Indented(3, Module1::cump());
  }
}

void EnTete(fw::Graphics& g, const ResultatsAImprimer& r) {
  // The captions one per line, 11 points apart, the values right-aligned.
  const int lignes[3] = {20, 31, 42};
  std::size_t debut = 0;
  // r.infos is split at each '\r' into at most three captions at x 20 and y 20, 31, 42; for
  // "a\rb", "a" and then "b" are drawn, debut becomes 4 > 3 and the loop stops; an empty string
  // draws one empty caption.
  for (int i = 0; i < 3 && debut <= r.infos.size(); ++i) {
    std::size_t fin = r.infos.find('\r', debut);
    if (fin == fw::String::npos) fin = r.infos.size();
    g.DrawString(r.infos.substr(debut, fin - debut), 20, lignes[i]);
    debut = fin + 1;
  }
  const std::int64_t valeurs[3] = {r.nbbrut, r.lgtxtm, r.l};
  for (int i = 0; i < 3; ++i) {
    const fw::String texte = fw::Format(double(valeurs[i]), "###,####,####");
    // Each total is right-aligned on x 245: the string's width is rounded and subtracted, so a
    // width of 30.4 puts the text at x 215.
    g.DrawString(texte, 245 - int(g.StringWidth(texte) + 0.5), lignes[i]);
  }
}

void DessinerBloc(fw::Graphics& g, const ResultatsAImprimer& r, const Bloc& b) {
  const int x0 = b.x0, y0 = b.y0;
  const int n = int(b.lignes);
  // The block spans y0 - 11 (top of the heading band) to bas; the band ends at y0 + 3, and each
  // row adds kPas, so 3 rows give bas = y0 + 3 + 3 * kPas.
  const int bas = y0 + 3 + kPas * n;
  g.SetForeColor(kNoir);
  g.DrawLine(x0, y0 - 11, x0, bas);
  int c = x0;
  const auto& colonnes = Colonnes();
  // Only ticked columns advance c, so an unticked column takes no width; each column's offsets and
  // width come from Colonnes().
  for (std::size_t i = 0; i < colonnes.size(); ++i) {
    if (!r.colonnes[i]) continue;
    const auto& col = colonnes[i];
    g.TextSize = 9;
    g.DrawString(TitreDeColonne(i), c + col.titreX, y0);
    g.DrawLine(c + col.largeur, y0 - 11, c + col.largeur, y0 + 4);
    g.TextSize = col.taille;
    // Row k's baseline is y0 + kPas * k, and its text is r.lignes[premiere + k - 1][i], so the
    // block's rows must lie within r.lignes.
    for (int k = 1; k <= n; ++k)
      g.DrawString(r.lignes[std::size_t(b.premiere + k - 1)][i], c + col.celluleX, y0 + kPas * k);
    g.TextSize = 9;
    // After each ticked column except index 5 a divider in kGris runs down through the rows; the
    // right edge at x1 is then drawn in kNoir, over that divider when the last ticked column is
    // before index 5.
    if (i < 5) {
      g.SetForeColor(kGris);
      g.DrawLine(c + col.largeur, y0 + 3, c + col.largeur, bas);
      g.SetForeColor(kNoir);
    }
    c += col.largeur;
  }
  const int x1 = c;
  g.DrawLine(x1, y0 - 11, x1, bas);
  g.DrawLine(x0, y0 - 11, x1, y0 - 11);
  g.DrawLine(x0, y0 + 3, x1, y0 + 3);
  g.DrawLine(x0, bas, x1, bas);

  // Row separators: every row when sorted by code, else between ranks.
  g.SetForeColor(kGris);
  for (int k = 1; k < n; ++k) {
    const auto& avant = r.lignes[std::size_t(b.premiere + k - 1)];
    const auto& apres = r.lignes[std::size_t(b.premiere + k)];
    // The separator between rows k - 1 and k sits at y0 + 3 + kPas * k; unless colonneDeTri is 2,
    // it is drawn only where the column-0 text changes, so rows sharing that text stay in one
    // band.
    if (r.colonneDeTri == 2 || apres[0] != avant[0]) {
      const int y = y0 + 3 + kPas * k;
      g.DrawLine(x0 + 1, y, x1 - 1, y);
    }
  }
  g.SetForeColor(kNoir);
}

void PiedDePage(fw::Graphics& g, const ResultatsAImprimer& r, int page) {
  g.TextSize = 9;
  g.SetForeColor(kNoir);
  const fw::String numero = Module1::LFpage() + fw::Str(page);
  g.DrawString(numero, kPageX, kPiedY);
  // The title stops short of the page number.
  const double place = kPageX - kTitreX - 10;
  g.DrawString(Elider(r.titre, place, [&g](const fw::String& s) { return g.StringWidth(s); }), kTitreX, kPiedY);
}

}  // namespace

void ImprimerResultats(fw::PrintJob& job, const ResultatsAImprimer& r) {
  // The header is drawn on page 1 only; blocks are drawn in the order MiseEnPage returns, and each
  // change of b.page first ends the current page with its footer and NextPage, so the final footer
  // after the loop closes the last page; with no blocks, page 1 still gets its header and footer.
  job.FitPage(kLargeurPage, kHauteurPage);
  const std::int64_t lignes = std::int64_t(r.lignes.size());
  const auto blocs = MiseEnPage(lignes, LargeurBloc(r.colonnes));
  int page = 1;
  job.Page().TextSize = 9;
  job.Page().SetForeColor(kNoir);
  EnTete(job.Page(), r);
  for (const auto& b : blocs) {
    if (b.page != page) {
      PiedDePage(job.Page(), r, page);
      job.NextPage();
      page = b.page;
    }
    DessinerBloc(job.Page(), r, b);
  }
  PiedDePage(job.Page(), r, page);
}
