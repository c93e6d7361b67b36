// While the clipboard's text arrives from a slow owner, the program answers:
// SIGTERM ends it, and a second start is acknowledged and exits 0, long
// before the text could have arrived. The program runs in a process of its
// own, as a user starts it, on a private X server. How soon each ends is
// measured in test_quit_during_intake_timing.cpp.
#include <gtest/gtest.h>

#include "IntakeHelper.h"

namespace {

using namespace x11transfer;
using namespace intake_helper;

class QuitDuringIntake : public X11Selection {};

TEST_F(QuitDuringIntake, SigtermEndsTheProgram) {
  Owner owner(ToolkitDisplay(), kSlowText);
  ASSERT_TRUE(owner.Ready());
  const TempDir home;
  const Helper h = Start(home, {});
  ASSERT_EQ(Line(h), "intake");
  ::kill(h.pid, SIGTERM);
  const int status = WaitForEnd(h);
  ASSERT_NE(status, -1) << "still running " << kEndSeconds << " s after SIGTERM";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  ::close(h.out);
}

TEST_F(QuitDuringIntake, ASecondStartIsAcknowledgedAndExitsZero) {
  Owner owner(ToolkitDisplay(), kSlowText);
  ASSERT_TRUE(owner.Ready());
  const TempDir home;
  const Helper first = Start(home, {});
  ASSERT_EQ(Line(first), "intake");
  const std::string document = home / "results.vlk";
  TempDir::WriteFile(document, "not an archive");
  const Helper second = Start(home, {document});
  const int status = WaitForEnd(second);
  EXPECT_NE(status, -1) << "the second start still waits after " << kEndSeconds << " s";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  ::kill(first.pid, SIGTERM);
  EXPECT_NE(WaitForEnd(first), -1);
  ::close(first.out);
  ::close(second.out);
}

}  // namespace
