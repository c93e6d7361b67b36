// What the user is told of a text or a file list from another program that
// is not taken, for each way it fails and each way it arrives.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "core/Messages.h"
#include "framework/system/System.h"
#include "texts/Module1.h"

namespace {

using fw::TransferOutcome;

// The four ways a text or a list comes from another program.
enum class Kind { Clipboard, DroppedText, DroppedFiles, Paste };

const Kind kKinds[] = {Kind::Clipboard, Kind::DroppedText, Kind::DroppedFiles, Kind::Paste};

fw::String Told(TransferOutcome outcome, Kind kind) {
  switch (kind) {
    case Kind::Clipboard:
      return Messages::TexteNonPris(outcome, false, Messages::Provenance::PressePapiers);
    case Kind::DroppedText:
      return Messages::TexteNonPris(outcome, false, Messages::Provenance::Depot);
    case Kind::DroppedFiles:
      return Messages::ListeNonPrise(outcome);
    case Kind::Paste:
      break;
  }
  return Messages::TexteNonPris(outcome, false, Messages::Provenance::Collage);
}

using Text = fw::String (*)();
fw::String Nothing() { return {}; }

// One outcome: its text for the clipboard, a dropped text, a dropped file
// list and a paste ("" where nothing is said).
struct OutcomeCase {
  const char* name;
  TransferOutcome outcome;
  Text clipboard, droppedText, droppedFiles, paste;

  Text For(Kind kind) const {
    switch (kind) {
      case Kind::Clipboard:
        return clipboard;
      case Kind::DroppedText:
        return droppedText;
      case Kind::DroppedFiles:
        return droppedFiles;
      case Kind::Paste:
        break;
    }
    return paste;
  }
};

void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

const OutcomeCase kOutcomes[] = {
    {"Taken", TransferOutcome::Taken, &Nothing, &Nothing, &Nothing, &Nothing},
    // Nothing to paste leaves the field as it is; a drop of files none of
    // which is offered is no drop of files.
    {"NotOffered", TransferOutcome::NotOffered, &Module1::lepressepapiersnecontient, &Module1::LFledepotnecontient,
     &Nothing, &Nothing},
    {"NotText", TransferOutcome::NotText, &Module1::LFpressepapierspastexte, &Module1::LFdepotpastexte,
     &Module1::LFdepotfichierspasliste, &Module1::LFcollagepastexte},
    {"NoAnswer", TransferOutcome::NoAnswer, &Module1::LFpressepapierssansreponse, &Module1::LFdepotsansreponse,
     &Module1::LFdepotfichierssansreponse, &Module1::LFcollagesansreponse},
    {"Stopped", TransferOutcome::Stopped, &Module1::LFpressepapiersinterrompu, &Module1::LFdepotinterrompu,
     &Module1::LFdepotfichiersinterrompu, &Module1::LFcollageinterrompu},
    {"TooSlow", TransferOutcome::TooSlow, &Module1::LFpressepapierstroplent, &Module1::LFdepottroplent,
     &Module1::LFdepotfichierstroplent, &Module1::LFcollagetroplent},
    {"SourceLeft", TransferOutcome::SourceLeft, &Module1::LFpressepapiersferme, &Module1::LFdepotferme,
     &Module1::LFdepotfichiersferme, &Module1::LFcollageferme},
    {"TooLarge", TransferOutcome::TooLarge, &Module1::LFpressepapierstropgrand, &Module1::LFdepottropgrand,
     &Module1::LFdepotfichierstroplong, &Module1::LFcollagetropgrand},
    // Given up by the user, who knows why.
    {"Cancelled", TransferOutcome::Cancelled, &Nothing, &Nothing, &Nothing, &Nothing},
};

class MessagesTest : public ::testing::Test {
 protected:
  void SetUp() override { fw::SetLocalizedStrings({}); }
};

class OutcomeMessage : public MessagesTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(OutcomeMessage, IsTheTextOfThatOutcomeForEachKind) {
  for (Kind kind : kKinds) EXPECT_EQ(Told(GetParam().outcome, kind), GetParam().For(kind)()) << int(kind);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, OutcomeMessage, ::testing::ValuesIn(kOutcomes),
                         [](const auto& info) { return std::string(info.param.name); });

// Two different failures are never told with one text: a source that never
// answered is not said to have stopped, nor one that sent no list.
TEST_F(MessagesTest, EachFailureHasItsOwnTextForEachKind) {
  for (Kind kind : kKinds) {
    std::set<fw::String> seen;
    for (const OutcomeCase& c : kOutcomes) {
      const fw::String told = Told(c.outcome, kind);
      if (told.empty()) continue;
      EXPECT_TRUE(seen.insert(told).second) << c.name << " (kind " << int(kind) << "): " << told;
    }
  }
}

// A source that never answered is told so, whatever it was to send.
TEST_F(MessagesTest, ASilentSourceIsToldItDidNotAnswer) {
  for (Kind kind : kKinds) {
    const fw::String told = Told(TransferOutcome::NoAnswer, kind);
    EXPECT_NE(told.find("n'a pas r\xC3\xA9pondu"), fw::String::npos) << told;
    EXPECT_EQ(told.find("cess\xC3\xA9"), fw::String::npos) << told;
  }
}

// An empty text taken whole is told as a clipboard or a drop with no text;
// an empty paste is silent.
TEST_F(MessagesTest, AnEmptyTextIsToldAsNoText) {
  EXPECT_EQ(Messages::TexteNonPris(TransferOutcome::Taken, true, Messages::Provenance::PressePapiers),
            Module1::lepressepapiersnecontient());
  EXPECT_EQ(Messages::TexteNonPris(TransferOutcome::Taken, true, Messages::Provenance::Depot),
            Module1::LFledepotnecontient());
  EXPECT_EQ(Messages::TexteNonPris(TransferOutcome::Taken, true, Messages::Provenance::Collage), "");
}

// A message about a file names it as French quotes a name, the quotation
// marks held to it by no-break spaces so that a line never ends inside them.
struct NamedCase {
  const char* name;
  fw::String (*message)(const fw::String& fileName);
};

void PrintTo(const NamedCase& c, std::ostream* os) { *os << c.name; }

class NamedFileMessage : public MessagesTest, public ::testing::WithParamInterface<NamedCase> {};

TEST_P(NamedFileMessage, QuotesTheNameWithGuillemets) {
  const fw::String told = GetParam().message("Essai final.vlk");
  EXPECT_NE(told.find("\u00AB\u00A0"
                      "Essai final.vlk\u00A0\u00BB "),
            fw::String::npos)
      << told;
  EXPECT_EQ(told.find('"'), fw::String::npos) << told;
}

INSTANTIATE_TEST_SUITE_P(
    Messages, NamedFileMessage,
    ::testing::Values(
        NamedCase{"NotSaved",
                  [](const fw::String& n) { return Messages::SauvegardeImpossible(n, fw::FileError::NoSpace); }},
        NamedCase{"CountTooLarge", [](const fw::String& n) { return Messages::ArchiveTropGrande(n); }},
        NamedCase{"NotRead",
                  [](const fw::String& n) { return Messages::LectureImpossible(n, fw::FileError::NotFound); }},
        NamedCase{"Name", [](const fw::String& n) { return Messages::Nomme(n) + " "; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
