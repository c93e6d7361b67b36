// Results archives on disk: the save action, recognising an archive, reading
// one in full before anything changes, and merging it into the counters.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/FolderItem.h"
#include "framework/Text.h"

// An archive read and checked in full.
struct ArchiveLue {
  std::int64_t nbbrut = 0;
  struct Enregistrement {
    std::int32_t code;
    std::int64_t occurrences;
    fw::String texte;
  };
  std::vector<Enregistrement> enregistrements;
};

// The title that an archive's file name gives: the name without a ".vlk"
// extension (any other name stays whole).
fw::String TitreDArchive(const fw::String& fileName);

// Whether the file is an archive: its extension and its content.
bool EstArchive(const fw::FolderItem& file);
// Reads and checks the whole file; on failure tells the user (the file's name
// followed by the not-an-archive text) and returns false.
bool LireArchive(const fw::FolderItem& file, ArchiveLue& out);
// Merges a checked archive into the counters, appends its name to the
// titles and runs the statistics step.
void ChargerArchiveLue(const fw::FolderItem& file, const ArchiveLue& archive);
