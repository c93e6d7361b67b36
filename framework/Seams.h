// Layer internals: the state behind the test seams of framework/Testing.h,
// read by the dialogs, the modal shows and the system services.
#pragma once

#include <functional>
#include <optional>

#include "framework/text/Text.h"

// Declared only: files/ reads these seams (SpecialFolder.cpp), so this header
// stands below it.
namespace fw {
class FolderItem;
class Window;
}

namespace fw::detail {

// True once a test program switched the seams on (testing::Enable): no
// dialog may then wait for a person, and what would be shown is recorded.
// Queued answers and the modal handler are used only then.
bool TestMode();
// True when a test drives the toolkit's own file dialogs itself.
bool RealFileDialogs();
// Windows built since the program started.
int WindowsMade();

// Records what the user would have seen (kept only in test mode).
void RecordMessage(const String& text);
void RecordFileDialog(const String& what);
void RecordOpenedDocument(const String& pathOrUrl);
void RecordScript(int id);

// Next queued answers, if any.
std::optional<bool> NextMessageDialogAnswer();
std::optional<FolderItem> NextOpenDialogAnswer();
std::optional<FolderItem> NextSaveDialogAnswer();
// The PDF file the next print job goes to ("": cancelled), if a test set one.
std::optional<String> NextPrintToPdf();

// The data folder a test program chose for SpecialFolder::Resources(), if any.
std::optional<FolderItem> ResourcesFolderForTests();

// The handler that replaces a modal loop (empty: none).
const std::function<void(Window&)>& ModalHandler();

}  // namespace fw::detail
