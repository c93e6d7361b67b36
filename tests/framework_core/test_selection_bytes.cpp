// The bytes of a selection being received: bounded, Latin-1 converted, and
// handed over once, also when no memory is left to hand them over. The
// program's allocations go through an operator new that a test can make
// fail once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "framework/transfer/SelectionBytes.h"

namespace {
bool g_failNextNew = false;
}  // namespace

// The replacements pair malloc with free; the compiler takes them for the
// library's own operators and warns of a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
  if (g_failNextNew) {
    g_failNextNew = false;
    throw std::bad_alloc();
  }
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using fw::detail::SelectionBytes;

// No memory for the shared pointer's control block when the bytes are handed
// over: nothing is handed over, and the block is freed once (a second free
// aborts the program).
TEST(SelectionBytes, NoMemoryToHandTheBytesOverFreesThemOnce) {
  {
    SelectionBytes bytes(1 << 20);
    ASSERT_TRUE(bytes.Append("abc", 3));
    g_failNextNew = true;
    const auto text = bytes.Release();
    g_failNextNew = false;
    EXPECT_FALSE(text.has_value());
  }
  SelectionBytes again(1 << 20);
  ASSERT_TRUE(again.Append("xyz", 3));
  const auto text = again.Release();
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(text->View(), "xyz");
}

struct Appended {
  const char* name;
  std::uint64_t bound;
  std::string utf8, latin1;  // appended in this order
  bool fits;
  std::string held;
};

void PrintTo(const Appended& a, std::ostream* os) { *os << a.name; }

class SelectionBytesAppend : public ::testing::TestWithParam<Appended> {};

TEST_P(SelectionBytesAppend, HoldsWhatFitsAndNothingMore) {
  const Appended& a = GetParam();
  SelectionBytes bytes(a.bound);
  const bool fits = bytes.Append(a.utf8.data(), a.utf8.size()) && bytes.AppendLatin1(a.latin1.data(), a.latin1.size());
  EXPECT_EQ(fits, a.fits);
  EXPECT_EQ(bytes.size(), a.held.size());
  const auto text = bytes.Release();
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(std::string(text->View()), a.held);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionBytesAppend,
    ::testing::Values(Appended{"utf8_at_the_bound", 4, "abcd", "", true, "abcd"},
                      Appended{"utf8_past_the_bound", 4, "abcde", "", false, ""},
                      Appended{"latin1_doubles_past_0x7f", 16, "", "caf\xE9 \xA0\xFF", true,
                               "caf\xC3\xA9 \xC2\xA0\xC3\xBF"},
                      Appended{"latin1_past_the_bound_once_converted", 5, "", "\xE9\xE9\xE9", false, ""},
                      Appended{"latin1_after_utf8", 8, "\xC3\xA9", "\xE9", true, "\xC3\xA9\xC3\xA9"},
                      Appended{"nothing", 0, "", "", true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
