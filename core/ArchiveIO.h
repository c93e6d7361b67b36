// Results archives on disk: the save action, recognising an archive, reading
// one in full before anything changes, and merging it into the counters.
#pragma once

#include "counting/Archive.h"
#include "framework/files/FolderItem.h"
#include "framework/text/Text.h"

// The title that an archive's file name gives: the name without a ".vlk"
// extension (any other name stays whole).
fw::String TitreDArchive(const fw::String& fileName);

// Reads and checks the whole file. Returns the empty text when it is an
// archive, else the message that says why not: a file that cannot be read
// (missing, a folder, a FIFO, not allowed, ...) or whose content is not an
// archive.
fw::String VerifierArchive(const fw::FolderItem& file, ArchiveData& out);
// Whether the file is an archive: its extension and its content. Else the
// message that says why not.
fw::String RefusArchive(const fw::FolderItem& file);
// Reads and checks the whole file; on failure tells the user why and returns
// false.
bool LireArchive(const fw::FolderItem& file, ArchiveData& out);
// Merges a checked archive into the counters, appends its name to the
// titles and runs the statistics step.
void ChargerArchiveLue(const fw::FolderItem& file, const ArchiveData& archive);
