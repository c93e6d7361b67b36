// How long the event loop waits while another program's text arrives over
// the layer's X11 transfer: never on the owner, whether it sends slowly or
// not at all (a wall-clock measurement, in a program of its own).
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <string>

#include "framework/transfer/Clipboard.h"
#include "framework/run/StallProbe.h"
#include "framework/transfer/X11Selection.h"
#include "tests/framework_core/X11Transfer.h"
#include "tests/support/WallClock.h"

namespace {

using namespace x11transfer;

// A wait of the event loop on the owner lasts what the owner takes: the
// slow owner's whole text (1.5 s), the quiet limit for one that never
// answers (5 s). The bound lies far below those and far above what a loaded
// machine adds.
constexpr double kStallMs = 1000;
// The work done without a turn of the loop, in the processor time of its
// thread: a copy of more than one read (kPieceBytes) at a time shows;
// other processes on the machine do not lengthen it.
constexpr double kBusyMs = 100;

// The figures each measurement gave, in the test's output and its XML
// record, and their bounds.
void ExpectNoStall(double longestStallMs, double longestBusyMs, const char* what) {
  std::printf("longest event-loop stall: %.1f ms, of which work: %.1f ms\n", longestStallMs, longestBusyMs);
  ::testing::Test::RecordProperty("longest_stall_ms", std::to_string(longestStallMs));
  ::testing::Test::RecordProperty("longest_busy_ms", std::to_string(longestBusyMs));
  EXPECT_TIME_BELOW(longestStallMs, kStallMs) << what;
  EXPECT_TIME_BELOW(longestBusyMs, kBusyMs) << what;
}
using fw::TransferOutcome;

// The same fixture, under the name that marks a wall-clock check.
class X11SelectionWallClock : public X11Selection {};

// One byte every 5 ms, each in a piece of its own: taken in the end.
TEST_F(X11SelectionWallClock, ASlowOwnerNeverStallsTheEventLoop) {
  Owner owner(ToolkitDisplay(), {"--size", "300", "--chunk", "1", "--delay-ms", "5"});
  ASSERT_TRUE(owner.Ready());
  const Fetched f = Fetch();
  EXPECT_EQ(f.outcome, TransferOutcome::Taken);
  EXPECT_EQ(f.text, Pattern(300));
  ExpectNoStall(f.longestStallMs, f.longestBusyMs, "the event loop waited on the owner");
}

// A large text in pieces of 4 MiB, each read whole: a turn of the event
// loop copies at most one read (kPieceBytes).
TEST_F(X11SelectionWallClock, ALargeTextNeverStallsTheEventLoop) {
  const std::size_t size = std::size_t(64) << 20;
  Owner owner(ToolkitDisplay(), {"--size", std::to_string(size), "--chunk", std::to_string(4u << 20)});
  ASSERT_TRUE(owner.Ready());
  const Fetched f = Fetch();
  EXPECT_EQ(f.outcome, TransferOutcome::Taken);
  EXPECT_EQ(f.text.size(), size);
  std::printf("64 MiB taken in %.2f s\n", f.seconds);
  ExpectNoStall(f.longestStallMs, f.longestBusyMs, "the event loop waited on the transfer");
}

// The real limit: an owner that never answers is given up after 5 s, and the
// event loop runs meanwhile.
TEST_F(X11SelectionWallClock, AnOwnerThatNeverAnswersHasStoppedAfterFiveSeconds) {
  Owner owner(ToolkitDisplay(), {"--size", "100", "--silent"});
  ASSERT_TRUE(owner.Ready());
  const Fetched f = Fetch();
  EXPECT_EQ(f.outcome, TransferOutcome::NoAnswer);
  EXPECT_GE(f.seconds, 4.9);
  EXPECT_TIME_BELOW(f.seconds, 7.0);
  ExpectNoStall(f.longestStallMs, f.longestBusyMs, "the event loop waited on the owner");
}

// The clipboard of the layer: the toolkit's transfer would wait for the
// owner inside the event loop.
TEST_F(X11SelectionWallClock, TheClipboardNeverStallsTheEventLoop) {
  Owner owner(ToolkitDisplay(), {"--size", "300", "--chunk", "1", "--delay-ms", "5"});
  ASSERT_TRUE(owner.Ready());
  const Fetched got = FetchFromClipboard();
  EXPECT_EQ(got.doneCalls, 1);
  EXPECT_EQ(got.text, Pattern(300));
  ExpectNoStall(got.longestStallMs, got.longestBusyMs, "the event loop waited on the owner");
}

}  // namespace
