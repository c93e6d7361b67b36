#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include "framework/Testing.h"
#include "tests/support/WallClock.h"

namespace {

// Every test starts and ends with empty seams: no record, queued answer,
// modal handler or quit of one test reaches another, whatever their order.
class SeamReset : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override { fw::testing::Reset(); }
  void OnTestEnd(const ::testing::TestInfo&) override { fw::testing::Reset(); }
};

// The tests are over: a program still there a minute on (a teardown waiting
// on the X server or a child) is ended and says so, where CTest would wait
// for its own time limit and tell nothing of where the run stood.
void EndedLate(int) {
  static const char message[] = "the test program did not end within 60 s of its last test\n";
  (void)!::write(2, message, sizeof message - 1);
  ::_exit(70);
}

void WatchTheEnd() {
  ::signal(SIGALRM, EndedLate);
  ::alarm(60);
}

}  // namespace

int main(int argc, char** argv) {
  fw::testing::InitToolkit(argc, argv);
  // The program's data, from the source tree: test programs lie where no
  // data is installed beside them.
  fw::testing::UseResourcesFolder(fw::FolderItem(TESSARUNE_SOURCE_DATA_DIR));
  fw::testing::Enable();
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new SeamReset);
  // A wall-clock program's run that failed on its time limits alone says so
  // by its exit status; in any other program no time limit is set.
  wall_clock::WatchTimeLimits();
  const int failed = RUN_ALL_TESTS();
  WatchTheEnd();
  return wall_clock::ExitStatus(failed);
}
