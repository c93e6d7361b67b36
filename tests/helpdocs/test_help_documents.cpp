// The help documents name every menu command and every window's control a
// user acts on, with the text the program shows, so that a reader finds each
// one; the English document gives the French names as they appear on screen.
// Both say how a text arriving from another program is shown and given up.
// The captions of the print sheet and of the save-changes sheet are read
// from the sheets themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "dialogs/Fimpression.h"
#include "punctuation/Fenregistrer.h"
#include "tests/support/AppSession.h"
#include "texts/Module1.h"

namespace {

struct DocumentCase {
  const char* name;
  const char* file;
  const char* lang;
  const char* open;  // the quotation marks around a name shown on screen
  const char* close;
  const char* printSection;  // the id of the section on printing the results
  const char* escapeKey;     // the name of the key that gives up a text arriving
  // The words of the program's message for a text that arrives too slowly.
  const char* tooSlow;
  // The words that would say a dragged file is refused under the pointer.
  const char* refusedUnderThePointer;
};

void PrintTo(const DocumentCase& c, std::ostream* os) { *os << c.name; }

class HelpDocument : public ::testing::TestWithParam<DocumentCase> {
 protected:
  // The document's text as a browser lays it out: each run of blanks and
  // line ends is one space.
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    std::string text;
    for (const char c : all.str()) {
      const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t';
      if (!blank)
        text += c;
      else if (!text.empty() && text.back() != ' ')
        text += ' ';
    }
    return text;
  }
};

TEST_P(HelpDocument, NamesEveryCommandAndWindow) {
  const std::string html = Read(std::string(TESSARUNE_SOURCE_DATA_DIR) + "/Textes/" + GetParam().file);
  ASSERT_FALSE(html.empty()) << GetParam().file;
  EXPECT_NE(html.find(std::string("<html lang=\"") + GetParam().lang + "\">"), std::string::npos);
  EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);

  const fw::String shown[] = {
      // Menus.
      Module1::Fichier(), Module1::Edition(), Module1::Fenetre(), Module1::LMcouleur(), Module1::LMaide(),
      Module1::Compterlecontenudupressepapier(), Module1::Ouvrirunearchive(), Module1::Effacerlesresultats(),
      Module1::Sauvegarderlesrésultats(), Module1::Imprimerlesresultats(), Module1::PréférencesTessarune(),
      Module1::LMnouvelleliste(), Module1::LMenregistrerlaliste(), Module1::LMenregistrerlalistesous(),
      Module1::LMsupprimerlalisteponctuation(), Module1::LMimprimerlalisteponctuation(), Module1::Toutselectionner(),
      Module1::LMremplacerajouter(), Module1::LMremplacer(), Module1::LMajouter(), Module1::LMdonnerlechoix(),
      Module1::Standard(), Module1::Nano(), Module1::LMfenetreponctuation(), Module1::LMgris(), Module1::LMnoir(),
      Module1::LMaideatessarune(), Module1::LMafficherleshelptags(), Module1::LMmasquerleshelptags(),
      Module1::LMapropos(), Module1::LFQuitter(),
      // Main windows: the include boxes of both forms, the searches.
      Module1::Caractèresinvisibles(), Module1::LPonctuationM(), Module1::LFinv(), Module1::LPonct(),
      Module1::Caractèreintrouvable(), Module1::Codeintrouvable(),
      // The replace/add question under both its titles, the print sheet,
      // the punctuation window and its save-changes question.
      Module1::Comptageduntexte(), Module1::Ouverturedarchive(), Module1::Remplacer(), Module1::LFAjouter(),
      Module1::LFAnnuler(), Module1::Impression(), Module1::Imprimer(), Module1::LFnouvelleliste(),
      Module1::LFenregistrer(), Module1::LFenregistrersous(), Module1::LFsupprimer(), Module1::LFnepasenregistrer(),
      Module1::LFIntrouvable(),
      // The status lines of a text arriving from another program.
      Module1::LFreception(), Module1::LFreceptiondepot(), Module1::LFreceptionfichiers(),
      Module1::LFreceptioncourt()};
  for (const fw::String& text : shown) EXPECT_NE(html.find(text), std::string::npos) << "not named: " << text;
  EXPECT_NE(html.find(GetParam().escapeKey), std::string::npos) << "the key that gives a text up is not named";
}

