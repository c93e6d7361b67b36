// Letting go of a text: the bytes of a large text go back to the system on a
// thread of their own, their pages first, a piece at a time; bytes another
// buffer still shares, and the bytes of the block around the text, stay as
// they are.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "framework/text/TextBuffer.h"

namespace {

constexpr std::size_t kMargin = 100;  // block bytes before and after the text

// What the block looked like when its last owner let go of it.
struct Seen {
  std::atomic<bool> freed{false};
  bool marginsIntact = false;   // the bytes around the text (a buffer's own bookkeeping)
  long residentTextPages = -1;  // whole pages of the text still in memory
};

// A block mapped for the test, as a large malloc'd or toolkit buffer is,
// holding the text kMargin bytes after its start.
struct Block {
  char* data = nullptr;
  std::size_t size = 0;
  Seen* seen = nullptr;
  ~Block() {
    seen->marginsIntact =
        std::string_view(data, kMargin).find_first_not_of('x') == std::string_view::npos &&
        std::string_view(data + size - kMargin, kMargin).find_first_not_of('x') == std::string_view::npos;
    const auto page = std::size_t(::sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> resident(size / page + 1);
    if (::mincore(data, size, resident.data()) == 0) {
      long n = 0;
      // The first and last pages also hold the margins.
      for (std::size_t i = 1; i + 1 < (size + page - 1) / page; ++i) n += resident[i] & 1;
      seen->residentTextPages = n;
    }
    ::munmap(data, size);
    seen->freed = true;
  }
};

std::shared_ptr<Block> MapBlock(std::size_t textBytes, Seen& seen) {
  auto block = std::make_shared<Block>();
  const std::size_t size = textBytes + 2 * kMargin;
  void* data = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (data == MAP_FAILED) return nullptr;
  block->data = static_cast<char*>(data);
  block->size = size;
  block->seen = &seen;
  std::memset(block->data, 'x', size);
  return block;
}

// Waits for a sign of the release beside this thread (a minute at most).
bool WaitFor(const std::function<bool()>& done) {
  for (int i = 0; i < 60'000 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return done();
}
bool WaitFor(const std::atomic<bool>& flag) {
  return WaitFor([&flag] { return bool(flag); });
}

struct ReleaseCase {
  const char* name;
  std::size_t bytes;
  bool sharedElsewhere;
  bool pagesGoFirst;  // the text's pages leave before the block is freed
};

class Release : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(Release, GivesBackOnlyWhatNoOneElseHolds) {
  const ReleaseCase c = GetParam();
  Seen seen;
  auto block = MapBlock(c.bytes, seen);
  ASSERT_NE(block, nullptr);
  fw::TextBuffer text(block, std::string_view(block->data + kMargin, c.bytes));
  fw::TextBuffer other;
  if (c.sharedElsewhere) other = text;
  block.reset();

  fw::ReleaseApart(std::move(text));
  EXPECT_TRUE(text.empty());
  if (c.sharedElsewhere) {
    // The release runs beside this thread; it is over once it has let go of
    // its reference (this one and the copy asked for here are left).
    ASSERT_TRUE(WaitFor([&other] { return other.Owner().use_count() == 2; })) << "the release never ended";
    EXPECT_FALSE(seen.freed);
    ASSERT_EQ(other.size(), c.bytes);
    EXPECT_EQ(other.View().find_first_not_of('x'), std::string_view::npos) << "bytes still shared were given back";
    other.clear();
  }
  ASSERT_TRUE(WaitFor(seen.freed)) << "the block was never freed";
  EXPECT_TRUE(seen.marginsIntact) << "bytes around the text were given back";
  if (c.pagesGoFirst) {
    EXPECT_EQ(seen.residentTextPages, 0) << "the pages were not given back before the free";
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, Release,
                         ::testing::Values(ReleaseCase{"Small", 4096, false, false},
                                           ReleaseCase{"SmallShared", 4096, true, false},
                                           ReleaseCase{"Large", fw::kReleaseApartBytes + 12345, false, true},
                                           ReleaseCase{"LargeShared", fw::kReleaseApartBytes + 12345, true, false},
                                           ReleaseCase{"ManyPieces", std::size_t(40) << 20, false, true},
                                           ReleaseCase{"ManyPiecesShared", std::size_t(40) << 20, true, false}),
                         [](const ::testing::TestParamInfo<ReleaseCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
