// Help tags (tool tips) switched on and off as a whole.
#include <vector>

#include "core/App.h"
#include "core/MenuBar1.h"
#include "dialogs/Fimpression.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"
#include "punctuation/Fponctuation.h"
#include "texts/Module1.h"

namespace {

// A control paired with the text its tag shows while tags are on.
struct HelpTag {
  fw::Control* control;
  fw::String text;
};

// Every control that carries a help tag, with the text it shows: shown and
// hidden as a whole, so that hiding takes back every tag that showing gave.
std::vector<HelpTag> HelpTags() {
  auto& f = FPR();
  auto& n = fnano();
  auto& p = Fponctuation();
  auto& print = Fimpression();
  // The list is rebuilt on every call, so BevelButton2's text follows the fenetreponctuation check
  // mark as it stands when the tags are switched.
  return {
      {f.CBinvisibles, Module1::LHcbinvisible()},
      {n.CBinvisibles, Module1::LHcbinvisible()},
      {f.CBponctuation, Module1::LHcbponctuation()},
      {n.CBponctuation, Module1::LHcbponctuation()},
      {f.STinfos, Module1::LHstinfos()},
      {n.STinfos, Module1::LHstinfosN()},
      {f.LBcaracteres, Module1::LHLBcaracteres()},
      {f.TextField3, Module1::LHTextField3()},
      {f.textfield2, Module1::LHtextfield2()},
      {f.BBeffacer, Module1::LHeffacerrleszones()},
      {f.Canvas7, Module1::LHcanvas7()},
      {f.BevelButton1, Module1::LHfprBevelbutton1()},
      {n.BevelButton1, Module1::LHnanoBevelbutton1()},
      {f.BevelButton2, fenetreponctuation().Checked() ? Module1::LFBevelbutton2uationMasquer()
                                                      : Module1::LFBevelbutton2uationAfficher()},
      {print.StaticText2, Module1::LHstatictext2()},
      {print.PushButton1, Module1::LHpushbutton1()},
      {p.TextField2, Module1::LHtextfield2Fponct()},
      {p.TextField3, Module1::LHTextField3()},
      {p.BBPlus, Module1::LFBBplus()},
      {p.BBMoins, Module1::LFBBmoins()},
  };
}

}  // namespace

// The two menu items are checked as opposites, so the Aide menu always marks the current state.
// Then each listed control receives its text.
void AppClass::voirhelptags() {
  AideShowhelptags().SetChecked(true);
  AideHidehelptags().SetChecked(false);
  for (const HelpTag& tag : HelpTags()) tag.control->SetHelpTag(tag.text);
}

void AppClass::cacherhelptags() {
  AideHidehelptags().SetChecked(true);
  AideShowhelptags().SetChecked(false);
  // Hiding goes over the same list that showing uses and sets every tag to the empty text, so no
  // tag is left behind.
  for (const HelpTag& tag : HelpTags()) tag.control->SetHelpTag("");
}

// These menu handlers only forward to voirhelptags and cacherhelptags, which do all of the work.
bool AppClass::_aideShowhelptags_Action() {
  voirhelptags();
  return false;
}

bool AppClass::_aideHidehelptags_Action() {
  cacherhelptags();
  return false;
}
