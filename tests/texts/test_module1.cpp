#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/system/System.h"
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
    EXPECT_TRUE(table.emplace(std::string(t.name), std::string(t.builtInText)).second) << "duplicate name " << t.name;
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

  for (const fw::String& s : {Module1::LFlechoixdelefenetre(), Module1::LHtextfield2Fponct(), Module1::LFBBplus()}) {
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s.back(), '\r') << s;
  }

  // The reading status line is joined from two texts around the count.
  EXPECT_EQ(Module1::lecture() + fw::Format(1024, "###,####,####") + Module1::caracteres(),
            "Lecture des 1\u202F024 caract\xC3\xA8res du texte...");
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
      "Valirder",
      "ASCCI",
      "differents",
      "Differents",
      "caract\xC3\xA9res",
      "le fen\xC3\xAAtre",
      "etre ",
      "presse-papier ",
      "Selection",
      "Mac OS",
      "Mini",
      "), se fait",
      "  ASC",
      "Fichier d'Aide",
      // Capitals without their accent; a menu that does not exist.
      "Edition",
      "A l'",
      "menu/",
      "Click",
      // Word for word from English ("did not answer the request for the text").
      "la demande du texte",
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

// Titles, headings, menus and command rows begin with a capital, as their
// neighbours do; a capital keeps its accent.
struct CapitalCase {
  const char* name;
  fw::String (*accessor)();
  const char* start;
};

void PrintTo(const CapitalCase& c, std::ostream* os) { *os << c.name; }

class CapitalTest : public Module1Test, public ::testing::WithParamInterface<CapitalCase> {};

TEST_P(CapitalTest, BeginsWithItsCapital) {
  EXPECT_EQ(GetParam().accessor().rfind(GetParam().start, 0), 0u) << GetParam().accessor();
}

