// tessarune_bench [megabytes [runs [case]]]   (default 100 MB, 5 runs, every case)
//
// Measures what a user gets, each run in a fresh process (so that its peak
// memory, VmHWM, is that run's own):
//   - the count as the counting thread runs it (length, title, count), on a
//     French-like and on a mixed-script text;
//   - a text dropped from another program on the standard form: a real drag
//     enter and drop through Qt with the text as UTF-8 bytes, until the table
//     is shown, the longest time the event loop went without a turn, and the
//     peak memory;
//   - the clipboard: what the enabling pass costs with the text on the
//     clipboard, and the count of the clipboard through its menu item;
//   - a rerun of the statistics from an include box with every code present;
//   - the drop of a 500 MB text, generated in the buffer and read from a
//     file on disk (as a text dropped from an editor or a file's content
//     arrives): the longest stall.
// Every run is reported (min / median / max). Run it pinned to one core
// (taskset -c N). The temporary folder of the runs is removed at exit.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/TextGenerators.h"
#include "core/App.h"
#include "core/MenuBar1.h"
#include "core/Startup.h"
#include "core/t.h"
#include "counting/CountText.h"
#include "counting/TitleRule.h"
#include "framework/run/Application.h"
#include "framework/run/StallProbe.h"
#include "framework/Testing.h"
#include "framework/run/Thread.h"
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

using Figures = std::map<std::string, double>;

void Print(const Figures& f) {
  for (const auto& [key, value] : f) std::printf("%s=%.6f\n", key.c_str(), value);
  std::fflush(stdout);
}

std::string MakeText(const std::string& kind, std::size_t bytes) {
  return kind == "mixed" ? bench::MixedScriptText(bytes) : bench::FrenchLikeText(bytes);
}

// ---------------------------------------------------------------------------
// The cases, each run in a child process.

// The count's work as Event_Run does it: the length, the title, the count.
Figures CountCase(const std::string& kind, std::size_t bytes) {
  const std::string text = MakeText(kind, bytes);
  std::vector<std::int64_t> ttot(kTableSize, 0);
  std::map<std::int32_t, std::int64_t> sup;
  std::vector<fw::String> s(kTableSize);
  std::map<std::int32_t, fw::String> ssup;
  std::int64_t steps = 0;
  CountHooks hooks;
  hooks.yieldCheck = [] { fw::Yield(); };
  hooks.beforeBlock = [&steps](std::int64_t) { ++steps; };
  const auto a = Clock::now();
  const std::int64_t expected = QuickLength(text, [] { fw::Yield(); });
  const auto title = TitleUnits(text, [] { fw::Yield(); });
  const auto b = Clock::now();
  const std::int64_t n = CountText(text, expected, {ttot, sup, s, ssup}, hooks);
  const auto c = Clock::now();
  std::int64_t total = 0;
  for (auto v : ttot) total += v;
  for (auto& [code, v] : sup) total += v;
  if (total != n || n != CharacterCount(text) || title.empty()) {
    std::fprintf(stderr, "count check failed: %lld of %lld\n", (long long)total, (long long)n);
    std::exit(1);
  }
  const double mb = double(text.size()) / 1e6;
  return {{"total_MBs", mb / Seconds(a, c)}, {"length_MBs", mb / Seconds(a, b)}, {"count_MBs", mb / Seconds(b, c)}};
}

void StartWindows(int& argc, char** argv) {
  fw::testing::InitToolkit(argc, argv);
  Startup();
  App().Event_Open();
  App().versremplacer();
  FPR().CBinvisibles->SetValue(true);
  FPR().CBponctuation->SetValue(true);
  fw::ProcessEventsUntil([] { return false; }, 100);  // let the windows settle
}

bool TableShown() { return !FPR().t1->Running() && FPR().LBcaracteres->Visible(); }

// From the start of the probe until the table is shown; the longest stall
// includes the end of the count (the text given back) and the first turns
// after it.
Figures WaitForTable(Clock::time_point start, fw::StallProbe& probe) {
  Figures f;
  if (!fw::ProcessEventsUntil(TableShown, 600000)) {
    std::fprintf(stderr, "the table was never shown\n");
    std::exit(1);
  }
  const auto shown = Clock::now();
  fw::ProcessEventsUntil([] { return false; }, 200);
  probe.Stop();
  f["until_table_s"] = Seconds(start, shown);
  f["longest_stall_ms"] = probe.LongestGapMs();
  f["peak_MB"] = double(StatusKb("VmHWM")) / 1024;
  f["rows"] = double(FPR().t1->l);
  return f;
}

