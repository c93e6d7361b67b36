/*
 * Finds the preferences folder and its "ponctuation" subfolder, creating each one when it is not a
 * directory. A failed creation gives a null item.
 */
#include "core/PrefsFolder.h"

fw::FolderItem DossierPreferences() {
  fw::FolderItem folder = fw::SpecialFolder::Preferences().Child("Tessarune32 prefs");
  if (!folder.Directory() && !folder.CreateAsFolder()) return {};
  return folder;
}

fw::FolderItem DossierListes() {
  const fw::FolderItem prefs = DossierPreferences();
  if (prefs.IsNull()) return {};
  fw::FolderItem folder = prefs.Child("ponctuation");
  if (!folder.Directory() && !folder.CreateAsFolder()) return {};
  return folder;
}
