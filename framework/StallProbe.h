// Measures how long the event loop goes without a turn: a timer that fires
// every millisecond notes the longest gap between two of its ticks. For the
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
  double LongestGapMs() const;
  long Ticks() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace fw
