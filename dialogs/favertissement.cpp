// The replace/add sheet: asks whether new results replace or join the
// results shown, and carries out the answer.
#include "dialogs/favertissement.h"

#include "core/App.h"
#include "framework/windows/Placement.h"
#include "texts/Module1.h"

using fw::placement::LabelStyle;
using fw::placement::Put;
using fw::placement::PutLabel;

favertissementWindow& favertissement() { return fw::ImplicitInstance<favertissementWindow>(); }

namespace {

fw::PushButton* PutButton(fw::Window& w, const char* name, fw::Rect r, int tab, const fw::String& caption) {
  // All three buttons share the same text size and the "RB" placement, so they are placed as one
  // row.
  auto* b = Put<fw::PushButton>(w, name, nullptr, r, "RB", tab);
  b->SetTextSize(12);
  b->SetCaption(caption);
  return b;
}

}  // namespace

favertissementWindow::favertissementWindow() : fw::Window(fw::WindowKind::Sheet) {
  Apply({.title = Module1::Ouverturedarchive(), .width = 467, .height = 150, .closeButton = false});

  // The message takes tab 0 and the buttons tabs 3 to 5.
  StaticText1 = PutLabel(*this, "StaticText1", nullptr, {24, 26, 423, 80}, "LTB", 0,
                         Module1::LFdesresultatssontactuellement(), LabelStyle{12, true});
  PushButton1 = PutButton(*this, "PushButton1", {158, 110, 65, 20}, 3, Module1::LFAnnuler());
  PushButton1->SetCancel(true);
  pbremplacer = PutButton(*this, "pbremplacer", {235, 110, 100, 20}, 4, Module1::Remplacer());
  pbajouter = PutButton(*this, "pbajouter", {347, 110, 100, 20}, 5, Module1::LFAjouter());

  PushButton1->Action = [this] { PushButton1_Action(); };
  pbremplacer->Action = [this] { pbremplacer_Action(); };
  pbajouter->Action = [this] { pbajouter_Action(); };

  SetVisible(false);
}

void favertissementWindow::PushButton1_Action() {
  // Annuler only sets App().annuler for the code that showed the sheet and hides it; no results
  // change.
  App().annuler = true;
  SetVisible(false);
}

void favertissementWindow::pbremplacer_Action() {
  // annuler is cleared before pourremplacer runs, so the flag is already false while the results
  // are replaced; this button ends with Close(), the other two with SetVisible(false).
  App().annuler = false;
  App().pourremplacer();
  Close();
}

void favertissementWindow::pbajouter_Action() {
  // annuler is cleared before pourajouter runs, so the new results join those shown with the flag
  // already false.
  App().annuler = false;
  App().pourajouter();
  SetVisible(false);
}
