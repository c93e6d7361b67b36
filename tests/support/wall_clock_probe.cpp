// A wall-clock program whose tests fail as told, for test_timing_retry.sh:
// the exit status it ends with says whether its run failed on its time
// limits alone. Not a test of its own.
#include <gtest/gtest.h>

#include "tests/support/WallClock.h"

namespace {

TEST(ProbeWallClock, Passes) { EXPECT_TIME_BELOW(1.0, 2.0); }

TEST(ProbeWallClock, TooSlow) { EXPECT_TIME_BELOW(2.0, 1.0) << "as told"; }

TEST(ProbeWallClock, Wrong) { EXPECT_EQ(1, 2) << "as told"; }

TEST(ProbeWallClock, TooSlowAndWrong) {
  EXPECT_TIME_BELOW(2.0, 1.0);
  EXPECT_EQ(1, 2);
}

// A program the test started crashed: the test says so as it would any
// wrong result.
TEST(ProbeWallClock, ChildCrashed) { FAIL() << "the program ended before \"ready\": killed by a signal"; }

}  // namespace
