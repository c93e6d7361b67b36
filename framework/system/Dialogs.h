// Message boxes and file choosers. Each has a test seam (framework/Testing.h):
// a test sets the next answer and no dialog is shown. Once the program has
// begun to quit, none is shown: each returns at once, as cancelled.
#pragma once

#include <optional>

#include "framework/files/FolderItem.h"
#include "framework/text/Text.h"

namespace fw {

class Window;

// A message with one OK button.
void MsgBox(const String& text);

// Which button Return presses. A question whose action destroys something
// (deletes a file, replaces one) makes the cancel button the default.
enum class DefaultButton { Action, Cancel };

// A message with an action button and a cancel button; true for the action.
bool MessageDialog(const String& text, const String& actionCaption, const String& cancelCaption,
                   Window* parent = nullptr, DefaultButton defaultButton = DefaultButton::Action);

struct OpenDialogOptions {
  FolderItem InitialDirectory;
  String Title;
  String ActionButtonCaption;
  String Filter;  // "" : every file
};
// The chosen file, or a null item when the user cancelled.
FolderItem ShowOpenDialog(const OpenDialogOptions& options);

// The captions of a save dialog's type filters: the file type's ("Archives"),
// shown with its extension, and every file's. An empty caption: the type's
// name, and no filter of every file.
struct SaveDialogFilters {
  String type;
  String allFiles;
};

// Save dialog for a file type (by name) with a default name, in the
// Documents folder; a null item when cancelled.
FolderItem GetSaveFolderItem(const String& fileTypeName, const String& defaultName,
                             const SaveDialogFilters& filters = {});

}  // namespace fw
