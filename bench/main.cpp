// tessarune_bench [megabytes]  (default 100)
//
// Measures the count on its own (French-like and mixed-script texts), the
// statistics step with every code of the table present, and the whole path
// of a dropped text through the real counting thread and windows on the
// offscreen platform: time until the table is shown, the longest time the
// event loop went without a turn, and peak memory.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/TextGenerators.h"
#include "core/App.h"
#include "core/Startup.h"
#include "counting/CountText.h"
#include "counting/Statistics.h"
#include "framework/Utf8.h"
#include "core/t.h"
#include "framework/Application.h"
#include "framework/DragItem.h"
#include "framework/StallProbe.h"
#include "framework/Testing.h"
#include "mainwindow/FPR.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// A line of /proc/self/status, in kB.
long StatusKb(const char* key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  const std::string k = std::string(key) + ":";
  while (std::getline(in, line))
    if (line.rfind(k, 0) == 0) return std::strtol(line.c_str() + k.size(), nullptr, 10);
  return -1;
}

// Starts a new peak-memory measure (VmHWM back to the current size).
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

struct CountFigures {
  double lengthMBs = 0, countMBs = 0;
  std::int64_t chars = 0;
};

CountFigures MeasureCount(const std::string& text, int runs) {
  CountFigures f;
  const double mb = double(text.size()) / 1e6;
  double bestLen = 1e9, bestCount = 1e9;
  for (int r = 0; r < runs; ++r) {
    auto a = Clock::now();
    f.chars = counting::CharacterCount(text);
    auto b = Clock::now();
    std::vector<std::int64_t> ttot(counting::kTableSize, 0);
    std::map<std::int32_t, std::int64_t> sup;
    std::vector<fw::String> s(counting::kTableSize);
    std::map<std::int32_t, fw::String> ssup;
    std::int64_t steps = 0;
    counting::CountHooks hooks;
    hooks.yieldCheck = [] {};
    hooks.beforeBlock = [&steps](std::int64_t) { ++steps; };
    auto c = Clock::now();
    counting::CountText(text, f.chars, {ttot, sup, s, ssup}, hooks);
    auto d = Clock::now();
    bestLen = std::min(bestLen, Seconds(a, b));
    bestCount = std::min(bestCount, Seconds(c, d));
    std::int64_t total = 0;
    for (auto v : ttot) total += v;
    for (auto& [code, v] : sup) total += v;
    if (total != f.chars || steps != f.chars / counting::kBlockChars) {
      std::fprintf(stderr, "count check failed: %lld of %lld\n", (long long)total, (long long)f.chars);
      std::exit(1);
    }
  }
  f.lengthMBs = mb / bestLen;
  f.countMBs = mb / bestCount;
  return f;
}

std::vector<std::int64_t> FullTable() {
  std::vector<std::int64_t> ttot(counting::kTableSize);
  for (std::size_t code = 0; code < ttot.size(); ++code) ttot[code] = std::int64_t((code * 7919) % 100003) + 1;
  return ttot;
}

double MeasureStatistics(int runs, std::size_t& rows) {
  const auto ttot = FullTable();
  const std::map<std::int32_t, std::int64_t> sup;
  const std::vector<std::int32_t> punctuation;
  double best = 1e9;
  for (int r = 0; r < runs; ++r) {
    auto a = Clock::now();
    const auto result = counting::ComputeStatistics({ttot, sup, true, true, punctuation});
    auto b = Clock::now();
    best = std::min(best, Seconds(a, b));
    rows = result.rows.size();
  }
  return best * 1000;
}

struct PathFigures {
  double seconds = 0, dropSeconds = 0, longestStallMs = 0, stallAfterDropMs = 0;
  long peakKb = 0, ticks = 0;
  std::int64_t rows = 0;
};

// Drops the text on the standard form and waits for the table.
PathFigures MeasureWholePath(std::string text) {
  PathFigures f;
  App().Effacerlesresultats();
  fw::ProcessEventsUntil([] { return false; }, 50);  // let the windows settle
  ResetPeak();
  fw::StallProbe probe, afterDrop;
  fw::DragItem item;
  item.TextAvailable = true;
  item.Text = std::move(text);
  probe.Start();
  auto a = Clock::now();
  FPR().Canvas5->Drop(std::move(item));  // handed over, as a real drop hands its text
  auto dropped = Clock::now();
  afterDrop.Start();
  fw::ProcessEventsUntil([] { return !FPR().t1->Running() && FPR().LBcaracteres->Visible(); }, 600000);
  auto b = Clock::now();
  probe.Stop();
  afterDrop.Stop();
  f.seconds = Seconds(a, b);
  f.dropSeconds = Seconds(a, dropped);
  f.longestStallMs = probe.LongestGapMs();
  f.stallAfterDropMs = afterDrop.LongestGapMs();
  f.ticks = probe.Ticks();
  f.peakKb = StatusKb("VmHWM");
  f.rows = FPR().t1->l;
  return f;
}

