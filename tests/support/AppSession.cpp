#include "tests/support/AppSession.h"

#include "core/App.h"
#include "core/Startup.h"
#include "core/t.h"
#include "framework/Application.h"
#include "mainwindow/FPR.h"

namespace testsupport {

void StartApplicationOnce() {
  static bool started = false;
  if (started) return;
  started = true;
  Startup();
  App().Event_Open();
}

bool WaitUntilNoCount() {
  return fw::ProcessEventsUntil([] { return !FPR().t1->Running(); }, 60000);
}

}  // namespace testsupport
