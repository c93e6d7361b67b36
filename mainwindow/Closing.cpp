#include "mainwindow/Closing.h"

#include "core/App.h"
#include "framework/Application.h"
#include "punctuation/Fponctuation.h"

namespace closing {

bool CloseRequested() {
  App().quitdemande = true;
  FponctuationWindow* punctuation = fw::ExistingInstance<FponctuationWindow>();
  if (!punctuation) return false;  // never opened: nothing to put away
  if (punctuation->Visible()) punctuation->Pourcancelclose();
  if (!punctuation->Visible()) return false;
  App().quitdemande = false;  // refused: the quit request is withdrawn
  return true;
}

void Closed() {
  if (fw::Application* app = fw::TheApplication()) app->Quit(0);
}

}  // namespace closing
