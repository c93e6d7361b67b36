// Wall-clock checks of the counting thread through the real windows: the
// event loop keeps its turns during a long count and a long rerun. They
// measure time on a shared machine, so they run alone and a failing one
// runs once more (tests/support/timing_retry.sh); every other test of the
// counting thread lies in CountingThreadTest.cpp.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "CountingFixture.h"
#include "framework/StallProbe.h"

namespace {

using namespace counting_tests;

class CountingWallClock : public CountingFixture {};

TEST_F(CountingWallClock, LongCountKeepsTheEventLoopTurning) {
  fw::SetTimeSliceMs(2);
  const std::string text(30'000'000, 'e');
  fw::StallProbe probe;
  Drop(text);
  probe.Start();
  Wait();
  probe.Stop();
  // Measuring, counting and the statistics step all give the loop its turns.
  EXPECT_GE(probe.Ticks(), 5);
  EXPECT_LT(probe.LongestGapMs(), 50.0);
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
  EXPECT_GE(probe.Ticks(), 5);
  EXPECT_LT(probe.LongestGapMs(), 50.0);
}

}  // namespace
