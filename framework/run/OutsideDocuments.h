// Layer internals: documents handed to the program from outside (the command
// line, a later start of the program). They wait, in arrival order, until the
// program can take one, and are then raised one at a time as
// Event_OpenDocument; never while a dialog is up or the program is busy.
#pragma once

#include <vector>

#include "framework/files/FolderItem.h"

namespace fw {
class Application;
}

namespace fw::detail {

// Adds documents at the end of the queue and opens what the program can take now.
void ReceiveOutsideDocuments(const std::vector<FolderItem>& documents);
// From now on the queue opens its documents in app (the program has opened).
void StartOutsideDocuments(Application& app);
// The run is over: what waits is dropped.
void StopOutsideDocuments();
// Documents received so far, and those still waiting.
long OutsideDocumentsReceived();
int OutsideDocumentsWaiting();

}  // namespace fw::detail
