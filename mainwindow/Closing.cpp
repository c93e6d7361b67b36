#include "mainwindow/Closing.h"

#include "core/App.h"
#include "framework/run/Application.h"
#include "punctuation/Fponctuation.h"

namespace closing {

bool CloseRequested() {
  App().quitdemande = true;
  // The punctuation window's own protocol runs, hidden or not: it may hold
  // unsaved changes or an edit under way that the user must settle.
  FponctuationWindow& punctuation = Fponctuation();
  punctuation.Pourcancelclose();
  const bool refused = punctuation.Visible();
  // A refused close leaves no quit under way: the punctuation window's own
  // close box hides it again instead of destroying it.
  if (refused) App().quitdemande = false;
  return refused;
}

void Closed() {
  if (fw::Application* app = fw::TheApplication()) app->Quit(0);
}

}  // namespace closing
