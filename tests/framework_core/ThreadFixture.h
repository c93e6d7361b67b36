// What the tests of the cooperative thread share: a thread running a given
// body, waits that run the event loop, and a fixture that puts the time
// slice and the busy cursor back.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <functional>

#include <gtest/gtest.h>

#include "framework/run/Thread.h"

namespace thread_tests {

class BodyThread : public fw::Thread {
 public:
  std::function<void()> body;

 protected:
  void Event_Run() override {
    if (body) body();
  }
};

// Runs the event loop until `done`: a wait for a sign, whose limit only
// keeps a broken run from holding the test up.
inline bool SpinUntil(const std::function<bool()>& done, int timeoutMs = 60'000) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < timeoutMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return done();
}

// Calls Yield() for about `ms` milliseconds.
inline void BusyYield(double ms) {
  const double end = fw::Microseconds() + ms * 1000.0;
  while (fw::Microseconds() < end) fw::Yield();
}

class ThreadFixture : public ::testing::Test {
 protected:
  void TearDown() override {
    fw::SetTimeSliceMs(8);
    fw::AutomaticBusyCursor(true);
  }
};

}  // namespace thread_tests
