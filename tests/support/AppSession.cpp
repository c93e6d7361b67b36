/*
 * Starts the shared application at most once per process and drives its count from the event loop:
 * a long text dropped on the standard form starts a count, and events are processed until a count
 * runs or none does.
 */
#include "tests/support/AppSession.h"

#include <string>

#include "core/App.h"
#include "core/Startup.h"
#include "core/t.h"
#include "framework/run/Application.h"
#include "framework/transfer/DragItem.h"
#include "mainwindow/FPR.h"

namespace testsupport {

void StartApplicationOnce() {
  // Set before Startup runs, so any later call, from a repeated or shuffled test, returns at once.
  static bool started = false;
  if (started) return;
  started = true;
  Startup();
  App().Event_Open();
}

bool WaitUntilNoCount() {
  return fw::ProcessEventsUntil([] { return !FPR().t1->Running(); }, 60000);
}

bool StartLongCount(char letter) {
  fw::DragItem item;
  item.TextAvailable = true;
  item.Text = std::string(std::size_t(kLongDropLength), letter);
  // True only when the form accepted the drop and a count then began; the && skips the wait when
  // Drop refuses.
  return FPR().Canvas5->Drop(item) && fw::ProcessEventsUntil([] { return FPR().t1->Running(); });
}

}  // namespace testsupport
