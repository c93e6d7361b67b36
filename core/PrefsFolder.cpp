#include "core/PrefsFolder.h"

fw::FolderItem DossierPreferences() {
  fw::FolderItem dossier = fw::SpecialFolder::Preferences().Child("Tessarune32 prefs");
  if (!dossier.Directory()) dossier.CreateAsFolder();
  return dossier;
}

fw::FolderItem DossierListes() {
  fw::FolderItem dossier = DossierPreferences().Child("ponctuation");
  if (!dossier.Directory()) dossier.CreateAsFolder();
  return dossier;
}

std::optional<std::string> LireFichierRegulier(const fw::FolderItem& file, std::size_t maxBytes) {
  const std::int64_t length = file.Length();  // -1 unless a regular file
  if (length < 0 || std::uint64_t(length) > maxBytes) return std::nullopt;
  return file.ReadAll(std::int64_t(maxBytes));
}
