// The whole application, started once per test program; each test starts
// from an empty preferences folder and a fresh opening (first-run state).
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "counting/PreferencesFile.h"
#include "framework/files/FolderItem.h"
#include "framework/text/Text.h"

class PrefsAppTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  static fw::FolderItem Folder();  // "Tessarune32 prefs"
  static void WriteFile(const fw::String& name, const std::string& bytes);
  static std::optional<std::string> ReadPrefsFile();
  static void WriteLists(const std::vector<fw::String>& names);
  // Empties the preferences folder.
  static void ClearFolder();
  // The opening again, as a new start reads it, from a live state set to
  // the opposite of the first-run values (so that only the files decide).
  static void Restart();
  static void DropText(const fw::String& text);
  static void WaitForCount();
  static fw::String TempPath(const fw::String& name);
};
