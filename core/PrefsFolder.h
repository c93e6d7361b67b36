// The preferences folder "Tessarune32 prefs" in the user's configuration
// folder, and the punctuation lists' folder inside it.
#pragma once

#include "framework/files/FolderItem.h"

// The folder, created when missing (a null item when it cannot be created).
fw::FolderItem DossierPreferences();
// The list files' folder "ponctuation" inside it, created when missing (a
// null item when it cannot be created).
fw::FolderItem DossierListes();
