// The whole application started as the program starts it, shared by the
// tests of this group; each test starts from no result, replace mode, the
// standard form and both include boxes ticked.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "framework/files/FolderItem.h"
#include "framework/text/Text.h"

// The bytes given, as they stand (archives written byte by byte).
std::string Bytes(std::initializer_list<int> bytes);
// Saves the results through the menu, the save dialog answered with `target`.
fw::FolderItem SaveAs(const fw::FolderItem& target);

// The welcome panels shown again, as a first start (no welcome marker) shows
// them until the first count.
void ShowWelcomePanels();
// Whether any of them is shown.
bool WelcomePanelsShown();

class AppTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Drops a text on the standard form (or the nano form) and waits for the
  // count to end.
  static void DropText(const fw::String& text, bool onNano = false);
  static void DropFile(const fw::FolderItem& file, bool onNano = false);
  static void WaitForCount();
  // Lets events run until the text of another program has arrived (or was
  // given up) and the program takes input again.
  static void WaitForIntake();
  // A fresh folder for the files of one test.
  static fw::FolderItem TempFolder();
  static std::string Cell(int row, int column);
};
