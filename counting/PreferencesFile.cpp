/*
 * Builds, checks, writes and reads the eleven radio-button Booleans and the trailing start-up list
 * name. LirePreferences refuses the whole file on any byte other than 0 or 1 or any incoherent
 * group, leaving the caller to fall back on PreferencesParDefaut. The name part is cut by
 * NomEnFinDeFichier.
 */
#include "counting/PreferencesFile.h"

PreferencesValues PreferencesParDefaut() {
  PreferencesValues v;
  // One True in each of the five groups, so the defaults pass GroupesCoherents.
  v[Pref::standard] = true;
  v[Pref::noir] = true;
  v[Pref::afficherHT] = true;
  v[Pref::remplacer] = true;
  v[Pref::utiliseeendernier] = true;
  return v;
}

bool GroupesCoherents(const PreferencesValues& v) {
  auto one = [&v](std::initializer_list<Pref> group) {
    int on = 0;
    for (Pref p : group) on += v[p] ? 1 : 0;
    // No True and two Trues both fail.
    return on == 1;
  };
  return one({Pref::standard, Pref::nano}) && one({Pref::noir, Pref::gris}) &&
         one({Pref::afficherHT, Pref::cacherHT}) && one({Pref::remplacer, Pref::ajouter, Pref::donnerlechoix}) &&
         one({Pref::utiliseeendernier, Pref::choisirlisteponct});
}

std::string EcrirePreferences(const PreferencesValues& v) {
  std::string bytes;
  bytes.reserve(kPrefCount + v.nomliste.size());
  for (bool b : v.boutons) bytes.push_back(b ? '\1' : '\0');
  bytes += v.nomliste;
  return bytes;
}

std::optional<PreferencesValues> LirePreferences(std::string_view bytes) {
  // A file of exactly kPrefCount bytes is accepted, with an empty name.
  if (bytes.size() < kPrefCount) return std::nullopt;
  PreferencesValues v;
  for (std::size_t i = 0; i < kPrefCount; ++i) {
    const unsigned char b = static_cast<unsigned char>(bytes[i]);
    if (b > 1) return std::nullopt;
    v.boutons[i] = b == 1;
  }
  if (!GroupesCoherents(v)) return std::nullopt;
  // Every byte after the Booleans is the name.
  v.nomliste = NomEnFinDeFichier(bytes.substr(kPrefCount));
  return v;
}

fw::String NomEnFinDeFichier(std::string_view bytes) {
  fw::String name;
  const char* p = bytes.data();
  const char* end = p + bytes.size();
  std::size_t used = 0;
  while (p < end) {
    char32_t cp = 0;
    const std::size_t n = fw::DecodeUtf8(p, end, cp);
    if (used + n > kNomMaxOctets) break;  // the next character would not fit whole
    fw::AppendUtf8(name, cp);
    used += n;
    p += n;
  }
  return name;
}
