// Saving results to an archive and reading it back, by drop, by the open
// dialog and from the command line; bad files and failed saves.
#include <ostream>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/MenuBar1.h"
#include "core/t.h"
#include "dialogs/favertissement.h"
#include "framework/run/Application.h"
#include "framework/files/SaveFile.h"
#include "framework/Testing.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"
#include "tests/app/AppFixture.h"
#include "texts/Module1.h"

namespace {

void Write(const fw::FolderItem& f, const std::string& bytes) { ASSERT_TRUE(fw::SaveFile(f.Path(), bytes)); }

// 1,023 'e' and one space: the whole text lies in a block of 1,024 whose
// characters keep their text.
const std::string kText = std::string(1023, 'e') + " ";
const std::string kGolden = Bytes({0, 0, 4, 0,                            // raw total 1,024
                                   0, 0, 0, 32,  0, 0, 0, 1,   1, ' ',    // code 32, once, " "
                                   0, 0, 0, 101, 0, 0, 3, 255, 1, 'e'});  // code 101, 1,023 times, "e"

TEST_F(AppTest, SavedArchiveMatchesTheLayoutAndNamesTheResults) {
  DropText(kText);
  auto folder = TempFolder();
  SaveAs(folder.Child("essai.vlk"));
  EXPECT_EQ(folder.Child("essai.vlk").ReadAll().value_or(""), kGolden);
  EXPECT_EQ(FPR().Title(), "essai");
  EXPECT_EQ(fnano().Title(), "essai");

  SaveAs(folder.Child("sans extension"));
  EXPECT_EQ(folder.Child("sans extension.vlk").ReadAll().value_or(""), kGolden);
  EXPECT_EQ(FPR().Title(), "sans extension");
}

// The save dialog proposes the window's title as the file name, without the
// blanks that the title keeps around the words of the text.
TEST_F(AppTest, ProposedArchiveNameIsTheTitleWithoutOuterBlanks) {
  DropText(" Le vieux chat dort");
  const fw::String title = FPR().Title();
  ASSERT_NE(title.front(), 'L') << title;  // the fault needs a title with a blank around it
  fw::testing::TakeFileDialogsShown();
  fw::TheApplication()->ChooseMenuItem(FichierSauvegarderlesrésultats());  // cancelled
  const auto shown = fw::testing::TakeFileDialogsShown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], "save: Le vieux.vlk");
}

TEST_F(AppTest, ArchiveReopenedGivesTheSameCountsAndAddedToItselfDoubles) {
  DropText("Déjà vu, ça 😀!");
  const auto before = FPR().t1->ttot;
  const auto emoji = FPR().t1->ttotsup;
  auto folder = TempFolder();
  auto file = SaveAs(folder.Child("r.vlk"));

  App().Effacerlesresultats();
  DropFile(file);
  EXPECT_EQ(FPR().t1->ttot, before);
  EXPECT_EQ(FPR().t1->ttotsup, emoji);
  EXPECT_EQ(FPR().t1->nbbrut, 14);
  EXPECT_EQ(FPR().Title(), " r");
  EXPECT_TRUE(FPR().t1->result);

  App().versajouter();
  DropFile(file, true);
  EXPECT_EQ(FPR().t1->nbbrut, 28);
  EXPECT_EQ(FPR().t1->ttot[U'é'], 2 * before[U'é']);
  EXPECT_EQ(FPR().t1->ttotsup.at(0x1F600), 2);
  EXPECT_EQ(FPR().Title(), " r + r");
}

TEST_F(AppTest, OpenDialogAsksAgainAfterAFileThatIsNotAnArchive) {
  auto folder = TempFolder();
  Write(folder.Child("notes.txt"), "du texte");
  Write(folder.Child("bon.vlk"), kGolden);
  fw::testing::QueueOpenDialogAnswer(folder.Child("notes.txt"));
  fw::testing::QueueOpenDialogAnswer(folder.Child("bon.vlk"));
  fw::TheApplication()->ChooseMenuItem(fichierOuvrirunearchive());
  auto messages = fw::testing::TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "notes.txt" + Module1::nestpas());
  EXPECT_EQ(FPR().t1->ttot['e'], 1023);
  EXPECT_EQ(FPR().Title(), " bon");

  fw::testing::QueueOpenDialogAnswer(fw::FolderItem());
  fw::TheApplication()->ChooseMenuItem(fichierOuvrirunearchive());
  EXPECT_TRUE(fw::testing::TakeMessages().empty());
  EXPECT_EQ(FPR().t1->ttot['e'], 1023);
}

struct BadFile {
  const char* name;
  std::string bytes;
};

void PrintTo(const BadFile& b, std::ostream* os) { *os << b.name; }

class BadArchiveTest : public AppTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadArchiveTest, IsRefusedWithAMessageAndChangesNothing) {
  DropText("abc");
  const auto ttot = FPR().t1->ttot;
  const auto title = FPR().Title();
  auto file = TempFolder().Child(std::string(GetParam().name) + ".vlk");
  Write(file, GetParam().bytes);

