// The preferences folder "Tessarune32 prefs" in the user's configuration
// folder, and the one way its small files are read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "framework/FolderItem.h"

// The folder, created when missing.
fw::FolderItem DossierPreferences();
// The list files' folder "ponctuation" inside it, created when missing.
fw::FolderItem DossierListes();

// The whole content of a regular file of at most maxBytes; nothing for a
// missing, unreadable or larger file, and nothing for a folder, FIFO, device
// or socket (checked before the file is opened, so nothing can block).
std::optional<std::string> LireFichierRegulier(const fw::FolderItem& file, std::size_t maxBytes);
