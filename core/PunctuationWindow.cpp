// Showing and hiding the punctuation window beside the main window form.
#include <algorithm>

#include "core/App.h"
#include "core/MenuBar1.h"
#include "framework/windows/Placement.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"
#include "punctuation/Fponctuation.h"
#include "texts/Module1.h"

// Makes the separator and the four list items (save, save as, delete, print) visible each time the
// window opens.
void AppClass::aspectmenuponctuation() {
  for (auto* item :
       {&separatorc(), &enregistrerlaliste(), &enregistrerlalistesous(), &supprimerlaliste(), &imprimerlaliste()})
    item->SetVisible(true);
}

void AppClass::OuvrirFponctuation() {
  fenetreponctuation().SetChecked(true);
  aspectmenuponctuation();
  auto& p = Fponctuation();
  if (FenetreStandard().Checked()) {
    // Puts the window's bottom 55 above the bottom of the standard form, but never higher than 60.
    // For example, an FPR top of 100, an FPR height of 400 and a window height of 300 give a top
    // of 145.
    p.SetTop(std::max(FPR().Top() + FPR().Height() - p.Height() - 55, 60));
    p.SetLeft(FPR().Left() + 300);
  } else {
    // The nano form uses a fixed offset of 350 instead of the window's own height.
    p.SetTop(std::max(fnano().Top() + fnano().Height() - 350, 60));
    p.SetLeft(fnano().Left() + 190);
  }
  fw::placement::KeepOnScreen(p);
  p.SetVisible(true);
  if (fenetrecouleurgris().Checked()) gris();
  if (fenetrecouleurnoir().Checked()) Noir();
  p.RechargerALaffichage();
  // While the window is open the button's help tag offers to hide it. fermerfponctuation puts back
  // the wording that offers to show it.
  if (AideShowhelptags().Checked()) FPR().BevelButton2->SetHelpTag(Module1::LFBevelbutton2uationMasquer());
}

void AppClass::fermerfponctuation() {
  fenetreponctuation().SetChecked(false);
  if (AideShowhelptags().Checked()) FPR().BevelButton2->SetHelpTag(Module1::LFBevelbutton2uationAfficher());
  Fponctuation().SetVisible(false);
  // Releases the toggle button so that it matches the closed window.
  FPR().BevelButton2->SetValue(false);
}

bool AppClass::_fenetreponctuation_Action() {
  if (!fenetreponctuation().Checked())
    OuvrirFponctuation();
  else
    Fponctuation().Pourcancelclose();
  return false;
}
