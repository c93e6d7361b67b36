// main() of the wall-clock programs that need no toolkit: a run that failed
// on its time limits alone says so by its exit status (WallClock.h).
#include <gtest/gtest.h>

#include "tests/support/WallClock.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  wall_clock::WatchTimeLimits();
  return wall_clock::ExitStatus(RUN_ALL_TESTS());
}
