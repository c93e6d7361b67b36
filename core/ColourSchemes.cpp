// The black and the grey colour schemes.
#include "core/App.h"
#include "core/MenuBar1.h"
#include "core/Pictures.h"
#include "dialogs/fapropos.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"
#include "punctuation/Fponctuation.h"

namespace {

// One scheme's settings: noir chooses the check marks and the black pictures, fond and texte
// colour the search fields and labels, and fenetre is the background of the three windows.
struct Scheme {
  bool noir;
  fw::Color fond, texte, rouge, fenetre;
  int grille;
};

void Appliquer(AppClass& app, const Scheme& s) {
  // The two check marks are always set as opposites, so exactly one colour item shows as chosen.
  fenetrecouleurnoir().SetChecked(s.noir);
  fenetrecouleurgris().SetChecked(!s.noir);
  app.couleurfond = s.fond;
  app.couleurtexte = s.texte;
  app.couleurrouge = s.rouge;

  auto& f = FPR();
  auto& n = fnano();
  auto& p = Fponctuation();
  f.SetBackColor(s.fenetre);
  n.SetBackColor(s.fenetre);
  p.SetBackColor(s.fenetre);
  const fw::Picture loupe = s.noir ? loupenoir2() : Loupegris();
  f.Canvas3->SetBackdrop(loupe);
  f.Canvas4->SetBackdrop(loupe);
  fw::Label* labels[] = {f.STinfos,   f.STinfosr, f.STencours, f.STintrouvable,  f.STCBinvisibles,  f.STCBponctuation,
                         n.STencours, n.STinfos,  n.STinfosr,  n.STCBinvisibles, n.STCBponctuation, p.labeltotal};
  // The labels read app.couleurtexte, which is assigned above from the scheme, so those
  // assignments must come first.
  for (auto* l : labels) l->SetTextColor(app.couleurtexte);
  // The About window, when it exists (a new one takes the scheme itself).
  if (auto* apropos = fw::ExistingInstance<faproposWindow>())
    apropos->AppliquerCouleurs(app.couleurfond, app.couleurtexte);
  // The grid-line setting from the scheme goes to both result lists alike.
  f.LBcaracteres->SetGridLinesHorizontal(s.grille);
  f.LBcaracteres->SetGridLinesVertical(s.grille);
  f.ListBox1->SetGridLinesHorizontal(s.grille);
  f.ListBox1->SetGridLinesVertical(s.grille);
  for (auto* field : {f.textfield2, f.TextField3}) {
    field->SetTextColor(app.couleurtexte);
    field->SetBackColor(app.couleurfond);
  }
  // Canvas6 is shown only in the black scheme.
  f.Canvas6->SetVisible(s.noir);
  f.Canvas7->SetBackdrop(s.noir ? pointnoir2() : pointgris());
}

}  // namespace

void AppClass::Noir() {
  Appliquer(*this, {true, fw::Color(0x666666), fw::Color(0xFFFFFF), fw::Color(0xFD829E), fw::Color(0x000000), 1});
}

void AppClass::gris() {
  Appliquer(*this, {false, fw::Color(0xFFFFFF), fw::Color(0x000000), fw::Color(0xF51077), fw::Color(0xE8E8E8), 2});
}
