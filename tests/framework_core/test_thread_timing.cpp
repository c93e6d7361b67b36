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

#include "framework/Thread.h"
#include "ThreadFixture.h"

namespace {

using namespace thread_tests;

class ThreadWallClock : public ThreadFixture {};

TEST_F(ThreadWallClock, TimersRunBetweenSlices) {
  BodyThread t;
  int ticks = 0;
  int ticksSeenByBody = 0;
  bool ended = false;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start(5);
  t.body = [&] {
    BusyYield(200);
    ticksSeenByBody = ticks;
  };
  t.RunEnded = [&] { ended = true; };
  ASSERT_TRUE(t.Run());
  ASSERT_TRUE(SpinUntil([&] { return ended; }));
  EXPECT_GE(ticksSeenByBody, 3) << "a 5 ms timer should tick during 200 ms of yields";
}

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
  ASSERT_GE(sliceLengthsMs.size(), 5u);
  for (double ms : sliceLengthsMs) EXPECT_GE(ms, 19.0);
  std::sort(sliceLengthsMs.begin(), sliceLengthsMs.end());
  EXPECT_LE(sliceLengthsMs[sliceLengthsMs.size() / 2], 40.0) << "slices run far past their length";
}

TEST_F(ThreadWallClock, MicrosecondsIsMonotonic) {
  const double a = fw::Microseconds();
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 10) {
  }
  const double b = fw::Microseconds();
  EXPECT_GE(b - a, 9000.0);
  EXPECT_LT(b - a, 1e6);
}

}  // namespace
