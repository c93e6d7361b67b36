/*
 * Sorts a run's failures through a gtest listener, by whether the message contains kTooSlow, and
 * turns RUN_ALL_TESTS' status into kTooSlowStatus only when failures occurred and all carried that
 * mark.
 */
#include "tests/support/WallClock.h"

#include <cstring>

namespace wall_clock {

namespace {

int g_timeLimits = 0;  // failures of a time limit
int g_others = 0;      // every other failure

class FailureWatch : public ::testing::EmptyTestEventListener {
 public:
  void OnTestPartResult(const ::testing::TestPartResult& result) override {
    if (!result.failed()) return;
    if (std::strstr(result.message(), kTooSlow))
      ++g_timeLimits;
    else
      ++g_others;
  }
};

}  // namespace

// gtest owns the appended listener from then on.
void WatchTimeLimits() { ::testing::UnitTest::GetInstance()->listeners().Append(new FailureWatch); }

int ExitStatus(int runStatus) {
  return runStatus != 0 && g_timeLimits > 0 && g_others == 0 ? kTooSlowStatus : runStatus;
}

}  // namespace wall_clock
