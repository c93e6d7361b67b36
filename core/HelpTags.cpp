// Help tags (tool tips) switched on and off as a whole.
#include "core/App.h"
#include "core/MenuBar1.h"
#include "dialogs/Fimpression.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"
#include "punctuation/Fponctuation.h"
#include "texts/Module1.h"

void AppClass::voirhelptags() {
  AideShowhelptags().SetChecked(true);
  AideHidehelptags().SetChecked(false);
  auto& f = FPR();
  auto& n = fnano();
  f.CBinvisibles->SetHelpTag(Module1::LHcbinvisible());
  n.CBinvisibles->SetHelpTag(Module1::LHcbinvisible());
  f.CBponctuation->SetHelpTag(Module1::LHcbponctuation());
  n.CBponctuation->SetHelpTag(Module1::LHcbponctuation());
  f.STinfos->SetHelpTag(Module1::LHstinfos());
  n.STinfos->SetHelpTag(Module1::LHstinfosN());
  f.LBcaracteres->SetHelpTag(Module1::LHLBcaracteres());
  f.TextField3->SetHelpTag(Module1::LHTextField3());
  f.textfield2->SetHelpTag(Module1::LHtextfield2());
  f.BBeffacer->SetHelpTag(Module1::LHeffacerrleszones());
  f.Canvas7->SetHelpTag(Module1::LHcanvas7());
  f.BevelButton1->SetHelpTag(Module1::LHfprBevelbutton1());
  n.BevelButton1->SetHelpTag(Module1::LHnanoBevelbutton1());
  f.BevelButton2->SetHelpTag(fenetreponctuation().Checked() ? Module1::LFBevelbutton2uationMasquer()
                                                            : Module1::LFBevelbutton2uationAfficher());
  Fimpression().StaticText2->SetHelpTag(Module1::LHstatictext2());
  Fimpression().PushButton1->SetHelpTag(Module1::LHpushbutton1());
  auto& p = Fponctuation();
  p.TextField2->SetHelpTag(Module1::LHtextfield2Fponct());
  p.TextField3->SetHelpTag(Module1::LHTextField3());
  p.BBPlus->SetHelpTag(Module1::LFBBplus());
  p.BBMoins->SetHelpTag(Module1::LFBBmoins());
}

void AppClass::cacherhelptags() {
  AideHidehelptags().SetChecked(true);
  AideShowhelptags().SetChecked(false);
  auto& f = FPR();
  auto& n = fnano();
  auto& p = Fponctuation();
  // Every help tag that voirhelptags gives, the punctuation window's included.
  fw::Control* controles[] = {f.CBinvisibles,  n.CBinvisibles, f.CBponctuation, n.CBponctuation,
                              f.STinfos,       n.STinfos,      f.LBcaracteres,  f.TextField3,
                              f.textfield2,    f.BBeffacer,    f.Canvas7,       f.BevelButton1,
                              n.BevelButton1,  f.BevelButton2, Fimpression().StaticText2,
                              Fimpression().PushButton1,       p.TextField2,    p.TextField3,
                              p.BBPlus,        p.BBMoins};
  for (auto* c : controles) c->SetHelpTag("");
}

bool AppClass::_aideShowhelptags_Action() {
  voirhelptags();
  return false;
}

bool AppClass::_aideHidehelptags_Action() {
  cacherhelptags();
  return false;
}
