// Wall-clock check of the list box: a full table filled, sorted, ranked and
// scrolled as the statistics step does, within a budget generous for slow
// machines. It measures time on a shared machine, so it runs alone and a
// failing run runs once more (tests/support/timing_retry.sh); what the
// table then holds is checked in test_listbox_rows.cpp.
#include <chrono>
#include <iostream>

#include "ListBoxFixture.h"
#include "tests/support/WallClock.h"

namespace fw::testing {
namespace {

using ListBoxWallClock = ListBoxFixture;

TEST_F(ListBoxWallClock, FillsSortsAndScrollsAFullTableQuickly) {
  const auto start = std::chrono::steady_clock::now();
  FillSortRankAndScrollAFullTable();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::cout << "[ timing   ] fill, sort, rank and scroll of " << kFullTableRows << " rows: " << ms << " ms\n";
  RecordProperty("fill_sort_scroll_ms", int(ms));
  EXPECT_TIME_BELOW(ms, 1000.0);
  EXPECT_EQ(lb->ListCount(), kFullTableRows);
}

}  // namespace
}  // namespace fw::testing
