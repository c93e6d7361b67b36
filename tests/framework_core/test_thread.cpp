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
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/run/Application.h"
#include "framework/Testing.h"
#include "framework/run/Thread.h"
#include "ThreadFixture.h"

namespace {

// Collects the warnings the layer prints.
std::vector<std::string>* g_warnings = nullptr;
void CollectWarnings(QtMsgType type, const QMessageLogContext&, const QString& msg) {
  if (g_warnings != nullptr && type == QtWarningMsg) g_warnings->push_back(msg.toStdString());
}

using namespace thread_tests;
using ThreadTest = ThreadFixture;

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
  bool release = false;
  bool ended = false;
  t.body = [&] {
    refusedInside = !t.Run();
    while (!release) fw::Yield();
  };
  t.RunEnded = [&] { ended = true; };
  ASSERT_TRUE(t.Run());
  EXPECT_FALSE(t.Run());  // scheduled, not started yet
  ASSERT_TRUE(SpinUntil([&] { return refusedInside; }));
  EXPECT_FALSE(t.Run());  // suspended between two slices
  release = true;
  ASSERT_TRUE(SpinUntil([&] { return ended; }));
  EXPECT_TRUE(refusedInside);
}

// A timer of the event loop ticks while a run yields: the run goes on only
// once it has seen the timer tick.
TEST_F(ThreadTest, TimersRunBetweenSlices) {
  BodyThread t;
  int ticks = 0;
  int ticksSeenByBody = 0;
  bool ended = false;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start(5);
  t.body = [&] {
    while (ticks < 3) fw::Yield();
    ticksSeenByBody = ticks;
  };
  t.RunEnded = [&] { ended = true; };
  ASSERT_TRUE(t.Run());
  ASSERT_TRUE(SpinUntil([&] { return ended; })) << "the timer never ticked while the run yielded";
  EXPECT_GE(ticksSeenByBody, 3);
}

TEST_F(ThreadTest, YieldOutsideAThreadDoesNothing) {
  EXPECT_FALSE(fw::InThread());
  fw::SetTimeSliceMs(0);
  for (int i = 0; i < 100000; ++i) fw::Yield();
  EXPECT_FALSE(fw::InThread());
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
  ASSERT_TRUE(SpinUntil([&] { return steps > 0; }));
  // The main loop opens a modal loop, as a dialog would, while the thread is
  // suspended; it is closed once the thread has gone on inside it (or, with
  // the thread held, after a wait no run needs).
  EXPECT_FALSE(fw::InThread());
  stepsBeforeModal = steps;
  {
    QEventLoop modal;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (steps > stepsBeforeModal + 3) modal.quit();
    });
    watch.start(1);
    QTimer::singleShot(30'000, &modal, &QEventLoop::quit);
    modal.exec();
  }
  stepsAfterModal = steps;
  stop = true;
  ASSERT_TRUE(SpinUntil([&] { return ended; }));
  EXPECT_GT(stepsAfterModal, stepsBeforeModal);
}