// The help tells a text given up as the program tells it: a program too slow
// is not said to have stopped sending (the French words are the messages'
// own), and a file that is no archive is refused at the drop, not under the
// pointer while it is dragged.
TEST_P(HelpDocument, TellsWhatTheProgramDoesWithWhatArrives) {
  const std::string html = Read(std::string(TESSARUNE_SOURCE_DATA_DIR) + "/Textes/" + GetParam().file);
  ASSERT_FALSE(html.empty()) << GetParam().file;
  EXPECT_NE(html.find(GetParam().tooSlow), std::string::npos) << "a text too slow is not told so";
  for (const fw::String& message :
       {Module1::LFpressepapierstroplent(), Module1::LFdepottroplent(), Module1::LFcollagetroplent()})
    EXPECT_NE(message.find("arrive trop lentement pour être pris"), std::string::npos) << message;
  EXPECT_NE(html.find("arrive trop lentement pour être pris"), std::string::npos)
      << "the program's own words for a text too slow are not given";
  EXPECT_EQ(html.find(GetParam().refusedUnderThePointer), std::string::npos);
}

// The section on printing names each column box of the print sheet as the
// sheet shows it (without the blank that begins each caption), in quotation
// marks, in the order of the sheet.
TEST_P(HelpDocument, NamesThePrintSheetsCaptionsAsTheSheetShowsThem) {
  const std::string html = Read(std::string(TESSARUNE_SOURCE_DATA_DIR) + "/Textes/" + GetParam().file);
  const std::size_t start = html.find(std::string("id=\"") + GetParam().printSection + "\"");
  ASSERT_NE(start, std::string::npos);
  const std::string section = html.substr(start, html.find("<h2", start) - start);

  FimpressionWindow& sheet = Fimpression();
  const fw::CheckBox* const boxes[] = {sheet.CheckBox1, sheet.CheckBox2, sheet.CheckBox3,
                                       sheet.CheckBox4, sheet.CheckBox5, sheet.CheckBox6};
  std::size_t after = 0;
  for (const fw::CheckBox* box : boxes) {
    std::string caption = box->Caption();
    caption.erase(0, caption.find_first_not_of(' '));
    caption.erase(caption.find_last_not_of(' ') + 1);
    ASSERT_FALSE(caption.empty());
    const std::size_t at = section.find(GetParam().open + caption + GetParam().close, after);
    EXPECT_NE(at, std::string::npos) << "not named as on the sheet: " << caption << "\n" << section;
    if (at != std::string::npos) after = at;
  }
  sheet.Close();
}

// The paragraph on the save-changes sheet names its four buttons as the
// sheet shows them, left to right.
TEST_P(HelpDocument, NamesTheSaveChangesSheetsFourButtons) {
  const std::string html = Read(std::string(TESSARUNE_SOURCE_DATA_DIR) + "/Textes/" + GetParam().file);
  // The sheet takes the program's menu bar.
  testsupport::StartApplicationOnce();
  FenregistrerWindow& sheet = Fenregistrer();
  std::vector<const fw::PushButton*> buttons = {sheet.PBenregistrer, sheet.PBenregistrersous,
                                                sheet.PBnepasenregistrer, sheet.PBAnnuler};
  std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->Left() < b->Left(); });
  const auto quoted = [&](const fw::PushButton* b) { return GetParam().open + b->Caption() + GetParam().close; };

  // The paragraph that names the button which only this sheet has.
  const std::size_t named = html.find(quoted(sheet.PBnepasenregistrer));
  ASSERT_NE(named, std::string::npos);
  const std::size_t start = html.rfind("<p>", named);
  ASSERT_NE(start, std::string::npos);
  const std::string paragraph = html.substr(start, html.find("</p>", named) - start);
  std::size_t after = 0;
  for (const fw::PushButton* b : buttons) {
    const std::size_t at = paragraph.find(quoted(b), after);
    EXPECT_NE(at, std::string::npos) << "not named, or not in the sheet's order: " << b->Caption() << "\n"
                                     << paragraph;
    if (at != std::string::npos) after = at + quoted(b).size();
  }
  sheet.Close();
}

INSTANTIATE_TEST_SUITE_P(
    Languages, HelpDocument,
    ::testing::Values(DocumentCase{"French", "Aide à Tessarune.html", "fr", "\xC2\xAB ", " \xC2\xBB", "imprimer",
                                   "Échap", "arrive trop lentement pour être pris", "le pointeur montre le refus"},
                      DocumentCase{"English", "Tessarune Help.html", "en", "\xE2\x80\x9C", "\xE2\x80\x9D", "print",
                                   "Escape", "arrives too slowly to be taken", "the pointer shows the refusal"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
