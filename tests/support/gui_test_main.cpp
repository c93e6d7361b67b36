#include <gtest/gtest.h>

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
  return wall_clock::ExitStatus(RUN_ALL_TESTS());
}
