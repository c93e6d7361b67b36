// Wall-clock checks of the counting thread through the real windows: the
// event loop keeps its turns during a long count and a long rerun. They
// measure time on a shared machine, so they run alone and a failing one
// runs once more (tests/support/timing_retry.sh); every other test of the
// counting thread lies in CountingThreadTest.cpp.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "CountingFixture.h"
#include "framework/run/StallProbe.h"
#include "tests/support/WallClock.h"

namespace {

using namespace counting_tests;

class CountingWallClock : public CountingFixture {};

// The loop's turns during a long task. The work done without a turn, in the
// processor time of the loop's thread, which other processes on the machine
// do not lengthen: 20 to 85 ms here, on a quiet machine and beside busy
// loops (the statistics step's own share); a rerun that never yields holds
// the loop for 370 to 740 ms. On the clock, a wait included, it stays below
// what a person notices as a frozen window. (A count of these 30 MB that
// never yields takes about 60 ms, which no bound tells from the statistics
// step: that the count gives the loop its turns is checked, without a clock,
// in CountingThreadTest.cpp.)
void ExpectTurns(const fw::StallProbe& probe) {
  std::printf("longest gap: %.1f ms of work, %.1f ms on the clock; %ld turns\n", probe.LongestBusyGapMs(),
              probe.LongestGapMs(), probe.Ticks());
  EXPECT_IN_TIME(probe.Ticks() >= 5);
  EXPECT_TIME_BELOW(probe.LongestBusyGapMs(), 150.0);
  EXPECT_TIME_BELOW(probe.LongestGapMs(), 1000.0);
}

TEST_F(CountingWallClock, LongCountKeepsTheEventLoopTurning) {
  fw::SetTimeSliceMs(2);
  const std::string text(30'000'000, 'e');
  fw::StallProbe probe;
  Drop(text);
  probe.Start();
  Wait();
  probe.Stop();
  // Measuring, counting and the statistics step all give the loop its turns.
  ExpectTurns(probe);
}

// A rerun asked by an include box fills a table of every code without
// holding the event loop: it runs on the counting thread, as the count does.
TEST_F(CountingWallClock, ARerunOfManyRowsKeepsTheEventLoopTurning) {
  Count("ab");
  auto& t1 = *FPR().t1;
  for (std::size_t code = 0; code < t1.ttot.size(); ++code) t1.ttot[code] = std::int64_t(code % 977) + 1;
  fw::SetTimeSliceMs(2);
  fw::StallProbe probe;
  probe.Start();
  FPR().CBinvisibles->SetValue(false);
  EXPECT_TRUE(t1.Running());  // the table is filled later, in slices
  Wait();
  probe.Stop();
  EXPECT_GT(t1.l, 60000);
  EXPECT_EQ(FPR().LBcaracteres->ListCount(), t1.l);
  ExpectTurns(probe);
}

}  // namespace
