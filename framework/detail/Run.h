// Layer internals: the run of the program (quitting, the command line).
#pragma once

#include <vector>

#include "framework/FolderItem.h"
#include "framework/Text.h"

namespace fw::detail {

// Asks the open windows to close, from the event loop, then ends the run with
// code; a window that refuses to close cancels the quit.
void RequestQuit(int code);
// True from a quit request until it is carried out or cancelled.
bool QuitUnderWay();

// The documents named on the command line (paths, or file: addresses as a
// desktop file's %U gives them): the existing files, as absolute paths, in
// order. Folders and missing files are left out.
std::vector<FolderItem> DocumentsFromArguments(const std::vector<String>& args);

}  // namespace fw::detail
