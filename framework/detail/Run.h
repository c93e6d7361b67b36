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
// desktop file's %U gives them), as absolute paths, in order. Missing files
// and folders are kept, so that the application can say why it cannot open
// them; only empty arguments are left out.
std::vector<FolderItem> DocumentsFromArguments(const std::vector<String>& args);

}  // namespace fw::detail
