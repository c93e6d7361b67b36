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
  EXPECT_EQ(Module1::LFdefaut(), "");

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
  EXPECT_EQ(Module1::LFdefaut(), "");
  EXPECT_EQ(Module1::cump(), "");
  EXPECT_EQ("   " + Module1::cump(), "   ");  // printed heading of the cumulative column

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

// Line breaks are carriage returns only; the layer converts them for display.
TEST_F(Module1Test, NoLineFeedOrTab) {
  for (const Module1::TextEntry& t : Module1::AllTexts()) {
    EXPECT_EQ(t.builtInText.find_first_of("\n\t"), std::string_view::npos) << t.name;
  }
}

}  // namespace
