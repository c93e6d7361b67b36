// How soon the program answers while the clipboard's text arrives from a
// slow owner: SIGTERM ends it at once, and a second start is acknowledged
// within seconds. Wall-clock checks, run alone and once more when too slow
// (tests/support/timing_retry.sh); that the program ends, and how, is checked
// in test_quit_during_intake.cpp.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "IntakeHelper.h"
#include "tests/support/WallClock.h"

namespace {

using namespace x11transfer;
using namespace intake_helper;
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

class QuitDuringIntakeWallClock : public X11Selection {};

TEST_F(QuitDuringIntakeWallClock, SigtermEndsTheProgramAtOnce) {
  Owner owner(ToolkitDisplay(), kSlowText);
  ASSERT_TRUE(owner.Ready());
  const TempDir home;
  const Helper h = Start(home, {});
  ASSERT_EQ(Line(h), "intake");
  ::kill(h.pid, SIGTERM);
  const auto sent = Clock::now();
  ASSERT_NE(WaitForEnd(h), -1) << "still running " << kEndSeconds << " s after SIGTERM";
  const double seconds = SecondsSince(sent);
  ::close(h.out);
  std::printf("ended %.2f s after SIGTERM\n", seconds);
  EXPECT_TIME_BELOW(seconds, 3.0);
}

TEST_F(QuitDuringIntakeWallClock, ASecondStartIsAcknowledgedWithinSeconds) {
  Owner owner(ToolkitDisplay(), kSlowText);
  ASSERT_TRUE(owner.Ready());
  const TempDir home;
  const Helper first = Start(home, {});
  ASSERT_EQ(Line(first), "intake");
  const std::string document = home / "results.vlk";
  TempDir::WriteFile(document, "not an archive");
  const auto started = Clock::now();
  const Helper second = Start(home, {document});
  const int status = WaitForEnd(second);
  const double seconds = SecondsSince(started);
  ::kill(first.pid, SIGTERM);
  WaitForEnd(first);
  ::close(first.out);
  ::close(second.out);
  ASSERT_NE(status, -1) << "the second start still waits after " << kEndSeconds << " s";
  std::printf("second start ended after %.2f s\n", seconds);
  EXPECT_TIME_BELOW(seconds, 5.0);
}

}  // namespace