// The statistics step through the real table, on the main thread (as after a
// change of an include box), with every code present.
double MeasureTableFill(std::int64_t& rows) {
  auto& t1 = *FPR().t1;
  t1.ttot = FullTable();
  t1.ttotsup.clear();
  t1.nbbrut = 0;
  for (auto v : t1.ttot) t1.nbbrut += v;
  t1.result = true;
  auto a = Clock::now();
  t1.stat_aff(0, t1.nbbrut, false);
  auto b = Clock::now();
  rows = t1.l;
  App().Effacerlesresultats();
  return Seconds(a, b) * 1000;
}

}  // namespace

int main(int argc, char** argv) {
  const double megabytes = argc > 1 ? std::atof(argv[1]) : 100.0;
  const auto bytes = std::size_t(megabytes * 1e6);
  std::printf("Tessarune benchmark, texts of %.0f MB\n\n", megabytes);

  std::string french = bench::FrenchLikeText(bytes);
  {
    const CountFigures f = MeasureCount(french, 3);
    std::printf("count, French-like text (%lld characters):\n", (long long)f.chars);
    std::printf("  length   %8.0f MB/s\n  count    %8.0f MB/s   (target >= 1500)\n", f.lengthMBs, f.countMBs);
  }
  {
    const std::string mixed = bench::MixedScriptText(bytes);
    const CountFigures f = MeasureCount(mixed, 3);
    std::printf("count, mixed-script text (%lld characters):\n", (long long)f.chars);
    std::printf("  length   %8.0f MB/s\n  count    %8.0f MB/s\n", f.lengthMBs, f.countMBs);
  }
  {
    std::size_t rows = 0;
    const double ms = MeasureStatistics(3, rows);
    std::printf("statistics, every code present (%zu rows): %.1f ms   (target < 100)\n", rows, ms);
  }

  fw::testing::InitToolkit(argc, argv);
  Startup();
  App().Event_Open();
  App().versremplacer();
  FPR().CBinvisibles->SetValue(true);
  FPR().CBponctuation->SetValue(true);

  const std::size_t textMb = french.size() / 1000000;
  {
    const PathFigures f = MeasureWholePath(std::move(french));
    std::printf("whole path, French-like text dropped on the standard window:\n");
    std::printf("  until the table is shown  %8.3f s    (target < 0.5 for 100 MB)\n", f.seconds);
    std::printf("    of which the drop call  %8.3f s    (the dragged text handed over)\n", f.dropSeconds);
    std::printf("  longest event-loop stall  %8.1f ms   (target <= 50; %ld probe ticks)\n", f.longestStallMs, f.ticks);
    std::printf("    after the drop call     %8.1f ms   (the count and the statistics)\n", f.stallAfterDropMs);
    std::printf("  peak memory               %8.0f MB   (target < 2 x %zu + 64 MB)\n", double(f.peakKb) / 1024,
                textMb);
    std::printf("  rows                      %8lld\n", (long long)f.rows);
  }
  {
    const PathFigures f = MeasureWholePath(bench::MixedScriptText(bytes));
    std::printf("whole path, mixed-script text:\n");
    std::printf("  until the table is shown  %8.3f s\n", f.seconds);
    std::printf("    of which the drop call  %8.3f s\n", f.dropSeconds);
    std::printf("  longest event-loop stall  %8.1f ms\n", f.longestStallMs);
    std::printf("    after the drop call     %8.1f ms\n", f.stallAfterDropMs);
    std::printf("  rows                      %8lld\n", (long long)f.rows);
  }
  {
    std::int64_t rows = 0;
    const double ms = MeasureTableFill(rows);
    std::printf("statistics into the real table, every code present (%lld rows), main thread: %.1f ms\n",
                (long long)rows, ms);
  }
  std::printf("peak memory of the whole run (VmHWM since the last reset) %ld kB\n", StatusKb("VmHWM"));
  std::fflush(stdout);
  // The windows live until the process ends, as in the program.
  std::_Exit(0);
}
