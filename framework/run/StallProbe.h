// Measures how long the event loop goes without a turn: a timer that fires
// every millisecond notes the longest gap between two of its ticks, in time
// on the clock and in the processor time the loop's own thread used. For the
// benchmark and tests that check the windows stay live during long work.
#pragma once

#include <memory>

namespace fw {

class StallProbe {
 public:
  StallProbe();
  ~StallProbe();
  StallProbe(const StallProbe&) = delete;
  StallProbe& operator=(const StallProbe&) = delete;

  void Start();  // forgets earlier ticks
  void Stop();
  // The longest gap on the clock: any wait of the loop shows (a wait on
  // another program as much as work), and so does time the system gave to
  // other processes.
  double LongestGapMs() const;
  // The longest gap in the processor time of the loop's thread: the work the
  // program did without giving the loop a turn, which other processes on the
  // machine do not lengthen.
  double LongestBusyGapMs() const;
  long Ticks() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace fw