// The file a text of `bytes` bytes is read from, in the runs' temporary
// folder (written once by the parent).
std::string TextFilePath(std::size_t bytes) {
  const char* dir = std::getenv("TMPDIR");
  return std::string(dir ? dir : "/tmp") + "/text-" + std::to_string(bytes) + ".txt";
}

bool WriteTextFile(std::size_t bytes) {
  const std::string path = TextFilePath(bytes);
  if (std::filesystem::exists(path)) return true;
  std::string text(bytes, ' ');
  bench::FillText(text.data(), bytes, false);
  std::ofstream out(path, std::ios::binary);
  out.write(text.data(), std::streamsize(text.size()));
  return bool(out.flush());
}

// Reads the whole file into out, as a program handing over a file's text
// does; false when it holds fewer bytes.
bool ReadTextFile(char* out, std::size_t bytes) {
  std::ifstream in(TextFilePath(bytes), std::ios::binary);
  in.read(out, std::streamsize(bytes));
  return in.gcount() == std::streamsize(bytes);
}

Figures DropCase(const std::string& kind, std::size_t bytes, int& argc, char** argv) {
  StartWindows(argc, argv);
  const double baseMb = double(StatusKb("VmRSS")) / 1024;
  fw::Canvas& zone = *FPR().Canvas5;
  fw::StallProbe probe;
  Clock::time_point a;
  // The text is written straight into the buffer the system hands over.
  const bool accepted = fw::testing::DropUtf8Text(FPR(), zone.Left() + zone.Width() / 2, zone.Top() + zone.Height() / 2,
                                                  bytes, [&](char* out) {
                                                    if (kind != "file") {
                                                      bench::FillText(out, bytes, kind == "mixed");
                                                    } else if (!ReadTextFile(out, bytes)) {
                                                      std::fprintf(stderr, "the text file is short\n");
                                                      std::exit(1);
                                                    }
                                                    probe.Start();
                                                    a = Clock::now();
                                                  });
  if (!accepted) {
    std::fprintf(stderr, "the drop was refused\n");
    std::exit(1);
  }
  const auto dropped = Clock::now();
  Figures f = WaitForTable(a, probe);
  f["drop_call_s"] = Seconds(a, dropped);
  f["base_MB"] = baseMb;
  return f;
}

Figures ClipboardCase(std::size_t bytes, int& argc, char** argv) {
  StartWindows(argc, argv);
  const double baseMb = double(StatusKb("VmRSS")) / 1024;
  // The clipboard's text, held here as the system would hold it.
  fw::testing::SetClipboardUtf8(bytes, [&](char* out) { bench::FillText(out, bytes, false); });
  Figures f;
  // What every menu opening and shortcut pays with the text on the clipboard.
  const auto e0 = Clock::now();
  fw::TheApplication()->EnablingPass();
  f["enabling_pass_ms"] = Seconds(e0, Clock::now()) * 1000;
  fw::StallProbe probe;
  probe.Start();
  const auto a = Clock::now();
  fw::TheApplication()->ChooseMenuItem(FichierCompterlecontenudup());
  const Figures w = WaitForTable(a, probe);
  f.insert(w.begin(), w.end());
  f["base_MB"] = baseMb;
  return f;
}

// A table of every code, then an include box changed as the user does.
Figures RerunCase(int& argc, char** argv) {
  StartWindows(argc, argv);
  auto& t1 = *FPR().t1;
  if (!fw::testing::DropUtf8Text(FPR(), FPR().Canvas5->Left() + 5, FPR().Canvas5->Top() + 5, 2,
                                 [](char* out) { std::memcpy(out, "ab", 2); }) ||
      !fw::ProcessEventsUntil(TableShown, 60000)) {
    std::fprintf(stderr, "the first count failed\n");
    std::exit(1);
  }
  for (std::size_t code = 0; code < t1.ttot.size(); ++code) t1.ttot[code] = std::int64_t((code * 7919) % 100003) + 1;
  // Twice: the second rerun replaces a table of every code.
  Figures f;
  for (const char* pass : {"first", "second"}) {
    fw::StallProbe probe;
    probe.Start();
    const auto a = Clock::now();
    FPR().CBinvisibles->SetValue(!FPR().CBinvisibles->Value());
    for (const auto& [key, value] : WaitForTable(a, probe))
      if (key != "peak_MB") f[std::string(pass) + "_" + key] = value;
  }
  return f;
}

int RunCase(const std::string& name, std::size_t bytes, int& argc, char** argv) {
  Figures f;
  if (name == "count-french")
    f = CountCase("french", bytes);
  else if (name == "count-mixed")
    f = CountCase("mixed", bytes);
  else if (name == "drop-french")
    f = DropCase("french", bytes, argc, argv);
  else if (name == "drop-mixed")
    f = DropCase("mixed", bytes, argc, argv);
  else if (name == "drop-file")
    f = DropCase("file", bytes, argc, argv);
  else if (name == "clipboard")
    f = ClipboardCase(bytes, argc, argv);
  else if (name == "rerun")
    f = RerunCase(argc, argv);
  else
    return 2;
  Print(f);
  // The windows live until the process ends, as in the program.
  std::_Exit(0);
}

