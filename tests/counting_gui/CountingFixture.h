// The application started once per program, and what the counting thread's
// tests do as a user does: drop a text, wait for the count to end, read the
// table.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/App.h"
#include "core/Startup.h"
#include "core/t.h"
#include "framework/run/Application.h"
#include "framework/run/Thread.h"
#include "mainwindow/FPR.h"

namespace counting_tests {

class CountingFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static bool started = false;
    if (started) return;
    started = true;
    Startup();
    App().Event_Open();
  }

  void SetUp() override {
    Wait();
    fw::SetTimeSliceMs(8);
    App().versremplacer();
    FPR().CBinvisibles->SetValue(true);
    FPR().CBponctuation->SetValue(true);
    Wait();  // a rerun started by the boxes
    App().Effacerlesresultats();
  }

  static void Drop(const std::string& text) {
    fw::DragItem item;
    item.TextAvailable = true;
    item.Text = text;
    ASSERT_TRUE(FPR().Canvas5->Drop(item));
  }

  static void Wait() {
    ASSERT_TRUE(fw::ProcessEventsUntil([] { return !FPR().t1->Running(); }, 60000));
  }

  static void Count(const std::string& text) {
    Drop(text);
    Wait();
  }

  static std::vector<fw::String> Row(int r) {
    std::vector<fw::String> cells;
    for (int c = 0; c < 6; ++c) cells.push_back(FPR().LBcaracteres->Cell(r, c));
    return cells;
  }
};

}  // namespace counting_tests
