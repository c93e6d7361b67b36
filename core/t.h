// The counting thread: holds the whole counting state of the application and
// counts a text into it on a cooperative thread, then runs the statistics
// step that fills the results table and the totals of both window forms.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "counting/Codes.h"
#include "framework/text/Text.h"
#include "framework/text/TextBuffer.h"
#include "framework/run/Thread.h"

// Counters cover the codes 0 to 65536 (kTableSize); a character
// above 65536 is counted apart (ttotsup) so that none is lost, and is listed
// and stored like any other.
class t : public fw::Thread {
 public:
  t();
  ~t() override;

  std::vector<std::int64_t> ttot;                // occurrences per code 0..65536
  std::map<std::int32_t, std::int64_t> ttotsup;  // occurrences per code above 65536
  std::vector<fw::String> s;                     // a character's text per code 0..65536
  std::map<std::int32_t, fw::String> ssup;       // the same above 65536
  std::int64_t nbbrut = 0;                       // raw number of characters
  std::int64_t l = 0;                            // rows of the results table
  bool result = false;                           // a result is shown
  bool dt1 = false;                              // kept from the design; nothing reads it
  std::int64_t lgtxtm = 0;                       // net number after exclusions
  fw::TextBuffer tt;                             // the text to count
  std::int64_t passes = 0;                       // statistics steps run so far

  // Occurrences of any code (0 outside 0..0x10FFFF).
  std::int64_t Occurrences(std::int32_t code) const;
  // Every counter to zero (the texts in s stay).
  void ClearCounters();

  // The statistics step: rebuilds the results table and the totals from the
  // counters; adds n to nbbrut when addRaw. The start time (a reading of
  // fw::Microseconds()) is the design's; nothing is computed from it.
  void stat_aff(double start, std::int64_t n, bool addRaw);
  // Reruns the statistics step after an option change, when a result is
  // shown: on the counting thread (a running count ends with it).
  void invponc();
  // The same rerun on the calling thread, done when it returns (one asked
  // while the thread runs follows the thread's own step instead).
  void RerunNow();
  // True while the thread reruns the statistics step alone (no count).
  bool Rerunning() const { return rerunning_; }

 protected:
  void Event_Run() override;

 private:
  // A rerun asked from the main thread while a count runs waits for the
  // count's own statistics step, so that two never fill the table at once.
  bool rerunPending_ = false;
  // The next run is a rerun of the statistics step, not a count.
  bool rerunOnly_ = false;
  bool rerunning_ = false;
};
