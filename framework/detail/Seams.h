// Layer internals: the state behind the test seams of framework/Testing.h,
// read by the dialogs, the modal shows and the system services.
#pragma once

#include <functional>
#include <optional>

#include "framework/FolderItem.h"
#include "framework/Text.h"

namespace fw {
class Window;
}

namespace fw::detail {

// True under tests (InitToolkit was called, or TESSARUNE_TEST is set): no
// dialog may then wait for a person, and what would be shown is recorded.
bool TestMode();
void SetTestMode(bool on);
// True when a test drives the toolkit's own file dialogs itself.
bool RealFileDialogs();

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

// The handler that replaces a modal loop (empty: none).
const std::function<void(Window&)>& ModalHandler();

}  // namespace fw::detail
