// The cooperative thread: runs from the event loop, gives the loop a turn
// once per time slice, ends (normally or by an exception) with RunEnded, and
// keeps running under a modal loop opened while it is suspended.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Thread.h"

namespace {

class BodyThread : public fw::Thread {
 public:
  std::function<void()> body;

 protected:
  void Event_Run() override {
    if (body) body();
  }
};

bool SpinUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < timeoutMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return done();
}

// Calls Yield() for about `ms` milliseconds.
void BusyYield(double ms) {
  const double end = fw::Microseconds() + ms * 1000.0;
  while (fw::Microseconds() < end) fw::Yield();
}

// Collects the warnings the layer prints.
std::vector<std::string>* g_warnings = nullptr;
void CollectWarnings(QtMsgType type, const QMessageLogContext&, const QString& msg) {
  if (g_warnings != nullptr && type == QtWarningMsg) g_warnings->push_back(msg.toStdString());
}

class ThreadTest : public ::testing::Test {
 protected:
  void TearDown() override {
    fw::SetTimeSliceMs(8);
    fw::AutomaticBusyCursor(true);
  }
};

TEST_F(ThreadTest, RunStartsFromTheEventLoopAndEnds) {
  BodyThread t;
  int bodyRuns = 0;
  bool inThread = false;
  int ended = 0;
  bool runningAtEnd = true;
  t.body = [&] {
    ++bodyRuns;
    inThread = fw::InThread();
  };
  t.RunEnded = [&] {
    ++ended;
    runningAtEnd = t.Running();
  };
  ASSERT_TRUE(t.Run());
  EXPECT_TRUE(t.Running());
  EXPECT_EQ(bodyRuns, 0) << "the first slice belongs to the event loop";
  ASSERT_TRUE(SpinUntil([&] { return ended > 0; }));
  EXPECT_EQ(bodyRuns, 1);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(inThread);
  EXPECT_FALSE(runningAtEnd);
  EXPECT_FALSE(t.Running());
  EXPECT_FALSE(fw::InThread());

  // A finished thread runs again.
  ASSERT_TRUE(t.Run());
  ASSERT_TRUE(SpinUntil([&] { return ended == 2; }));
  EXPECT_EQ(bodyRuns, 2);
}

TEST_F(ThreadTest, RunIsRefusedWhileARunIsInProgress) {
  BodyThread t;
  bool refusedInside = false;
  bool ended = false;
  t.body = [&] {
    refusedInside = !t.Run();
    BusyYield(30);
  };
  t.RunEnded = [&] { ended = true; };
  ASSERT_TRUE(t.Run());
  EXPECT_FALSE(t.Run());  // scheduled, not started yet
  ASSERT_TRUE(SpinUntil([&] { return refusedInside; }));
  EXPECT_FALSE(t.Run());  // suspended between two slices
  ASSERT_TRUE(SpinUntil([&] { return ended; }));
  EXPECT_TRUE(refusedInside);
}

TEST_F(ThreadTest, YieldOutsideAThreadDoesNothing) {
  EXPECT_FALSE(fw::InThread());
  fw::SetTimeSliceMs(0);
  for (int i = 0; i < 100000; ++i) fw::Yield();
  EXPECT_FALSE(fw::InThread());
}

