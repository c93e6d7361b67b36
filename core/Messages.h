// Messages of the program that the interface texts do not cover: failures of
// the platform (a file that cannot be written or read) told in the same
// language as the rest of the interface.
#pragma once

#include "framework/Text.h"

namespace Messages {

// The archive could not be written; the earlier file, if any, is whole.
fw::String SauvegardeImpossible(const fw::String& name, const fw::String& reason);
// A count too large for the archive's 32-bit fields.
fw::String ArchiveTropGrande(const fw::String& name);
// A file that is not a valid archive: its name followed by the usual text.
fw::String PasUneArchive(const fw::String& name);

}  // namespace Messages