  DropFile(file);
  auto messages = fw::testing::TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], file.Name() + Module1::nestpas());
  EXPECT_EQ(FPR().t1->ttot, ttot);
  EXPECT_EQ(FPR().t1->nbbrut, 3);
  EXPECT_EQ(FPR().Title(), title);
  EXPECT_EQ(FPR().LBcaracteres->ListCount(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadArchiveTest,
    ::testing::Values(BadFile{"empty", ""}, BadFile{"truncated_total", Bytes({0, 0, 4})},
                      BadFile{"truncated_record", kGolden.substr(0, kGolden.size() - 3)},
                      BadFile{"code_out_of_range", Bytes({0, 0, 0, 1, 0, 0x11, 0, 0, 0, 0, 0, 1, 0})},
                      BadFile{"negative_count", Bytes({0, 0, 0, 1, 0, 0, 0, 65, 255, 255, 255, 255, 0})},
                      BadFile{"huge_text_length", Bytes({0, 0, 0, 1, 0, 0, 0, 65, 0, 0, 0, 1, 200, 'A'})},
                      BadFile{"plain_text", "Ceci est un texte, pas une archive.\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppTest, FailedSavesLeaveTheEarlierArchiveWholeAndSaySo) {
  DropText(kText);
  auto folder = TempFolder();
  auto file = SaveAs(folder.Child("garde.vlk"));
  ASSERT_EQ(file.ReadAll().value_or(""), kGolden);

  // A count that the archive's 32-bit fields cannot hold is refused.
  FPR().t1->ttot['e'] = 3'000'000'000LL;
  SaveAs(file);
  EXPECT_EQ(fw::testing::TakeMessages().size(), 1u);
  EXPECT_EQ(file.ReadAll().value_or(""), kGolden);

  // The chosen name is a folder: nothing is written, the title stays.
  FPR().t1->ttot['e'] = 1023;
  auto dir = folder.Child("dossier.vlk");
  ASSERT_TRUE(dir.CreateAsFolder());
  SaveAs(dir);
  EXPECT_EQ(fw::testing::TakeMessages().size(), 1u);
  EXPECT_TRUE(dir.Directory());
  EXPECT_EQ(FPR().Title(), "garde");
}

TEST_F(AppTest, DocumentOpenedFromOutsideIsLoadedLikeADrop) {
  auto file = TempFolder().Child("dehors.vlk");
  Write(file, kGolden);
  App().Event_OpenDocument(file);
  EXPECT_EQ(FPR().t1->ttot[' '], 1);
  EXPECT_EQ(FPR().Title(), " dehors");
}

}  // namespace

namespace {

TEST_F(AppTest, ArchiveInAskModeFollowsTheAnswerAndIsCheckedBeforeTheQuestion) {
  auto folder = TempFolder();
  auto good = folder.Child("g.vlk");
  auto bad = folder.Child("b.vlk");
  Write(good, kGolden);
  Write(bad, "pas une archive");
  DropText("xy");
  App().versdonnerlechoix();

  int asked = 0;
  bool cancel = true;
  fw::testing::SetModalHandler([&](fw::Window&) {
    ++asked;
    if (cancel)
      favertissement().PushButton1->Push();
    else
      favertissement().pbremplacer->Push();
  });

  DropFile(bad);  // refused before any question
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(fw::testing::TakeMessages().size(), 1u);

  DropFile(good);  // Annuler: nothing changes
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(FPR().t1->ttot['x'], 1);
  EXPECT_EQ(FPR().t1->ttot['e'], 0);
  EXPECT_EQ(FPR().Title(), " xy");

  cancel = false;  // Remplacer
  DropFile(good, true);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(FPR().t1->ttot['x'], 0);
  EXPECT_EQ(FPR().t1->ttot['e'], 1023);
  EXPECT_EQ(FPR().Title(), " g");
}

// The replace/add question names what arrives: a text to count or an archive
// to open. The sheet is only hidden after Ajouter, so one sheet asks about
// both kinds in turn.
struct ArrivalCase {
  const char* name;
  const char* arrivals;  // 'T' a dropped text, 'A' a dropped archive
  std::vector<std::string> titles;
};

void PrintTo(const ArrivalCase& c, std::ostream* os) { *os << c.name; }

class QuestionTitleTest : public AppTest, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(QuestionTitleTest, NamesWhatArrives) {
  auto archive = TempFolder().Child("g.vlk");
  Write(archive, kGolden);
  DropText("xy");
  App().versdonnerlechoix();
  std::vector<std::string> titles;
  fw::testing::SetModalHandler([&](fw::Window& w) {
    titles.push_back(w.Title());
    favertissement().pbajouter->Push();
  });
  for (const char* a = GetParam().arrivals; *a; ++a) {
    if (*a == 'T') DropText("zz");
    if (*a == 'A') DropFile(archive);
  }
  EXPECT_EQ(titles, GetParam().titles);
}

INSTANTIATE_TEST_SUITE_P(
    Arrivals, QuestionTitleTest,
    ::testing::Values(ArrivalCase{"Text", "T", {"Comptage d'un texte"}},
                      ArrivalCase{"Archive", "A", {"Ouverture d'archive"}},
                      ArrivalCase{"TextThenArchive", "TA", {"Comptage d'un texte", "Ouverture d'archive"}},
                      ArrivalCase{"ArchiveThenText", "AT", {"Ouverture d'archive", "Comptage d'un texte"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
