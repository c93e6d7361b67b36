// Shared by the tests of the layer's X11 selection transfer: private X
// servers started by tests/support/on_display.sh (the toolkit on one named
// with -display, $DISPLAY naming another), another program holding the
// clipboard (tests/support/selection_owner), and one transfer run to its end
// with what the event loop went through.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/transfer/X11Selection.h"
#include "tests/support/SelectionOwner.h"
#include "tests/support/TempDir.h"

namespace x11transfer {

// Starts the servers and the toolkit once per test program.
void StartServersOnce();
bool Ready();
// Why the servers could not be started (what tests/support/on_display.sh
// said: Xvfb's own output and exit status).
const std::string& StartFailure();
// Whether CTest runs the program (cmake/TessaruneTest.cmake tells its tests).
bool UnderCtest();
const std::string& ToolkitDisplay();
const std::string& OtherDisplay();

using selectionowner::Owner;

using selectionowner::Pattern;
std::string WriteFile(const TempDir& dir, const std::string& name, const std::string& bytes);

// What one transfer gave, with what the event loop went through meanwhile.
struct Fetched {
  fw::TransferOutcome outcome = fw::TransferOutcome::Cancelled;
  std::string text;
  std::uint64_t lastReceived = 0, lastExpected = 0;
  int progressCalls = 0;
  int doneCalls = 0;
  double seconds = 0;
  // Transfers still talking to an owner when the reader was done: a reader
  // that keeps the first bytes is done while the rest is drained.
  int transfersAtDone = 0;
  double longestStallMs = 0;  // on the clock
  double longestBusyMs = 0;   // in the processor time of the loop's thread
};

// Reads the clipboard with `limits`, keeping at most `keep` bytes (0: all),
// running the event loop until it is done (at most a minute).
Fetched Fetch(const fw::detail::SelectionLimits& limits = {}, std::uint64_t keep = 0);

// Reads the clipboard as the program does (fw::Clipboard().FetchText), running
// the event loop until it is done (at most 20 s).
Fetched FetchFromClipboard();

class X11Selection : public ::testing::Test {
 protected:
  // A test without its servers fails with the reason. Only a program
  // started by hand, outside CTest, skips (and says so), where a developer
  // may have no Xvfb.
  void SetUp() override {
    StartServersOnce();
    if (Ready()) return;
    if (UnderCtest()) FAIL() << "no private X server could be started: " << StartFailure();
    GTEST_SKIP() << "run by hand outside CTest, so skipped (under CTest this fails): "
                 << "no private X server could be started: " << StartFailure();
  }
};

}  // namespace x11transfer
