// Messages about files that cannot be read or written, assembled from the
// interface texts around the file's name; the reason is worded from the
// kind of failure, never from the system's own (English) text.
#pragma once

#include "framework/files/FileError.h"
#include "framework/text/Text.h"
#include "framework/transfer/TransferOutcome.h"

namespace Messages {

// A file's or a list's name as a message quotes it: « name ».
fw::String Nomme(const fw::String& name);
// Why a file could not be read or written.
fw::String Raison(fw::FileError failure);
// The archive could not be written; the earlier file, if any, is whole.
fw::String SauvegardeImpossible(const fw::String& name, fw::FileError failure);
// A count too large for the archive's 32-bit fields.
fw::String ArchiveTropGrande(const fw::String& name);
// A file that could not be read at all (missing, a folder, not a regular
// file, not allowed, ...).
fw::String LectureImpossible(const fw::String& name, fw::FileError failure);
// A file that is not a valid archive: its name followed by the usual text.
fw::String PasUneArchive(const fw::String& name);

// Where a text from another program was to arrive.
enum class Provenance { PressePapiers, Depot, Collage };
// What the user is told of a text from another program that is not taken:
// why it did not come whole, or that there was no text (`vide`: the text
// taken is empty); "" when there is nothing to say (a text to take, a text
// given up by the user, nothing to paste).
fw::String TexteNonPris(fw::TransferOutcome issue, bool vide, Provenance provenance);
// What the user is told of a dropped file list that did not come whole: ""
// when there is nothing to say (taken, none offered, given up by the user).
fw::String ListeNonPrise(fw::TransferOutcome issue);

}  // namespace Messages
