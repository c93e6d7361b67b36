// The punctuation lists on disk: the lists folder "ponctuation" and the
// last-list file "der" in the preferences folder. Every write is atomic and
// every failure comes back as a text for the user; readers open regular files
// only and check the whole content before anything uses it.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/files/FolderItem.h"
#include "framework/text/Text.h"

namespace listfiles {

// Names of the saved lists, in the folder's own order: regular files only,
// names that begin with a dot left out.
std::vector<fw::String> NomsDesListes();
// Names of every item of the lists folder (a new name must differ from each).
std::vector<fw::String> ItemsDuDossier();
// Those of them that are no list: hidden items, folders, FIFOs and the like.
std::vector<fw::String> AutresElements();

// Writes a list; "" on success, else the message for the user.
fw::String Ecrire(const fw::String& name, const std::vector<std::int32_t>& codes);

struct Lecture {
  bool exists = false;                             // the lists folder holds a regular file of that name
  std::optional<std::vector<std::int32_t>> codes;  // nothing: refused
  fw::String error;                                // the message for the user when refused
};
Lecture Lire(const fw::String& name);

// Removes a list's file; false when it existed and could not be removed.
bool Supprimer(const fw::String& name);

// Writes the last-list file: "" on success, else the message for the user.
// (It is read back at opening with the preferences.)
fw::String EcrireDer(const fw::String& name);

}  // namespace listfiles
