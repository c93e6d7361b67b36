// The application object and its menu bar, made once for the whole test
// program by the program's own start-up chain (which also opens the standard
// main window). Each test then starts from windows as start-up builds them,
// whatever the tests before it did to them.
#include <gtest/gtest.h>

#include "core/Startup.h"
#include "core/t.h"
#include "framework/run/Application.h"
#include "framework/Testing.h"
#include "mainwindow/FPR.h"

namespace {

class AppEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static bool started = false;  // once, even when the tests are repeated
    if (!started) Startup();
    started = true;
  }
};

// The windows of the previous test go; the standard main window is built
// afresh from its layout, the others when a test first asks for them.
class FreshWindows : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    fw::ProcessEventsUntil([] {
      const FPRWindow* f = fw::ExistingInstance<FPRWindow>();
      return !f || !f->t1->Running();
    });
    fw::testing::DestroyAccessorWindows();
    fw::ProcessEvents();
    FPR();
  }
};

[[maybe_unused]] auto* const gEnvironment = ::testing::AddGlobalTestEnvironment(new AppEnvironment);
[[maybe_unused]] auto* const gFreshWindows = [] {
  auto* listener = new FreshWindows;
  ::testing::UnitTest::GetInstance()->listeners().Append(listener);
  return listener;
}();

}  // namespace
