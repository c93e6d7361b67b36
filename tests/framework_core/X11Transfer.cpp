#include "tests/framework_core/X11Transfer.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "framework/run/StallProbe.h"
#include "framework/transfer/Clipboard.h"
#include "tests/support/ReadLine.h"

namespace x11transfer {

namespace {

// The servers are held by tests/support/on_display.sh, the one place that
// starts a private X server: a display of its own, no window manager (the
// transfer needs none), given up when the standard input it reads ends.
// Both servers start side by side, and stop so.
class HeldServer {
 public:
  // Starts the launcher.
  void Launch() {
    int in[2], out[2];
    // Close-on-exec: the helpers the tests start must not keep the server
    // held, nor the display's name unread.
    if (::pipe2(in, O_CLOEXEC) != 0) return Refuse();
    if (::pipe2(out, O_CLOEXEC) != 0) {
      ::close(in[0]);
      ::close(in[1]);
      return Refuse();
    }
    said_ = std::tmpfile();
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(in[0], 0);
      ::dup2(out[1], 1);
      if (said_) ::dup2(::fileno(said_), 2);
      ::execl(ON_DISPLAY, ON_DISPLAY, "--no-window-manager", "--hold", nullptr);
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    hold_ = in[1];
    name_ = out[0];
  }

  // Waits for the display's name; false, with what the launcher said (Xvfb's
  // own output and exit status) added to `why`, when it has none.
  bool Await(std::string& why) {
    if (pid_ <= 0) {
      why += refusal_;
      return false;
    }
    display_ = testsupport::ReadLine(name_);
    ::close(name_);
    const std::string words = Said();
    if (!display_.empty()) {
      // A start tried again on another display, told as it happened.
      if (!words.empty()) std::fputs(words.c_str(), stderr);
      return true;
    }
    Release();
    const int status = Reap();
    why += "on_display.sh " +
           (WIFEXITED(status) ? "exited " + std::to_string(WEXITSTATUS(status))
                              : "ended by signal " + std::to_string(WTERMSIG(status))) +
           ": " + words;
    return false;
  }

  // Ends the hold: the launcher stops its server and exits.
  void Release() {
    if (hold_ >= 0) ::close(hold_);
    hold_ = -1;
  }
  // Waits for the launcher's end; its status.
  int Reap() {
    int status = 0;
    if (pid_ > 0) ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }

  const std::string& Display() const { return display_; }

 private:
  void Refuse() { refusal_ = std::string("no pipe to on_display.sh: ") + std::strerror(errno); }
  // What the launcher wrote to stderr so far.
  std::string Said() {
    std::string words;
    if (!said_) return words;
    std::rewind(said_);
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, said_)) > 0) words.append(buffer, n);
    std::fclose(said_);
    said_ = nullptr;
    return words;
  }

  pid_t pid_ = -1;
  int hold_ = -1;  // the launcher's standard input
  int name_ = -1;  // its standard output
  FILE* said_ = nullptr;
  std::string display_, refusal_;
};

struct Servers {
  HeldServer toolkit, other;
  std::unique_ptr<QGuiApplication> app;
  bool ready = false;
  std::string failure;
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
    s.toolkit.Release();
    s.other.Release();
    s.toolkit.Reap();
    s.other.Reap();
  }
};

const auto* const kEnding = ::testing::AddGlobalTestEnvironment(new Ending);

}  // namespace

void StartServersOnce() {
  Servers& s = TheServers();
  static bool tried = false;
  if (tried) return;
  tried = true;
  s.toolkit.Launch();
  s.other.Launch();
  const bool toolkitUp = s.toolkit.Await(s.failure);
  const bool otherUp = s.other.Await(s.failure);
  if (!toolkitUp || !otherUp) return;  // the one up is stopped at the end
  ::setenv("DISPLAY", s.other.Display().c_str(), 1);
  static int argc = 5;
  static std::string display = s.toolkit.Display();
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
const std::string& StartFailure() { return TheServers().failure; }
const std::string& ToolkitDisplay() { return TheServers().toolkit.Display(); }
const std::string& OtherDisplay() { return TheServers().other.Display(); }

bool UnderCtest() {
  const char* marker = std::getenv("TESSARUNE_UNDER_CTEST");
  return marker && *marker;
}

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
        f.transfersAtDone = fw::detail::SelectionTransfersUnderWay();
        f.longestStallMs = probe.LongestGapMs();  // before the copy below
        f.longestBusyMs = probe.LongestBusyGapMs();
        f.text = std::string(got.text.View());
        ++f.doneCalls;
        loop.quit();
      });
  reader.KeepAtMost(keep);
  QTimer::singleShot(60000, &loop, &QEventLoop::quit);
  if (f.doneCalls == 0) loop.exec();
  f.seconds = double(clock.elapsed()) / 1000;
  probe.Stop();
  if (f.doneCalls == 0) {
    f.longestStallMs = probe.LongestGapMs();
    f.longestBusyMs = probe.LongestBusyGapMs();
  }
  // Nothing more comes after done.
  QEventLoop settle;
  QTimer::singleShot(50, &settle, &QEventLoop::quit);
  settle.exec();
  fw::detail::SetSelectionLimits({});
  return f;
}

Fetched FetchFromClipboard() {
  Fetched f;
  QEventLoop loop;
  fw::StallProbe probe;
  probe.Start();
  auto transfer = fw::Clipboard().FetchText({}, [&](fw::ClipboardText got) {
    f.outcome = got.outcome;
    f.text = std::string(got.text.View());
    ++f.doneCalls;
    loop.quit();
  });
  QTimer::singleShot(20000, &loop, &QEventLoop::quit);
  if (f.doneCalls == 0) loop.exec();
  probe.Stop();
  f.longestStallMs = probe.LongestGapMs();
  f.longestBusyMs = probe.LongestBusyGapMs();
  return f;
}

std::string WriteFile(const TempDir& dir, const std::string& name, const std::string& bytes) {
  const std::string path = dir.path() + "/" + name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

}  // namespace x11transfer