TEST_F(ThreadTest, TimersRunBetweenSlices) {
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

TEST_F(ThreadTest, SlicesLastAboutTheTimeSlice) {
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

TEST_F(ThreadTest, AnExceptionEndsTheRunAndIsReported) {
  std::vector<std::string> warnings;
  g_warnings = &warnings;
  const QtMessageHandler previous = qInstallMessageHandler(CollectWarnings);

  BodyThread t;
  bool ended = false;
  bool afterThrow = false;
  t.body = [&] {
    BusyYield(20);
    throw std::runtime_error("counter table missing");
    afterThrow = true;
  };
  t.RunEnded = [&] { ended = true; };
  ASSERT_TRUE(t.Run());
  ASSERT_TRUE(SpinUntil([&] { return ended; }));
  qInstallMessageHandler(previous);
  g_warnings = nullptr;

  EXPECT_FALSE(afterThrow);
  EXPECT_FALSE(t.Running());
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("counter table missing"), std::string::npos) << warnings[0];

  // The thread can run again afterwards.
  t.body = [] {};
  ended = false;
  ASSERT_TRUE(t.Run());
  EXPECT_TRUE(SpinUntil([&] { return ended; }));
}

TEST_F(ThreadTest, AModalLoopKeepsResumingTheThread) {
  BodyThread t;
  long steps = 0;
  bool stop = false;
  bool ended = false;
  long stepsBeforeModal = -1;
  long stepsAfterModal = -1;
  t.body = [&] {
    while (!stop) {
      ++steps;
      fw::Yield();
    }
  };
  t.RunEnded = [&] { ended = true; };
  ASSERT_TRUE(t.Run());
  // A handler of the main loop opens a modal loop, as a dialog would, while
  // the thread is suspended.
  QTimer::singleShot(20, [&] {
    EXPECT_FALSE(fw::InThread());
    stepsBeforeModal = steps;
    QEventLoop modal;
    QTimer::singleShot(150, &modal, &QEventLoop::quit);
    modal.exec();
    stepsAfterModal = steps;
    stop = true;
  });
  ASSERT_TRUE(SpinUntil([&] { return ended; }));
  EXPECT_GT(stepsAfterModal, stepsBeforeModal);
}

TEST_F(ThreadTest, AModalLoopOpenedByTheThreadIsNotLeftMidway) {
  fw::SetTimeSliceMs(0);
  BodyThread t;
  bool modalOpen = false;
  int handlerRunsInsideModal = 0;
  int switchesSeen = 0;
  bool ended = false;
  QTimer handler;
  QObject::connect(&handler, &QTimer::timeout, [&] {
    if (!modalOpen) return;
    if (!fw::InThread()) {
      ++switchesSeen;  // the main loop ran while the thread's modal loop was open
      return;
    }
    ++handlerRunsInsideModal;
    for (int i = 0; i < 10000; ++i) fw::Yield();  // as a search handler does
  });
  handler.start(1);
  t.body = [&] {
    BusyYield(10);
    QEventLoop modal;
    QTimer::singleShot(80, &modal, &QEventLoop::quit);
    modalOpen = true;
    modal.exec();
    modalOpen = false;
    BusyYield(10);
  };
  t.RunEnded = [&] { ended = true; };
  ASSERT_TRUE(t.Run());
  ASSERT_TRUE(SpinUntil([&] { return ended; }));
  EXPECT_GT(handlerRunsInsideModal, 0);
  EXPECT_EQ(switchesSeen, 0);
}

TEST_F(ThreadTest, BusyCursorWhileARunIsInProgress) {
  ASSERT_NE(qobject_cast<QGuiApplication*>(QCoreApplication::instance()), nullptr);
  BodyThread t;
  bool firstSliceDone = false;
  bool release = false;
  bool ended = false;
  t.body = [&] {
    firstSliceDone = true;
    while (!release) BusyYield(1);
  };
  t.RunEnded = [&] { ended = true; };

  ASSERT_TRUE(t.Run());
  ASSERT_TRUE(SpinUntil([&] { return firstSliceDone; }));
  QCoreApplication::processEvents();
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);

  fw::AutomaticBusyCursor(false);  // as the counting thread does for a count
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  fw::AutomaticBusyCursor(true);
  EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);

  release = true;
  ASSERT_TRUE(SpinUntil([&] { return ended; }));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ThreadTest, ABusyCursorSwitchedOffByTheThreadNeverShows) {
  BodyThread t;
  bool ended = false;
  bool cursorSeen = false;
  t.body = [&] {
    fw::AutomaticBusyCursor(false);
    BusyYield(50);
    fw::AutomaticBusyCursor(true);
  };
  t.RunEnded = [&] { ended = true; };
  QTimer probe;
  QObject::connect(&probe, &QTimer::timeout, [&] { cursorSeen |= QGuiApplication::overrideCursor() != nullptr; });
  probe.start(1);
  ASSERT_TRUE(t.Run());
  ASSERT_TRUE(SpinUntil([&] { return ended; }));
  EXPECT_FALSE(cursorSeen);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ThreadTest, DestroyingASuspendedThreadDropsItsRun) {
  auto t = std::make_unique<BodyThread>();
  bool started = false;
  bool finished = false;
  t->body = [&] {
    started = true;
    BusyYield(10000);
    finished = true;
  };
  ASSERT_TRUE(t->Run());
  ASSERT_TRUE(SpinUntil([&] { return started; }));
  t.reset();
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  EXPECT_FALSE(finished);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ThreadTest, MicrosecondsIsMonotonic) {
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
