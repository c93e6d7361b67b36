// The preferences file "tessaruneprefs": eleven Booleans of one byte each
// (0 or 1), one per radio button of the preferences window, then the UTF-8
// bytes of the start-up list's name to the end of the file (no length, no
// terminator). Pure functions: the window and the opening read and write
// through them.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "framework/text/Text.h"

// The radio buttons, in the order of the file.
enum class Pref : std::size_t {
  standard,
  nano,
  noir,
  gris,
  afficherHT,
  cacherHT,
  remplacer,
  ajouter,
  donnerlechoix,
  utiliseeendernier,
  choisirlisteponct,
};
inline constexpr std::size_t kPrefCount = 11;

struct PreferencesValues {
  std::array<bool, kPrefCount> boutons{};
  fw::String nomliste;  // the list chosen for start-up

  bool operator[](Pref p) const { return boutons[std::size_t(p)]; }
  bool& operator[](Pref p) { return boutons[std::size_t(p)]; }
  friend bool operator==(const PreferencesValues&, const PreferencesValues&) = default;
};

// A name read at the end of a file is kept to this many bytes, cut on a
// character boundary.
inline constexpr std::size_t kNomMaxOctets = 4096;
// Larger preference or last-list files are not read at all.
inline constexpr std::size_t kFichierNomMaxOctets = 1 << 20;

// The values when the file is missing or unusable: standard window, black
// scheme, help tags shown, replacing, the last list used; no name.
PreferencesValues PreferencesParDefaut();

// Whether each group (form, scheme, help tags, replace/add, start-up list)
// holds exactly one True.
bool GroupesCoherents(const PreferencesValues& v);

// The file's bytes for these values.
std::string EcrirePreferences(const PreferencesValues& v);

// The values of a file's bytes; nothing when the file is short, holds a
// Boolean byte other than 0 or 1, or a group without exactly one True.
std::optional<PreferencesValues> LirePreferences(std::string_view bytes);

// A name stored as raw UTF-8 to the end of a file: at most kNomMaxOctets
// bytes, never cut inside a character; invalid bytes become U+FFFD.
fw::String NomEnFinDeFichier(std::string_view bytes);
