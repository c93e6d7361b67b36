// The application object and its menu bar, made once for the whole test
// program by the program's own start-up chain (which also opens the standard
// main window).
#include <gtest/gtest.h>

#include "core/Startup.h"

namespace {

class AppEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { Startup(); }
};

[[maybe_unused]] auto* const gEnvironment = ::testing::AddGlobalTestEnvironment(new AppEnvironment);

}  // namespace
