#include "tests/framework_core/X11Transfer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <cstdlib>
#include <fstream>

#include "framework/StallProbe.h"
#include "tests/support/ReadLine.h"

namespace x11transfer {

namespace {

bool Installed(const char* program) {
  return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

// A private X server on a display number it picks.
pid_t StartServer(std::string& display) {
  int pipe[2];
  if (::pipe(pipe) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipe[0]);
    ::dup2(pipe[1], 3);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    // -noreset: the tests connect and leave often, and a server that
    // starts afresh each time its last client leaves is slow to answer.
    ::execlp("Xvfb", "Xvfb", "-displayfd", "3", "-noreset", "-nolisten", "tcp", "-screen", "0", "320x200x24", nullptr);
    ::_exit(127);
  }
  ::close(pipe[1]);
  const std::string number = testsupport::ReadLine(pipe[0]);
  ::close(pipe[0]);
  if (number.empty()) {
    ::waitpid(pid, nullptr, 0);
    return -1;
  }
  display = ":" + number;
  return pid;
}

struct Servers {
  pid_t toolkit = -1, other = -1;
  std::string toolkitDisplay, otherDisplay;
  std::unique_ptr<QGuiApplication> app;
  bool ready = false;
};

Servers& TheServers() {
  static Servers servers;
  return servers;
}

// The toolkit ends, and the servers with it, before the program's exit.
class Ending : public ::testing::Environment {
 public:
  void TearDown() override {
    Servers& s = TheServers();
    s.app.reset();
    for (const pid_t pid : {s.toolkit, s.other}) {
      if (pid <= 0) continue;
      ::kill(pid, SIGTERM);
      ::waitpid(pid, nullptr, 0);
    }
    s.toolkit = s.other = -1;
  }
};

const auto* const kEnding = ::testing::AddGlobalTestEnvironment(new Ending);

}  // namespace

void StartServersOnce() {
  Servers& s = TheServers();
  static bool tried = false;
  if (tried) return;
  tried = true;
  if (!Installed("Xvfb")) return;
  s.toolkit = StartServer(s.toolkitDisplay);
  s.other = StartServer(s.otherDisplay);
  if (s.toolkit < 0 || s.other < 0) return;
  ::setenv("DISPLAY", s.otherDisplay.c_str(), 1);
  static int argc = 5;
  static std::string display = s.toolkitDisplay;
  static char* argv[] = {const_cast<char*>("test"),
                         const_cast<char*>("-platform"),
                         const_cast<char*>("xcb"),
                         const_cast<char*>("-display"),
                         display.data(),
                         nullptr};
  s.app = std::make_unique<QGuiApplication>(argc, argv);
  s.ready = true;
}

bool Ready() { return TheServers().ready; }
const std::string& ToolkitDisplay() { return TheServers().toolkitDisplay; }
const std::string& OtherDisplay() { return TheServers().otherDisplay; }

// Reads the clipboard with `limits`, running the event loop until it is done
// (at most a minute).
Fetched Fetch(const fw::detail::SelectionLimits& limits, std::uint64_t keep) {
  fw::detail::SetSelectionLimits(limits);
  Fetched f;
  QEventLoop loop;
  QElapsedTimer clock;
  fw::StallProbe probe;
  probe.Start();
  clock.start();
  fw::detail::SelectionReader reader(
      "CLIPBOARD", 0,
      [&](std::uint64_t received, std::uint64_t expected) {
        f.lastReceived = received;
        f.lastExpected = expected;
        ++f.progressCalls;
      },
      [&](fw::detail::SelectionText got) {
        f.outcome = got.outcome;
        f.longestStallMs = probe.LongestGapMs();  // before the copy below
        f.text = std::string(got.text.View());
        ++f.doneCalls;
        loop.quit();
      });
  reader.KeepAtMost(keep);
  QTimer::singleShot(60000, &loop, &QEventLoop::quit);
  if (f.doneCalls == 0) loop.exec();
  f.seconds = double(clock.elapsed()) / 1000;
  probe.Stop();
  if (f.doneCalls == 0) f.longestStallMs = probe.LongestGapMs();
  // Nothing more comes after done.
  QEventLoop settle;
  QTimer::singleShot(50, &settle, &QEventLoop::quit);
  settle.exec();
  fw::detail::SetSelectionLimits({});
  return f;
}

std::string WriteFile(const TempDir& dir, const std::string& name, const std::string& bytes) {
  const std::string path = dir.path() + "/" + name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

}  // namespace x11transfer
