/*
 * Maps list names to files in the lists folder that DossierListes gives, and turns every failure
 * into a message for the user. ListItem is the one gate from a name to a file: it refuses a null
 * folder and any name that IsSafeFileName rejects, so Ecrire, Lire and Supprimer only reach direct
 * children of that folder. NomsDesListes keeps the non-hidden items with a non-negative Length,
 * and AutresElements returns the rest of ItemsDuDossier. Writes hand SerializeListFile's bytes to
 * SaveFile; reads go through ReadWholeFile, capped at kMaxListFileBytes, and then ParseListFile.
 */
#include "punctuation/ListFiles.h"

#include <algorithm>

#include "core/Messages.h"
#include "core/PrefsFolder.h"
#include "counting/ListFile.h"
#include "framework/files/SaveFile.h"
#include "texts/Module1.h"

namespace listfiles {

namespace {

// A null result stands both for a missing folder and for a refused name, so a caller cannot tell
// the two apart from it alone.
fw::FolderItem ListItem(const fw::String& name) {
  const fw::FolderItem folder = DossierListes();
  if (folder.IsNull() || !fw::IsSafeFileName(name)) return {};
  return folder.Child(name);
}

}  // namespace

std::vector<fw::String> ItemsDuDossier() {
  const fw::FolderItem folder = DossierListes();
  if (folder.IsNull()) return {};
  return folder.ItemNames();
}

std::vector<fw::String> NomsDesListes() {
  const fw::FolderItem folder = DossierListes();
  std::vector<fw::String> names;
  if (folder.IsNull()) return names;
  for (fw::String& name : folder.ItemNames()) {
    // Hidden items (the save helper's temporary files among them) and
    // anything that is not a plain file are no lists.
    if (name.empty() || name[0] == '.') continue;
    if (folder.Child(name).Length() < 0) continue;
    names.push_back(std::move(name));
  }
  return names;
}

std::vector<fw::String> AutresElements() {
  // Exact equality, so a name that differs from a list only in case still counts as a list here,
  // never as another item.
  const std::vector<fw::String> lists = NomsDesListes();
  std::vector<fw::String> others;
  for (fw::String& name : ItemsDuDossier())
    if (std::find(lists.begin(), lists.end(), name) == lists.end()) others.push_back(std::move(name));
  return others;
}

fw::String Ecrire(const fw::String& name, const std::vector<std::int32_t>& codes) {
  // Built first so that each failure message opens with the same heading and the list's name.
  const fw::String failed = Module1::LFlistenonenregistree() + Messages::Nomme(name) + "\r\r";
  if (!fw::IsSafeFileName(name)) return failed + Module1::LFnomrefuse() + Module1::LFnomcaractere();
  const fw::FolderItem item = ListItem(name);
  // The name has already passed IsSafeFileName, so a null item here can only mean the folder is
  // missing, reported as NotFound.
  if (item.IsNull()) return failed + Messages::Raison(fw::FileError::NotFound);
  const fw::SaveResult saved = fw::SaveFile(item.Path(), SerializeListFile(codes));
  if (!saved) return failed + Messages::Raison(saved.failure);
  return {};
}

Lecture Lire(const fw::String& name) {
  Lecture result;
  const fw::FolderItem item = ListItem(name);
  // Only a regular file is opened: a folder, FIFO or device is no list.
  if (item.IsNull() || item.Length() < 0) return result;
  // Set before any read, so a caller can tell an unreadable list (exists, no codes, an error) from
  // a missing one (nothing set).
  result.exists = true;
  // Fills the error and returns a copy of result whose codes stay empty.
  const auto fail = [&](const fw::String& why) {
    result.error = Module1::LFlisteillisible() + Messages::Nomme(name) + "\r\r" + why;
    return result;
  };
  fw::ReadResult read = fw::ReadWholeFile(item, std::int64_t(kMaxListFileBytes));
  if (!read) return fail(Messages::Raison(read.error));
  ListFileParse parsed = ParseListFile(read.bytes);
  switch (parsed.error) {
    case ListFileError::None:
      result.codes = std::move(parsed.codes);
      return result;
    case ListFileError::BadLength:
      return fail(Module1::LFlistelongueur());
    case ListFileError::BadCode:
      return fail(Module1::LFlistecode());
    // TooLarge, and any value this switch does not name, fall through to the size message below.
    case ListFileError::TooLarge:
      break;
  }
  return fail(Messages::Raison(fw::FileError::TooLarge));
}

bool Supprimer(const fw::String& name) {
  const fw::FolderItem item = ListItem(name);
  // A missing item, and a name that ListItem refuses, count as already removed.
  if (item.IsNull() || !item.Exists()) return true;
  if (item.Directory()) return true;  // not a list: never removed
  return item.Delete();
}

fw::String EcrireDer(const fw::String& name) {
  const fw::FolderItem folder = DossierPreferences();
  // Without a preferences folder, SaveFile is given an empty path, and what it reports comes back
  // as the message.
  const fw::String path = folder.IsNull() ? fw::String() : folder.Child("der").Path();
  const fw::SaveResult saved = fw::SaveFile(path, name);
  if (!saved) return Module1::LFdernonenregistre() + "\r\r" + Messages::Raison(saved.failure);
  return {};
}

}  // namespace listfiles
