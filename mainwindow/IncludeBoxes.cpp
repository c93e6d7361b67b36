/*
 * A refused click is undone by GiveBack, which sets g_restoring only while it flips the box back,
 * so the Action raised by that flip returns at once.
 */
#include "mainwindow/IncludeBoxes.h"

#include "core/App.h"
#include "framework/ScopedValue.h"
#include "mainwindow/FPR.h"

namespace includeboxes {

namespace {

bool g_restoring = false;

// Gives the box back the value it had before the click.
void GiveBack(fw::CheckBox& box) {
  const fw::ScopedValue restoring(g_restoring, true);
  box.SetValue(!box.Value());
}

bool CountRunning(bool progressShown) { return progressShown || (!App().PeutRecevoir() && !FPR().t1->Rerunning()); }

}  // namespace

void StandardBoxChanged(fw::CheckBox& box, fw::CheckBox& nanoBox, bool progressShown) {
  if (g_restoring) return;
  if (CountRunning(progressShown)) {
    GiveBack(box);
    return;
  }
  // The nano box is written only when it differs; the statistics are then recomputed through t1.
  if (nanoBox.Value() != box.Value()) nanoBox.SetValue(box.Value());
  FPR().t1->invponc();
}

void NanoBoxChanged(fw::CheckBox& box, fw::CheckBox& standardBox, bool progressShown) {
  if (g_restoring) return;
  if (CountRunning(progressShown)) {
    GiveBack(box);
    return;
  }
  standardBox.SetValue(box.Value());
}

}  // namespace includeboxes
