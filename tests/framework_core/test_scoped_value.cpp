// The guard helper: a flag raised for a scope comes down however the scope
// ends, an exception included, and a nested guard gives back the outer value.
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/ScopedValue.h"

namespace {

// A re-entrancy guard as the program writes one: the handler is refused while
// it runs, and the guard must not stay up when the handler is stopped short.
struct Handler {
  bool busy = false;
  int runs = 0;
  void Run(bool fail) {
    if (busy) return;
    const fw::ScopedValue guard(busy, true);
    ++runs;
    if (fail) throw std::runtime_error("stopped short");
  }
};

TEST(ScopedValue, AnExceptionLeavesNoGuardRaised) {
  Handler h;
  EXPECT_THROW(h.Run(true), std::runtime_error);
  EXPECT_FALSE(h.busy);
  h.Run(false);  // the next call is not refused
  EXPECT_EQ(h.runs, 2);
}

TEST(ScopedValue, NestedGuardGivesBackTheOuterValue) {
  bool flag = false;
  {
    const fw::ScopedValue outer(flag, true);
    {
      const fw::ScopedValue inner(flag, true);
      EXPECT_TRUE(flag);
    }
    EXPECT_TRUE(flag);  // still inside the outer scope
  }
  EXPECT_FALSE(flag);
}

TEST(ScopedValue, ValueToLeaveBehindIsSetEvenOnException) {
  bool running = true;  // raised elsewhere, before the scope
  try {
    const fw::ScopedValue ends(running, true, false);
    throw std::runtime_error("stopped short");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(running);
}

}  // namespace
