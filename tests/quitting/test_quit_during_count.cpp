// Closing the main window while a text is being counted ends the program
// cleanly: no window is built after the close, the count is abandoned with
// its stack unwound, the busy cursor is as before, and the exit status is 0.
// The program runs in a process of its own, as a user starts it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/TempDir.h"

namespace {

struct HelperRun {
  int status = -1;
  std::string output;
};

HelperRun RunHelper() {
  const TempDir home;
  const std::string& dir = home.path();
  HelperRun run;
  if (dir.empty()) return run;
  // A configuration folder and runtime folder of its own, the offscreen
  // platform, at most two minutes.
  const std::string command = "env QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 XDG_CONFIG_HOME='" + dir +
                              "' XDG_RUNTIME_DIR='" + dir + "' HOME='" + dir + "' timeout 120 '" + QUIT_HELPER +
                              "' 2>&1";
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, p)) run.output.append(buffer, n);
    run.status = pclose(p);
  }
  return run;
}

TEST(QuitDuringACount, NoSecondWindowAndExitZero) {
  const HelperRun run = RunHelper();
  ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
  EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
  const char* expected[] = {
      "closed during the count: yes\n",
      "windows built after the close: 0\n",
      "automatic busy cursor: on\n",
      "busy cursor shown: no\n",
  };
  for (const char* line : expected) EXPECT_NE(run.output.find(line), std::string::npos) << line << run.output;
}

}  // namespace
