// While the clipboard's text arrives from a slow owner, the program answers
// at once: SIGTERM ends it, and a second start is acknowledged and exits 0.
// The program runs in a process of its own, as a user starts it, on a
// private X server.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/framework_core/X11Transfer.h"
#include "tests/support/ReadLine.h"
#include "tests/support/TempDir.h"

namespace {

using namespace x11transfer;
using Clock = std::chrono::steady_clock;

// The helper program, its standard output on a pipe.
struct Helper {
  pid_t pid = -1;
  int out = -1;
};

Helper Start(const TempDir& home, const std::vector<std::string>& args) {
  int pipe[2];
  Helper h;
  if (::pipe(pipe) != 0) return h;
  h.pid = ::fork();
  if (h.pid == 0) {
    ::dup2(pipe[1], 1);
    ::close(pipe[0]);
    ::close(pipe[1]);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 2);
    ::setenv("DISPLAY", ToolkitDisplay().c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    ::setenv("XDG_CONFIG_HOME", home.path().c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", home.path().c_str(), 1);
    ::setenv("HOME", home.path().c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(INTAKE_HELPER)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(INTAKE_HELPER, argv.data());
    ::_exit(127);
  }
  ::close(pipe[1]);
  h.out = pipe[0];
  return h;
}

// The next line of the helper's output ("" at its end).
std::string Line(const Helper& h) { return testsupport::ReadLine(h.out); }

// The helper's exit status once it has ended, within `seconds`; -1 if not.
int EndsWithin(const Helper& h, double seconds) {
  const auto until = Clock::now() + std::chrono::duration<double>(seconds);
  int status = 0;
  while (Clock::now() < until) {
    if (::waitpid(h.pid, &status, WNOHANG) == h.pid) return status;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ::kill(h.pid, SIGKILL);
  ::waitpid(h.pid, &status, 0);
  return -1;
}

class QuitDuringIntake : public X11Selection {};

TEST_F(QuitDuringIntake, SigtermEndsTheProgramAtOnce) {
  Owner owner(ToolkitDisplay(), {"--size", "100000", "--chunk", "1", "--delay-ms", "5"});
  ASSERT_TRUE(owner.Ready());
  const TempDir home;
  const Helper h = Start(home, {});
  ASSERT_EQ(Line(h), "intake");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ::kill(h.pid, SIGTERM);
  const auto sent = Clock::now();
  const int status = EndsWithin(h, 10);
  const double seconds = std::chrono::duration<double>(Clock::now() - sent).count();
  ASSERT_NE(status, -1) << "still running 10 s after SIGTERM";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  EXPECT_LT(seconds, 2.0);
  ::close(h.out);
}

TEST_F(QuitDuringIntake, ASecondStartIsAcknowledgedAndExitsZero) {
  Owner owner(ToolkitDisplay(), {"--size", "100000", "--chunk", "1", "--delay-ms", "5"});
  ASSERT_TRUE(owner.Ready());
  const TempDir home;
  const Helper first = Start(home, {});
  ASSERT_EQ(Line(first), "intake");
  const std::string document = home / "results.vlk";
  TempDir::WriteFile(document, "not an archive");
  const auto started = Clock::now();
  const Helper second = Start(home, {document});
  const int status = EndsWithin(second, 10);
  const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
  EXPECT_NE(status, -1) << "the second start still waits after 10 s";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  EXPECT_LT(seconds, 5.0);
  ::kill(first.pid, SIGTERM);
  EXPECT_NE(EndsWithin(first, 10), -1);
  ::close(first.out);
  ::close(second.out);
}

}  // namespace
