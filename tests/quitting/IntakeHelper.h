// The program taking the clipboard's text from a slow owner
// (quit_during_intake.cpp), in a process of its own as a user starts it, on
// the private X server of tests/framework_core/X11Transfer.h.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "tests/framework_core/X11Transfer.h"
#include "tests/support/ReadLine.h"
#include "tests/support/TempDir.h"

namespace intake_helper {

// An owner's text that takes minutes to arrive (a byte every 5 ms): a
// program that waited for it would not end before the helpers' wait for an
// end gives up.
inline const std::vector<std::string> kSlowText{"--size", "100000", "--chunk", "1", "--delay-ms", "5"};
// How long the helpers wait for a program to end.
inline constexpr double kEndSeconds = 60;

// The helper program, its standard output on a pipe.
struct Helper {
  pid_t pid = -1;
  int out = -1;
};

inline Helper Start(const TempDir& home, const std::vector<std::string>& args) {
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
    ::setenv("DISPLAY", x11transfer::ToolkitDisplay().c_str(), 1);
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
inline std::string Line(const Helper& h) { return testsupport::ReadLine(h.out); }

// The helper's exit status once it has ended, within kEndSeconds; -1 if it
// has not (it is then killed).
inline int WaitForEnd(const Helper& h) {
  using Clock = std::chrono::steady_clock;
  const auto until = Clock::now() + std::chrono::duration<double>(kEndSeconds);
  int status = 0;
  while (Clock::now() < until) {
    if (::waitpid(h.pid, &status, WNOHANG) == h.pid) return status;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ::kill(h.pid, SIGKILL);
  ::waitpid(h.pid, &status, 0);
  return -1;
}

}  // namespace intake_helper
