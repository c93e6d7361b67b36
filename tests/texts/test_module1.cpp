#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "framework/System.h"
#include "tests/texts/ExpectedTexts.h"
#include "texts/Module1.h"

namespace {

// Every test starts and ends with the built-in texts.
class Module1Test : public ::testing::Test {
 protected:
  void SetUp() override { fw::SetLocalizedStrings({}); }
  void TearDown() override { fw::SetLocalizedStrings({}); }
};

std::string Qualified(const char* name) { return std::string("Module1.") + name; }

TEST_F(Module1Test, EveryAccessorReturnsItsBuiltInText) {
  for (const ExpectedText& e : AllExpectedTexts()) {
    EXPECT_EQ(e.accessor(), e.text) << e.name;
  }
}

TEST_F(Module1Test, TableHoldsTheRequiredConstantsOnce) {
  auto all = Module1::AllTexts();
  ASSERT_EQ(std::size(kExpectedTexts), 133u);
  ASSERT_EQ(all.size(), AllExpectedTexts().size());

  std::map<std::string, std::string> table;
  for (const Module1::TextEntry& t : all) {
    EXPECT_TRUE(table.emplace(std::string(t.name), std::string(t.builtInText)).second)
        << "duplicate name " << t.name;
  }
  for (const ExpectedText& e : AllExpectedTexts()) {
    auto it = table.find(e.name);
    ASSERT_NE(it, table.end()) << e.name;
    EXPECT_EQ(it->second, e.text) << e.name;
  }
}

// Each accessor asks for its own qualified name: a table that gives every
// name a distinct text shows a swapped or misspelt key.
TEST_F(Module1Test, AccessorsUseTheirQualifiedNames) {
  std::map<fw::String, fw::String> other;
  for (const ExpectedText& e : AllExpectedTexts()) other[Qualified(e.name)] = std::string("<") + e.name + ">";
  fw::SetLocalizedStrings(other);
  for (const ExpectedText& e : AllExpectedTexts()) {
    EXPECT_EQ(e.accessor(), std::string("<") + e.name + ">") << e.name;
  }
}

TEST_F(Module1Test, MissingNamesFallBackToTheBuiltInText) {
  fw::SetLocalizedStrings({{"Module1.Sanstitre", "Untitled"}, {"Module1.lang", "en"}});
  EXPECT_EQ(Module1::Sanstitre(), "Untitled");
  EXPECT_EQ(Module1::lang(), "en");
  EXPECT_EQ(Module1::Fichier(), "Fichier");

  fw::SetLocalizedStrings({{"Module1.Sanstitre", "Untitled"}});
  EXPECT_EQ(Module1::lang(), "fr");
}

// Nothing is cached: a change of the language table shows at the next call.
TEST_F(Module1Test, EveryCallAsksAgain) {
  EXPECT_EQ(Module1::Sanstitre(), Module1::Sanstitre());
  fw::SetLocalizedStrings({{"Module1.Sanstitre", "Untitled"}});
  EXPECT_EQ(Module1::Sanstitre(), "Untitled");
  fw::SetLocalizedStrings({});
  EXPECT_EQ(Module1::Sanstitre(), "Sans titre");
}

TEST_F(Module1Test, SpacesAndCarriageReturnsAreKept) {

  const fw::String cliquer = Module1::LFcliquer();
  EXPECT_EQ(cliquer.find_first_not_of(' '), 19u);
  EXPECT_EQ(cliquer.substr(19, 6), "----->");

  for (const fw::String& s : {Module1::LFlechoixdelefenetre(), Module1::LHtextfield2Fponct(),
                              Module1::LFBBplus()}) {
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s.back(), '\r') << s;
  }

  // The reading status line is joined from two texts around the count.
  EXPECT_EQ(Module1::lecture() + "1 024" + Module1::caracteres(),
            "Lecture des 1 024 caract\xC3\xA8res du texte...");
  EXPECT_EQ(fw::String("a.txt") + Module1::nestpas(),
            "a.txt n'est pas une archive Tessarune.\r\rTessarune ne peut ouvrir que les archives "
            "Tessarune.");
  EXPECT_EQ(Module1::Rang(), " Rang");
  EXPECT_EQ(Module1::Rangp(), "Rang");
}

// Slips a French reader stops at: misspellings, a platform the program does
// not run on, a window form that does not exist, doubled spaces inside a
// sentence. No text of the table may hold one.
TEST_F(Module1Test, NoKnownSlip) {
  const char* const slips[] = {
      "Valirder", "ASCCI", "differents", "Differents", "caract\xC3\xA9res", "le fen\xC3\xAAtre",
      "etre ", "presse-papier ", "Selection", "Mac OS", "Mini", "), se fait", "  ASC", "Fichier d'Aide",
  };
  for (const Module1::TextEntry& t : Module1::AllTexts()) {
    for (const char* slip : slips)
      EXPECT_EQ(t.builtInText.find(slip), std::string_view::npos) << t.name << ": " << slip;
  }
  // A caption that is cut to its first letter: "a fen\xC3\xAAtre nano."
  EXPECT_EQ(Module1::LFnano().substr(0, 3), "la ");
}

// Each menu names what it holds: the colour sub-menu is not a second "Aide",
// and no menu item ends with a full stop as a sentence does.
TEST_F(Module1Test, MenuTitlesNameWhatTheyHold) {
  EXPECT_EQ(Module1::LMcouleur(), "Couleur");
  EXPECT_NE(Module1::LMcouleur(), Module1::LMaide());
  EXPECT_EQ(Module1::LMmasquerleshelptags().back(), 's');
}

// Names and headings that must not be empty where they are shown.
TEST_F(Module1Test, BuiltInListAndCumulativeColumnHaveVisibleNames) {
  EXPECT_EQ(Module1::LFdefaut(), "Liste par d\xC3\xA9" "faut");
  EXPECT_EQ(Module1::cump(), "% cumul\xC3\xA9");
}

// Line breaks are carriage returns only; the layer converts them for display.
TEST_F(Module1Test, NoLineFeedOrTab) {
  for (const Module1::TextEntry& t : Module1::AllTexts()) {
    EXPECT_EQ(t.builtInText.find_first_of("\n\t"), std::string_view::npos) << t.name;
  }
}

}  // namespace