// ---------------------------------------------------------------------------
// The parent: runs each case in fresh processes and reports every run.

std::string g_tempDir;

void RemoveTempDir() {
  if (g_tempDir.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(g_tempDir, ec);
  g_tempDir.clear();
}

Figures RunChild(const std::string& name, double megabytes) {
  std::ostringstream command;
  command << "'" << std::filesystem::read_symlink("/proc/self/exe").string() << "' --case " << name << " " << megabytes;
  Figures f;
  FILE* out = popen(command.str().c_str(), "r");
  if (!out) return f;
  char line[512];
  while (std::fgets(line, sizeof line, out)) {
    const std::string s(line);
    const auto eq = s.find('=');
    if (eq != std::string::npos) f[s.substr(0, eq)] = std::atof(s.c_str() + eq + 1);
  }
  if (pclose(out) != 0) std::fprintf(stderr, "run of %s failed\n", name.c_str());
  return f;
}

std::string g_only;  // the one case to run ("" for every case)

void Report(const std::string& title, const std::string& name, double megabytes, int runs,
            const std::map<std::string, std::string>& targets) {
  if (!g_only.empty() && g_only != name) return;
  if (name == "drop-file" && !WriteTextFile(std::size_t(megabytes * 1e6))) {
    std::fprintf(stderr, "cannot write the text file\n");
    std::exit(1);
  }
  std::map<std::string, std::vector<double>> values;
  for (int r = 0; r < runs; ++r)
    for (const auto& [key, v] : RunChild(name, megabytes)) values[key].push_back(v);
  std::printf("%s (%d runs)\n", title.c_str(), runs);
  for (auto& [key, v] : values) {
    std::sort(v.begin(), v.end());
    const double median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    const auto t = targets.find(key);
    std::printf("  %-18s min %10.3f  median %10.3f  max %10.3f   %s\n", key.c_str(), v.front(), median, v.back(),
                t == targets.end() ? "" : t->second.c_str());
  }
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 4 && std::string(argv[1]) == "--case") {
    const auto bytes = std::size_t(std::atof(argv[3]) * 1e6);
    const std::string name = argv[2];
    return RunCase(name, bytes, argc, argv);
  }
  const double megabytes = argc > 1 ? std::atof(argv[1]) : 100.0;
  const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
  if (argc > 3) g_only = argv[3];

  // The runs' temporary folders (configuration, home) go under one folder,
  // removed when the benchmark ends.
  std::string pattern = (std::filesystem::temp_directory_path() / "tessarune-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return 1;
  g_tempDir = pattern;
  std::atexit(RemoveTempDir);
  setenv("TMPDIR", g_tempDir.c_str(), 1);

  std::printf("Tessarune benchmark, texts of %.0f MB, every run in a fresh process\n\n", megabytes);
  const std::string mem =
      "target < 2 x " + std::to_string(int(megabytes)) + " + 64 = " + std::to_string(int(2 * megabytes + 64)) + " MB";
  Report("count as the thread runs it, French-like", "count-french", megabytes, runs,
         {{"total_MBs", "target >= 2000"}});
  Report("count as the thread runs it, mixed scripts", "count-mixed", megabytes, runs,
         {{"total_MBs", "target >= 700"}});
  Report("drop from another program, French-like", "drop-french", megabytes, runs,
         {{"until_table_s", "target < 0.3 for 100 MB"}, {"longest_stall_ms", "target <= 50"}, {"peak_MB", mem}});
  Report("drop from another program, mixed scripts", "drop-mixed", megabytes, runs,
         {{"longest_stall_ms", "target <= 50"}});
  Report("clipboard, French-like", "clipboard", megabytes, runs,
         {{"longest_stall_ms", "target <= 50"}, {"enabling_pass_ms", "no fetch of the text"}});
  Report("include-box reruns, every code present", "rerun", 0, runs,
         {{"first_longest_stall_ms", "target <= 50"}, {"second_longest_stall_ms", "target <= 50"}});
  Report("drop of a 500 MB text, French-like", "drop-french", 500, std::min(runs, 3),
         {{"longest_stall_ms", "target <= 50"}});
  Report("drop of a 500 MB text read from a file", "drop-file", 500, std::min(runs, 3),
         {{"longest_stall_ms", "target <= 50"}, {"peak_MB", "target < 2 x 500 + 64 = 1064 MB"}});
  RemoveTempDir();
  return 0;
}
