// The preferences file's bytes, read back, and refused when unusable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "counting/PreferencesFile.h"

namespace {

using namespace std::string_literals;

// Every Pref listed is set true, and the list name is set, on a default-constructed value; other
// preferences keep that value's own setting.
PreferencesValues Etat(const std::vector<Pref>& on, const std::string& nom) {
  PreferencesValues v;
  for (Pref p : on) v[p] = true;
  v.nomliste = nom;
  return v;
}

// As the expected bytes show, each preference is one byte, 0 or 1, followed by the list name as
// raw UTF-8 with no length prefix or terminator. The s suffix keeps the embedded zero bytes.
TEST(PreferencesFile, KnownStateGivesExactBytes) {
  const auto v = Etat({Pref::nano, Pref::gris, Pref::cacherHT, Pref::ajouter, Pref::choisirlisteponct}, "Liste é");
  EXPECT_EQ(EcrirePreferences(v), "\0\1\0\1\0\1\0\1\0\0\1Liste \xC3\xA9"s);
  EXPECT_EQ(EcrirePreferences(PreferencesParDefaut()), "\1\0\1\0\1\0\1\0\0\1\0"s);
}

struct RoundTrip {
  const char* what;
  std::vector<Pref> on;
  const char* nom;
};

class PreferencesRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(PreferencesRoundTrip, ReadsBackWhatWasWritten) {
  const auto v = Etat(GetParam().on, GetParam().nom);
  auto lu = LirePreferences(EcrirePreferences(v));
  ASSERT_TRUE(lu);
  EXPECT_EQ(*lu, v);
}

// The name is read up to the end of the file, so a carriage return or non-ASCII text inside it
// survives the round trip.
INSTANTIATE_TEST_SUITE_P(
    States, PreferencesRoundTrip,
    ::testing::Values(
        RoundTrip{
            "defaults", {Pref::standard, Pref::noir, Pref::afficherHT, Pref::remplacer, Pref::utiliseeendernier}, ""},
        RoundTrip{"all_second",
                  {Pref::nano, Pref::gris, Pref::cacherHT, Pref::ajouter, Pref::choisirlisteponct},
                  "Mes signes"},
        RoundTrip{"ask",
                  {Pref::standard, Pref::gris, Pref::afficherHT, Pref::donnerlechoix, Pref::choisirlisteponct},
                  "日本語 ・"},
        RoundTrip{"name_with_cr",
                  {Pref::nano, Pref::noir, Pref::cacherHT, Pref::remplacer, Pref::utiliseeendernier},
                  "a\rb"}),
    [](const auto& info) { return std::string(info.param.what); });

// Each proper prefix of a complete default file is refused, from zero bytes up to one byte short;
// only the whole file reads.
TEST(PreferencesFile, ShortFilesAreRefused) {
  const std::string whole = EcrirePreferences(PreferencesParDefaut());
  for (std::size_t n = 0; n < whole.size(); ++n) EXPECT_FALSE(LirePreferences(whole.substr(0, n))) << n << " bytes";
  EXPECT_TRUE(LirePreferences(whole));
}

struct Contradiction {
  const char* what;
  std::string bytes;
};

class PreferencesContradiction : public ::testing::TestWithParam<Contradiction> {};

TEST_P(PreferencesContradiction, GivesNothing) { EXPECT_FALSE(LirePreferences(GetParam().bytes)); }

// Each choice between alternatives must have exactly one byte set; both set or neither set is
// refused. Any byte other than 0 or 1 is refused, and a trailing name does not save a file with no
// mode set.
INSTANTIATE_TEST_SUITE_P(Files, PreferencesContradiction,
                         ::testing::Values(Contradiction{"both_forms", "\1\1\1\0\1\0\1\0\0\1\0"s},
                                           Contradiction{"no_form", "\0\0\1\0\1\0\1\0\0\1\0"s},
                                           Contradiction{"both_schemes", "\1\0\1\1\1\0\1\0\0\1\0"s},
                                           Contradiction{"no_help_tag_choice", "\1\0\1\0\0\0\1\0\0\1\0"s},
                                           Contradiction{"replace_and_ask", "\1\0\1\0\1\0\1\0\1\1\0"s},
                                           Contradiction{"no_mode", "\1\0\1\0\1\0\0\0\0\1\0name"s},
                                           Contradiction{"both_lists", "\1\0\1\0\1\0\1\0\0\1\1"s},
                                           Contradiction{"boolean_byte_2", "\2\0\1\0\1\0\1\0\0\1\0"s},
                                           Contradiction{"boolean_byte_ff", "\1\0\1\0\1\0\1\0\0\xFF\0"s}),
                         [](const auto& info) { return std::string(info.param.what); });

// Each write builds the whole content afresh. The shorter result is exactly kPrefCount flag bytes
// plus the six bytes of "courte", with nothing left over from the longer name.
TEST(PreferencesFile, ALongerThenAShorterNameLeavesNoTrace) {
  auto v = Etat({Pref::standard, Pref::noir, Pref::afficherHT, Pref::remplacer, Pref::choisirlisteponct},
                "une liste au nom assez long");
  const std::string longer = EcrirePreferences(v);
  v.nomliste = "courte";
  const std::string shorter = EcrirePreferences(v);
  EXPECT_EQ(shorter.size(), kPrefCount + 6);
  EXPECT_EQ(LirePreferences(shorter)->nomliste, "courte");
  EXPECT_NE(longer, shorter);
}

// At most kNomMaxOctets bytes are kept, and a character that would cross the limit is dropped
// along with everything after it. 4095 'a' bytes plus the two-byte é make 4097, so only the 'a'
// bytes remain.
TEST(NameAtEndOfFile, IsCutOnACharacterBoundary) {
  // 4095 bytes of 'a' then a two-byte character: it does not fit whole.
  const std::string nom = std::string(kNomMaxOctets - 1, 'a') + "\xC3\xA9" + "zz";
  const fw::String lu = NomEnFinDeFichier(nom);
  EXPECT_EQ(lu, std::string(kNomMaxOctets - 1, 'a'));
  // Exactly 4096 bytes of whole characters are kept whole.
  const std::string juste = std::string(kNomMaxOctets - 2, 'a') + "\xC3\xA9";
  EXPECT_EQ(NomEnFinDeFichier(juste), juste);
  EXPECT_EQ(NomEnFinDeFichier(juste + "b"), juste);
}

// Each invalid byte, and a lead byte cut off at the end of the file, is replaced by U+FFFD (EF BF
// BD) rather than dropped.
TEST(NameAtEndOfFile, InvalidBytesBecomeReplacementCharacters) {
  EXPECT_EQ(NomEnFinDeFichier("a\xFF"
                              "b"),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(NomEnFinDeFichier("ab\xC3"), "ab\xEF\xBF\xBD");  // a cut character at the end of the file
  EXPECT_EQ(NomEnFinDeFichier(""), "");
}

// A 120-byte name comes back whole, so reading is bounded only by the byte limit above.
TEST(PreferencesFile, NameIsReadWholeBeyondAHundredBytes) {
  auto v = PreferencesParDefaut();
  v.nomliste = std::string(120, 'x');
  EXPECT_EQ(LirePreferences(EcrirePreferences(v))->nomliste, v.nomliste);
}

}  // namespace
