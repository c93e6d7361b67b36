// Runs a check in a child process, as an ordinary user when the tests run as
// root: file permissions do not bind root, so a check of a refusal they cause
// would prove nothing there. The child exits with the check's verdict.
#pragma once

#include <csignal>
#include <cstdio>
#include <functional>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

// Exit statuses the child reserves: ended by a signal (the alarm included),
// and no ordinary user to become.
inline constexpr int kChildEnded = 200;
inline constexpr int kNoOrdinaryUser = 201;

// The exit status of `check` run in a child that is ended after `seconds`,
// as the user "nobody" (65534) when this process is root; -1 when no child
// could be started.
inline int ExitStatusInChild(const std::function<int()>& check, bool asOrdinaryUser, unsigned seconds = 5) {
  std::fflush(nullptr);  // nothing buffered is written twice
  const pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    ::alarm(seconds);
    if (asOrdinaryUser && ::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
      ::_exit(kNoOrdinaryUser);
    ::_exit(check());
  }
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : kChildEnded;
}

}  // namespace testsupport
