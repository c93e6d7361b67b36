// Wall-clock checks of the cooperative thread: how long its slices last and
// whether timers tick between them. They measure time on a shared machine,
// so they run alone and a failing one runs once more
// (tests/support/timing_retry.sh); every other test of the thread lies in
// test_thread.cpp and fails the first time it fails.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "framework/run/Thread.h"
#include "ThreadFixture.h"
#include "tests/support/WallClock.h"

namespace {

using namespace thread_tests;

class ThreadWallClock : public ThreadFixture {};

TEST_F(ThreadWallClock, SlicesLastAboutTheTimeSlice) {
  fw::SetTimeSliceMs(20);
  BodyThread t;
  long loopTurns = 0;  // counted by the event loop between two slices
  QTimer turns;
  QObject::connect(&turns, &QTimer::timeout, [&] { ++loopTurns; });
  turns.start(0);
  std::vector<double> sliceLengthsMs;
  bool ended = false;
  t.body = [&] {
    double sliceStart = fw::Microseconds();
    double last = sliceStart;
    long seenTurns = loopTurns;
    const double end = sliceStart + 300'000;
    while (last < end) {
      fw::Yield();
      const double now = fw::Microseconds();
      if (loopTurns != seenTurns) {  // the event loop ran: a new slice began
        sliceLengthsMs.push_back((last - sliceStart) / 1000.0);
        seenTurns = loopTurns;
        sliceStart = now;
      }
      last = now;
    }
  };
  t.RunEnded = [&] { ended = true; };
  ASSERT_TRUE(t.Run());
  ASSERT_TRUE(SpinUntil([&] { return ended; }));
  // Fewer slices than that: the host gave the run little of its 300 ms.
  EXPECT_IN_TIME(sliceLengthsMs.size() >= 5u);
  if (sliceLengthsMs.size() < 5u) return;
  for (double ms : sliceLengthsMs) EXPECT_GE(ms, 19.0);
  std::sort(sliceLengthsMs.begin(), sliceLengthsMs.end());
  // A slice ends at the first yield past its length: on a loaded machine the
  // yield can come late, never the 300 ms of a body that does not yield.
  EXPECT_TIME_BELOW(sliceLengthsMs[sliceLengthsMs.size() / 2], 100.0) << "slices run far past their length";
}

TEST_F(ThreadWallClock, MicrosecondsIsMonotonic) {
  const double a = fw::Microseconds();
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 10) {
  }
  const double b = fw::Microseconds();
  EXPECT_GE(b - a, 9000.0);
  EXPECT_TIME_BELOW(b - a, 1e6);
}

}  // namespace
