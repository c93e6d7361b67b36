// Time limits of wall-clock checks (the test programs registered TIMING,
// whose test suites are named "...WallClock"). A run of such a program that
// failed on its time limits alone exits with kTooSlowStatus, and only that
// status is run again by tests/support/timing_retry.sh: a loaded host can
// stretch a measurement, but not make a wrong answer right. Any other failure
// (a wrong result, a program that crashed or could not start, a wait for a
// sign that never came) ends the run with the usual status and is final.
#pragma once

#include <gtest/gtest.h>

namespace wall_clock {

// sysexits' EX_TEMPFAIL: a failure that may pass when tried again.
inline constexpr int kTooSlowStatus = 75;
// Begins the message of every failure of a time limit.
inline constexpr const char kTooSlow[] = "[too slow] ";

// Watches the failures of the run; call before RUN_ALL_TESTS().
void WatchTimeLimits();
// RUN_ALL_TESTS()'s status, or kTooSlowStatus when every failure of the run
// was a time limit's.
int ExitStatus(int runStatus);

}  // namespace wall_clock

// Fails the test, as a time limit does, unless `measured` < `limit` (both in
// the unit the names give). Anything else the test expects is checked with
// the usual EXPECT_ macros: its failure is final.
#define EXPECT_TIME_BELOW(measured, limit)                                                                  \
  if (const auto wall_clock_measured = (measured), wall_clock_limit = (limit);                              \
      wall_clock_measured < wall_clock_limit) {                                                             \
  } else                                                                                                    \
    ADD_FAILURE() << ::wall_clock::kTooSlow << #measured << " is " << wall_clock_measured << ", its limit " \
                  << wall_clock_limit << ": "

// Fails the test, as a time limit does, unless `condition` holds: for what
// the time the host gives decides (how many turns a timer had in a task).
#define EXPECT_IN_TIME(condition) \
  if (condition) {                \
  } else                          \
    ADD_FAILURE() << ::wall_clock::kTooSlow << #condition << " is false: "
