#include "core/t.h"

#include <utility>

#include "core/App.h"
#include "core/CountDisplay.h"
#include "counting/CountText.h"
#include "counting/Statistics.h"
#include "counting/TitleRule.h"
#include "framework/ScopedValue.h"
#include "framework/run/Thread.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"
#include "punctuation/Fponctuation.h"

namespace {

// Keeps the automatic busy cursor off for a count, and turns it back on
// however the count ends.
class BusyCursorOff {
 public:
  BusyCursorOff() { fw::AutomaticBusyCursor(false); }
  ~BusyCursorOff() { fw::AutomaticBusyCursor(true); }
  BusyCursorOff(const BusyCursorOff&) = delete;
  BusyCursorOff& operator=(const BusyCursorOff&) = delete;
};

// The progress of a count on both bars. A block of 1,024 characters takes
// about a microsecond to count while redrawing a bar takes more, so the steps
// are added up and shown at most every millisecond and when the count ends:
// at any turn of the event loop the bars are at most a millisecond of
// counting behind.
class Progress {
 public:
  void Step(std::int64_t chars) {
    pending_ += chars;
    const double now = fw::Microseconds();
    if (now - shown_ >= kEveryMicroseconds) Show(now);
  }
  void Finish() {
    if (pending_) Show(fw::Microseconds());
  }

 private:
  static constexpr double kEveryMicroseconds = 1000;
  void Show(double now) {
    for (fw::ProgressBar* bar : {FPR().ProgressBar1, fnano().ProgressBar1}) bar->SetValue(bar->Value() + pending_);
    pending_ = 0;
    shown_ = now;
  }
  std::int64_t pending_ = 0;
  double shown_ = 0;
};

}  // namespace

t::t() : ttot(kTableSize, 0), s(kTableSize) {}

t::~t() = default;

std::int64_t t::Occurrences(std::int32_t code) const {
  if (code >= 0 && code < kTableSize) return ttot[std::size_t(code)];
  const auto it = ttotsup.find(code);
  return it == ttotsup.end() ? 0 : it->second;
}

void t::ClearCounters() {
  std::fill(ttot.begin(), ttot.end(), 0);
  ttotsup.clear();
}

void t::Event_Run() {
  if (rerunOnly_) {
    // A rerun of the statistics step alone, run here so that it yields.
    rerunOnly_ = false;
    const fw::ScopedValue ends(rerunning_, true, false);
    do {
      rerunPending_ = false;
      stat_aff(fw::Microseconds(), nbbrut, false);
    } while (rerunPending_);
    return;
  }
  BusyCursorOff busy;
  const double start = fw::Microseconds();
  countdisplay::ShowStarting(FPR());
  countdisplay::ShowStarting(fnano());

  // The count works on its own copy of the text (moved, not copied), so that
  // nothing done between two blocks can pull the text from under it; tt is
  // empty from here on, as it is at the end of a count.
  fw::TextBuffer text = std::move(tt);
  tt.clear();
  // The length is read at memory speed; the count itself finds the exact
  // number, which differs only for a text with invalid sequences.
  const std::int64_t expected = QuickLength(text.View(), [] { fw::Yield(); });

  for (const fw::String& unit : TitleUnits(text.View(), [] { fw::Yield(); })) {
    FPR().SetTitle(FPR().Title() + unit);
    fnano().SetTitle(FPR().Title());
  }

  const auto showReading = [](std::int64_t length) {
    countdisplay::ShowReading(FPR(), length);
    countdisplay::ShowReading(fnano(), length);
  };
  showReading(expected);

  Progress progress;
  CountHooks hooks;
  hooks.yieldCheck = [] { fw::Yield(); };
  hooks.beforeBlock = [&progress](std::int64_t) { progress.Step(kBlockChars); };
  const std::int64_t n = CountText(text.View(), expected, {ttot, ttotsup, s, ssup}, hooks);
  if (n != expected) showReading(n);
  progress.Finish();
  // The text goes back to the system off this thread.
  fw::ReleaseApart(std::move(text));

  countdisplay::ShowComputing(FPR());
  countdisplay::ShowComputing(fnano());

  stat_aff(start, n, true);
  while (rerunPending_) {
    rerunPending_ = false;
    stat_aff(fw::Microseconds(), nbbrut, false);
  }
}

void t::stat_aff(double /*start*/, std::int64_t n, bool addRaw) {
  if (Running() && !fw::InThread()) {
    // The count in progress ends with its own statistics step; this rerun
    // follows it, with the options then in force.
    rerunPending_ = true;
    return;
  }
  auto& f = FPR();
  ++passes;
  l = 0;
  f.LBcaracteres->SetVisible(false);
  f.ListBox1->SetVisible(true);
  f.LBcaracteres->DeleteAllRows();
  f.ListBox1->SetHeadingIndex(f.LBcaracteres->HeadingIndex());
  f.Accueilinvisible();

  const std::vector<std::int32_t> punctuation =
      f.CBponctuation->Value() ? std::vector<std::int32_t>() : Fponctuation().CodesEnVigueur();
  const StatisticsInput input{ttot, ttotsup, f.CBinvisibles->Value(), f.CBponctuation->Value(), punctuation};
  StatisticsResult stats = ComputeStatistics(input, [] { fw::Yield(); });
  lgtxtm = stats.net;

  // The rows go in already in their final order; the list is only told
  // which column it is sorted by, so that its header shows it.
  auto& list = *f.LBcaracteres;
  list.Reserve(int(stats.rows.size()));
  for (std::size_t r = 0; r < stats.rows.size(); ++r) {
    list.AddRow(stats.rows[r].cells, stats.rows[r].code);  // the searches find a row by its code
    ++l;
    if ((r + 1) % 1024 == 0) fw::Yield();
  }
  if (l > 0) {
    list.SetColumnSortDirection(3, -1);
    list.SetHeadingIndex(3);
    result = true;
  }

  // The end of a count, a load or a rerun: both forms show the results.
  if (addRaw) nbbrut += n;
  const countdisplay::Totals totals{nbbrut, lgtxtm, l};
  countdisplay::ShowResults(f, totals);
  countdisplay::ShowResults(fnano(), totals);
  App().pp = false;
}

void t::RerunNow() {
  if (result) stat_aff(fw::Microseconds(), nbbrut, false);
}

void t::invponc() {
  if (!result) return;
  if (Running()) {
    rerunPending_ = true;  // follows the statistics step under way
    return;
  }
  // On the cooperative thread, so that a table of many rows keeps the
  // windows live while it is filled.
  rerunOnly_ = rerunning_ = true;
  if (!Run()) rerunOnly_ = rerunning_ = false;
}
