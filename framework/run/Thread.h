// Cooperative thread: a fiber (stackful coroutine) that runs on the GUI thread
// and is resumed from the event loop, with its own stack (a guard page below
// it) and its own C++ exception state. Yield() goes back to the event loop only
// when the thread's time slice (about 8 ms) is used up, so the code of a thread
// may touch controls directly and needs no lock.
//
// The rule for a run's code: a catch (...) in it must rethrow. A yield throws
// to unwind a run abandoned because the program quits (and a window call
// throws fw::QuitInProgress once the quit has begun); swallowing either would
// let the run go on past a point it must not reach.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace fw {

class Thread {
 public:
  Thread();
  virtual ~Thread();
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;

  int Priority = 5;   // kept from the design; a fiber has no scheduling priority
  int StackSize = 0;  // 0: the layer's default

  // Starts Event_Run on a new fiber; the first slice runs from the event loop.
  // Refused (returns false) while a run is in progress.
  bool Run();
  bool Running() const;  // a run has started and not ended

  // Called when a run ends, normally or by an exception (the exception is
  // caught at the fiber's edge and reported on the error output, since the
  // program installs no handler of its own). Not called for a run abandoned
  // because the program quits: once quitting has begun (fw::Quitting()) a
  // run is not resumed, and once the quit is carried out its stack is
  // unwound from its suspension point (its objects are destroyed, none of
  // its code after that point runs).
  std::function<void()> RunEnded;

 protected:
  // The thread's body.
  virtual void Event_Run() = 0;

 public:
  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// Gives the event loop a turn when the calling thread's slice is used up; a
// no-op on the main thread outside any fiber.
void Yield();
// True while code runs on a fiber.
bool InThread();
// Length of a slice in milliseconds (tests may shorten it).
void SetTimeSliceMs(int ms);

// Automatic busy cursor (the wait cursor shown while the event loop is kept
// busy); the counting thread turns it off for a count.
void AutomaticBusyCursor(bool on);

// Microsecond clock (monotonic).
double Microseconds();

}  // namespace fw
