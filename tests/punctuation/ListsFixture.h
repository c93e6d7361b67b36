// The whole application started as the program starts it, with the
// punctuation window back on the built-in list, no saved list and no result.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/controls/Controls.h"
#include "framework/files/FolderItem.h"
#include "punctuation/ListNames.h"

class ListsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Saves a list file directly and brings the names up to date.
  static void WriteList(const std::string& name, const std::vector<std::int32_t>& codes);
  static void WriteRaw(const std::string& name, const std::string& bytes);
  static std::optional<std::string> ReadList(const std::string& name);
  static std::optional<std::string> ReadDer();
  // Every file under the configuration folder and its content.
  static std::map<std::string, std::string> Snapshot();
  // The next save-changes sheets are answered so (1 do not save, 2 cancel,
  // 3 save as, 4 save); counts the sheets shown.
  static void Answer(int answer);
  static int sheetsShown;
  // Types a row in the character cell (or the code cell) and validates it.
  static void TypeRow(const std::string& text, int column = 0, bool validate = true);
  // Chooses a popup row as the user does.
  static void Choose(int row);
  static void Reload();
  // Counts a text with invisible characters included and punctuation left out.
  static void Count(const std::string& text);
  // The net number the set in force should give for that text.
  static std::int64_t ExpectedNet(const std::string& text);
  static std::int64_t Net();
  // The popup's list rows (before the separator) and command texts.
  static std::vector<std::string> ListRows();
  static std::vector<std::string> CommandRows();
  static std::vector<std::string> PrefsRows();

  static fw::PopupMenu* prefs;  // the preferences window's list popup
};