INSTANTIATE_TEST_SUITE_P(Texts, CapitalTest,
                         ::testing::Values(
                             // The punctuation window's title, also the heading of its section of
                             // the preferences.
                             CapitalCase{"PunctuationWindowTitle", &Module1::LPonctuation, "P"},
                             // The command rows of the list popup and the delete question's button.
                             CapitalCase{"NewListRow", &Module1::LFnouvelleliste, "N"},
                             CapitalCase{"SaveRow", &Module1::LFenregistrer, "E"},
                             CapitalCase{"SaveAsRow", &Module1::LFenregistrersous, "E"},
                             CapitalCase{"DeleteRow", &Module1::LFsupprimer, "S"},
                             // The menu beside "\xC3\x80 propos de Tessarune".
                             CapitalCase{"EditMenu", &Module1::Edition,
                                         "\xC3\x89"
                                         "dition"},
                             CapitalCase{"AboutItem", &Module1::LMapropos, "\xC3\x80 propos"},
                             // The preferences' labels before each group of choices.
                             CapitalCase{"AtOpeningWindow", &Module1::LFalouvertureafficher, " \xC3\x80 l'ouverture"},
                             CapitalCase{"AtOpeningColour", &Module1::LFalouverturecouleur, " \xC3\x80 l'ouverture"},
                             CapitalCase{"AtOpeningHelpTags", &Module1::LFalouverture, " \xC3\x80 l'ouverture"},
                             CapitalCase{"AtOpeningList", &Module1::LFalouvertureliste, " \xC3\x80 l'ouverture"},
                             CapitalCase{"AtOpeningReplaceAdd", &Module1::LFlorsdun, "\xC3\x80 l'ouverture"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The preferences name the menu whose check mark they set at the opening.
TEST_F(Module1Test, ReplaceAddPreferenceNamesTheRealMenu) {
  EXPECT_NE(Module1::LFlorsdun().find(" menu " + Module1::LMremplacerajouter() + ","), fw::String::npos)
      << Module1::LFlorsdun();
}

// The program writes its counts grouped by thousands with a narrow no-break
// space (U+202F), as its number patterns do: no text groups digits with a
// comma, a point, a plain space or a no-break space instead, and the limit
// of the archive format reads as the program writes that count.
TEST_F(Module1Test, NumbersAreGroupedAsTheProgramGroupsThem) {
  const std::string separators[] = {",", ".", " ", "\xC2\xA0"};
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  for (const Module1::TextEntry& t : Module1::AllTexts()) {
    const std::string_view text = t.builtInText;
    for (std::size_t i = 1; i < text.size(); ++i) {
      if (!digit(text[i - 1])) continue;
      for (const std::string& separator : separators) {
        if (text.substr(i, separator.size()) != separator) continue;
        const std::size_t after = i + separator.size();
        const bool threeDigits = after + 3 <= text.size() && digit(text[after]) && digit(text[after + 1]) &&
                                 digit(text[after + 2]) && (after + 3 == text.size() || !digit(text[after + 3]));
        EXPECT_FALSE(threeDigits) << t.name << ": " << text;
      }
    }
  }
  EXPECT_EQ(fw::Format(2147483647, "###,####,####,###"), "2\u202F147\u202F483\u202F647");
  EXPECT_NE(Module1::LFnombretropgrand().find(fw::Format(2147483647, "###,####,####,###")), fw::String::npos);
}

// Names and headings that must not be empty where they are shown.
TEST_F(Module1Test, BuiltInListAndCumulativeColumnHaveVisibleNames) {
  EXPECT_EQ(Module1::LFdefaut(),
            "Liste par d\xC3\xA9"
            "faut");
  EXPECT_EQ(Module1::cump(), "% cumul\xC3\xA9");
}

// The sentences of a text, and the words of a sentence (ASCII letters
// lowered; accented letters kept as they are).
std::vector<std::string> Sentences(std::string_view text) {
  std::vector<std::string> sentences(1);
  for (char c : text) {
    if (c == '.' || c == '!' || c == '?' || c == '\r') {
      if (!sentences.back().empty()) sentences.emplace_back();
    } else {
      sentences.back() += c;
    }
  }
  return sentences;
}

std::vector<std::string> Words(std::string_view sentence) {
  std::vector<std::string> words(1);
  const char* p = sentence.data();
  const char* const end = p + sentence.size();
  while (p < end) {
    const char* const start = p;
    char32_t cp = 0;
    p += fw::DecodeUtf8(p, end, cp);
    const bool letter = (cp < 0x80 && std::isalpha(int(cp))) || (cp >= 0xC0 && cp < 0x2000);
    if (!letter) {
      if (!words.back().empty()) words.emplace_back();
      continue;
    }
    words.back() += cp < 0x80 ? std::string(1, char(std::tolower(int(cp)))) : std::string(start, p);
  }
  if (words.back().empty()) words.pop_back();
  return words;
}

// A sentence says a thing once: no two words of four letters or more come
// twice in the same order in one sentence ("trop lentement ... mais trop
// lentement").
TEST_F(Module1Test, NoSentenceRepeatsAPhrase) {
  for (const Module1::TextEntry& t : Module1::AllTexts()) {
    for (const std::string& sentence : Sentences(t.builtInText)) {
      const std::vector<std::string> words = Words(sentence);
      std::set<std::pair<std::string, std::string>> seen;
      for (std::size_t i = 1; i < words.size(); ++i) {
        if (fw::Len(words[i - 1]) < 4 || fw::Len(words[i]) < 4) continue;
        EXPECT_TRUE(seen.emplace(words[i - 1], words[i]).second)
            << t.name << ": \"" << words[i - 1] << " " << words[i] << "\" twice in: " << sentence;
      }
    }
  }
}

// A sentence that asks for the act that starts again (drop it again) does not
// then ask to start again as well: "D\xC3\xA9posez l'archive \xC3\xA0 nouveau, puis
// recommencez" says one thing twice.
TEST_F(Module1Test, NoSentenceAsksTwiceForTheSameRetry) {
  for (const Module1::TextEntry& t : Module1::AllTexts()) {
    for (const std::string& sentence : Sentences(t.builtInText)) {
      const std::vector<std::string> words = Words(sentence);
      const auto has = [&](const char* word) { return std::find(words.begin(), words.end(), word) != words.end(); };
      EXPECT_FALSE(has("d\xC3\xA9posez") && has("recommencez")) << t.name << ": " << sentence;
    }
  }
}

// French quotes a name between \xC2\xAB and \xC2\xBB, as the messages and the
// help do: no text holds a straight double quote, the halves of a message
// joined around a name included.
TEST_F(Module1Test, NoStraightDoubleQuote) {
  for (const Module1::TextEntry& t : Module1::AllTexts())
    EXPECT_EQ(t.builtInText.find('"'), std::string_view::npos) << t.name << ": " << t.builtInText;
}

// What refuses a name or a row the user typed speaks of what the user can
// count: characters, not bytes, which accented letters make two or more.
TEST_F(Module1Test, RefusalsOfWhatIsTypedCountNoBytes) {
  int refusals = 0;
  for (const Module1::TextEntry& t : Module1::AllTexts()) {
    if (t.name.rfind("LFnom", 0) != 0 && t.name.rfind("LFrangee", 0) != 0) continue;
    ++refusals;
    EXPECT_EQ(t.builtInText.find("octet"), std::string_view::npos) << t.name << ": " << t.builtInText;
  }
  EXPECT_GT(refusals, 0);
}

// Line breaks are carriage returns only; the layer converts them for display.
TEST_F(Module1Test, NoLineFeedOrTab) {
  for (const Module1::TextEntry& t : Module1::AllTexts()) {
    EXPECT_EQ(t.builtInText.find_first_of("\n\t"), std::string_view::npos) << t.name;
  }
}

}  // namespace
