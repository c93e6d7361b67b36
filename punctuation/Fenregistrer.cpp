#include "punctuation/Fenregistrer.h"

#include <algorithm>

#include "core/MenuBar1.h"
#include "core/Messages.h"
#include "framework/windows/Placement.h"
#include "framework/controls/TextRoom.h"
#include "punctuation/Fponctuation.h"
#include "punctuation/ListNames.h"
#include "texts/Module1.h"

using fw::placement::Put;

namespace {

// The sheet as laid out, for a question of two lines at most.
constexpr int kHeight = 113, kQuestionHeight = 32, kButtonsTop = 73;

fw::String Question(const fw::String& name) { return Module1::LFvoulezvous() + Messages::Nomme(name) + " ?"; }

}  // namespace

FenregistrerWindow& Fenregistrer() { return fw::ImplicitInstance<FenregistrerWindow>(); }

FenregistrerWindow::FenregistrerWindow() : fw::Window(fw::WindowKind::Sheet) {
  // A sheet shows no title: the window system names it after the program.
  SetMenuBar(&MenuBar1());
  Apply({.width = 479, .height = 113, .resizeable = true, .minimizeButton = true});

  // 20 pixels from either edge; it widens with the sheet.
  Label1 = fw::placement::PutLabel(*this, "Label1", nullptr, {20, 29, 439, 32}, "LTR", 0, Module1::LFvoulezvous(),
                                   fw::placement::LabelStyle{0, true});
  Label1->SetTextColor(fw::Color(0x000000));
  PBenregistrer = Put<fw::PushButton>(*this, "PBenregistrer", nullptr, {359, 73, 100, 20}, "LT", 1);
  PBenregistrer->SetCaption(Module1::LFenregistrer());
  PBenregistrersous = Put<fw::PushButton>(*this, "PBenregistrersous", nullptr, {247, 73, 100, 20}, "LT", 2);
  PBenregistrersous->SetCaption(Module1::LFenregistrersous());
  PBnepasenregistrer = Put<fw::PushButton>(*this, "PBnepasenregistrer", nullptr, {20, 73, 100, 20}, "LT", 3);
  PBnepasenregistrer->SetCaption(Module1::LFnepasenregistrer());
  PBAnnuler = Put<fw::PushButton>(*this, "PBAnnuler", nullptr, {170, 73, 65, 20}, "LT", 4);
  PBAnnuler->SetCaption(Module1::LFAnnuler());

  PBenregistrer->Action = [this] { Repondre(4); };
  PBenregistrersous->Action = [this] { Repondre(3); };
  PBnepasenregistrer->Action = [this] { Repondre(1); };
  PBAnnuler->Action = [this] { Repondre(2); };
  Open = [this] { Event_Open(); };
}

void FenregistrerWindow::Event_Open() {
  if (Module1::lang() == "fr") {
    SetWidth(572);
    PBnepasenregistrer->SetLeft(20);
    PBnepasenregistrer->SetWidth(136);
    PBAnnuler->SetLeft(192);
    PBAnnuler->SetWidth(66);
    PBenregistrersous->SetLeft(269);
    PBenregistrersous->SetWidth(136);
    PBenregistrer->SetLeft(416);
    PBenregistrer->SetWidth(136);
  }
  const FponctuationWindow& p = Fponctuation();
  // The whole question, however long the name: wrapped, the sheet as tall
  // as it needs.
  const fw::String name = listnames::Label(p.indexlisteencours);
  fw::PushButton* const buttons[] = {PBenregistrer, PBenregistrersous, PBnepasenregistrer, PBAnnuler};
  SetHeight(kHeight);
  Label1->SetHeight(kQuestionHeight);
  for (fw::PushButton* b : buttons) b->SetTop(kButtonsTop);
  Label1->SetText(Question(name));
  if (fw::TextRoomOf(*Label1).neededWidth > Label1->Width()) Label1->SetText(Question(fw::BreakableAnywhere(name)));
  const int extra = fw::TextRoomOf(*Label1).neededHeight - kQuestionHeight;
  if (extra > 0) {
    SetHeight(kHeight + extra);
    Label1->SetHeight(kQuestionHeight + extra);
    for (fw::PushButton* b : buttons) b->SetTop(kButtonsTop + extra);
  }
  // The built-in list has no file: it can only be saved under a new name.
  if (p.indexlisteencours == 0) {
    PBenregistrer->SetEnabled(false);
    PBenregistrersous->SetDefault(true);
  } else {
    PBenregistrer->SetEnabled(true);
    PBenregistrer->SetDefault(true);
  }
}

void FenregistrerWindow::Repondre(int answer) {
  Fponctuation().retourfenregistrer = answer;
  Close();
}
