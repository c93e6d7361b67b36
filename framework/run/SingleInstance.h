// One running instance per user session: a second start hands its documents
// to the running program over a local socket and ends.
#pragma once

#include <vector>

#include "framework/text/Text.h"

namespace fw {

// Asks RunApplication to run this program once per user session under this
// name. Call before RunApplication.
void RunAsSingleInstance(const String& name);

// The socket file of that name for this user: in $XDG_RUNTIME_DIR, else in
// the temporary folder.
String SingleInstanceSocketPath(const String& name);

}  // namespace fw