TEST_F(ThreadTest, AModalLoopOpenedByTheThreadIsNotLeftMidway) {
  fw::SetTimeSliceMs(0);
  BodyThread t;
  bool modalOpen = false;
  QEventLoop* modal = nullptr;  // the thread's modal loop, while open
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
    // Closed once its handler has run in it a few times.
    if (handlerRunsInsideModal == 3 && modal) modal->quit();
  });
  handler.start(1);
  t.body = [&] {
    BusyYield(10);
    QEventLoop loop;
    modal = &loop;
    QTimer::singleShot(30'000, &loop, &QEventLoop::quit);  // the handler never ran: no run needs this long
    modalOpen = true;
    loop.exec();
    modalOpen = false;
    modal = nullptr;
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
  int looks = 0;  // by the event loop, between the run's slices
  t.body = [&] {
    fw::AutomaticBusyCursor(false);
    while (looks < 5) fw::Yield();
    fw::AutomaticBusyCursor(true);
  };
  t.RunEnded = [&] { ended = true; };
  QTimer probe;
  QObject::connect(&probe, &QTimer::timeout, [&] {
    if (!t.Running()) return;
    ++looks;
    cursorSeen |= QGuiApplication::overrideCursor() != nullptr;
  });
  probe.start(1);
  ASSERT_TRUE(t.Run());
  ASSERT_TRUE(SpinUntil([&] { return ended; }));
  EXPECT_GE(looks, 5);
  EXPECT_FALSE(cursorSeen);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ThreadTest, DestroyingASuspendedThreadDropsItsRun) {
  auto t = std::make_unique<BodyThread>();
  bool started = false;
  bool finished = false;
  const bool release = false;  // never: the run is held until destroyed
  t->body = [&] {
    started = true;
    while (!release) fw::Yield();
    finished = true;
  };
  ASSERT_TRUE(t->Run());
  ASSERT_TRUE(SpinUntil([&] { return started; }));
  t.reset();
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  EXPECT_FALSE(finished);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The message of an exception held in an exception_ptr ("" for none).
std::string What(const std::exception_ptr& p) {
  if (!p) return "";
  try {
    std::rethrow_exception(p);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "?";
  }
}

// A run suspended inside a catch block, resumed from within a catch block of
// the main thread entered meanwhile: each side keeps finding its own
// exception, and a rethrow throws the run's.
TEST_F(ThreadTest, ARunSuspendedInACatchBlockFindsItsExceptionAgain) {
  fw::SetTimeSliceMs(0);
  BodyThread t;
  bool inCatch = false;
  bool release = false;
  bool ended = false;
  std::string seenAfterYield;
  std::string rethrown;
  t.body = [&] {
    try {
      try {
        throw std::runtime_error("run");
      } catch (...) {
        inCatch = true;
        while (!release) fw::Yield();
        seenAfterYield = What(std::current_exception());
        throw;
      }
    } catch (const std::exception& e) {
      rethrown = e.what();
    }
  };
  t.RunEnded = [&] { ended = true; };
  ASSERT_TRUE(t.Run());
  ASSERT_TRUE(SpinUntil([&] { return inCatch; }));
  std::string mainBefore;
  std::string mainAfter;
  try {
    throw std::logic_error("main");
  } catch (...) {
    mainBefore = What(std::current_exception());
    release = true;
    ASSERT_TRUE(SpinUntil([&] { return ended; }));  // the run's slices run from in here
    mainAfter = What(std::current_exception());
  }
  EXPECT_EQ(seenAfterYield, "run");
  EXPECT_EQ(rethrown, "run");
  EXPECT_EQ(mainBefore, "main");
  EXPECT_EQ(mainAfter, "main");
  EXPECT_EQ(std::current_exception(), nullptr);
}

// A run suspended while its stack unwinds (a destructor that yields) does not
// make the main thread believe an exception is in flight.
TEST_F(ThreadTest, AnExceptionInFlightOnARunStaysWithTheRun) {
  fw::SetTimeSliceMs(0);
  struct YieldsWhenDestroyed {
    int* uncaughtInside;
    bool* destroying;
    const bool* release;
    ~YieldsWhenDestroyed() {
      *destroying = true;
      while (!*release) fw::Yield();
      *uncaughtInside = std::uncaught_exceptions();
    }
  };
  BodyThread t;
  bool destroying = false;
  bool release = false;
  bool ended = false;
  int uncaughtInside = -1;
  t.body = [&] {
    try {
      YieldsWhenDestroyed guard{&uncaughtInside, &destroying, &release};
      throw std::runtime_error("unwinding");
    } catch (const std::exception&) {
    }
  };
  t.RunEnded = [&] { ended = true; };
  ASSERT_TRUE(t.Run());
  // The run is suspended in the middle of its unwinding.
  ASSERT_TRUE(SpinUntil([&] { return destroying; }));
  QCoreApplication::processEvents();
  const int uncaughtSeenByMain = std::uncaught_exceptions();
  release = true;
  ASSERT_TRUE(SpinUntil([&] { return ended; }));
  EXPECT_EQ(uncaughtSeenByMain, 0);
  EXPECT_EQ(uncaughtInside, 1);
}

// The page below a run's stack cannot be touched, so that an overflow faults
// instead of writing over other memory.
TEST_F(ThreadTest, AGuardPageLiesBelowTheStack) {
  BodyThread t;
  bool ended = false;
  std::string below;  // permissions of the mapping right under the stack's
  bool stackFound = false;
  t.body = [&] {
    int local = 0;
    const auto here = reinterpret_cast<std::uintptr_t>(&local);
    FILE* maps = std::fopen("/proc/self/maps", "r");
    if (!maps) return;
    char line[512];
    std::uintptr_t stackStart = 0;
    std::vector<std::pair<std::uintptr_t, std::string>> ends;  // end address, permissions
    while (std::fgets(line, sizeof line, maps)) {
      unsigned long start = 0, end = 0;
      char perms[8] = {};
      if (std::sscanf(line, "%lx-%lx %7s", &start, &end, perms) != 3) continue;
      if (here >= start && here < end) {
        stackStart = start;
        stackFound = true;
      }
      ends.emplace_back(end, perms);
    }
    std::fclose(maps);
    for (const auto& [end, perms] : ends)
      if (stackFound && end == stackStart) below = perms;
  };
  t.RunEnded = [&] { ended = true; };
  ASSERT_TRUE(t.Run());
  ASSERT_TRUE(SpinUntil([&] { return ended; }));
  ASSERT_TRUE(stackFound);
  EXPECT_EQ(below.substr(0, 3), "---");
}

// Once the program has begun to quit no run is resumed. A cancelled quit lets
// the run go on; a quit carried out unwinds it (its objects are destroyed,
// nothing after its suspension runs) and the busy cursor is as before.
TEST_F(ThreadTest, QuittingHoldsTheRunsThenUnwindsThem) {
  struct Case {
    const char* name;
    bool windowRefuses;
  } cases[] = {{"quit cancelled", true}, {"quit carried out", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fw::testing::Reset();
    // Switches the automatic busy cursor off for the run, as the count does.
    struct CursorOff {
      bool* destroyed;
      explicit CursorOff(bool* d) : destroyed(d) { fw::AutomaticBusyCursor(false); }
      ~CursorOff() {
        fw::AutomaticBusyCursor(true);
        *destroyed = true;
      }
    };
    fw::Application app;
    QWidget refusing;
    if (c.windowRefuses) refusing.show();
    refusing.setAttribute(Qt::WA_QuitOnClose, false);
    struct RefuseClose : QObject {
      bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::Close) return false;
        e->ignore();
        return true;
      }
    } refuse;
    refusing.installEventFilter(&refuse);

    BodyThread t;
    long steps = 0;
    bool destroyed = false;
    bool ended = false;
    bool stop = false;
    t.body = [&] {
      CursorOff cursorOff(&destroyed);
      while (!stop) {
        ++steps;
        fw::Yield();
      }
    };
    t.RunEnded = [&] { ended = true; };
    ASSERT_TRUE(t.Run());
    ASSERT_TRUE(SpinUntil([&] { return steps > 0; }));
    app.Quit(0);
    const long stepsAtQuit = steps;
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(fw::Quitting(), !c.windowRefuses);
    if (c.windowRefuses) {
      EXPECT_TRUE(SpinUntil([&] { return steps > stepsAtQuit; })) << "the run goes on";
      stop = true;
      EXPECT_TRUE(SpinUntil([&] { return ended; }));
    } else {
      EXPECT_EQ(steps, stepsAtQuit) << "resumed after the quit began";
      EXPECT_TRUE(destroyed) << "the run's stack was not unwound";
      EXPECT_FALSE(t.Running());
      EXPECT_FALSE(ended);
    }
    EXPECT_TRUE(fw::testing::AutomaticBusyCursorOn());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    fw::AutomaticBusyCursor(true);
  }
}

}  // namespace
