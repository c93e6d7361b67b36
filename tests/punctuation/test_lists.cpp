// Punctuation lists through the window: the popup and its command rows,
// saving under a new name and starting again, hostile names, refused files,
// switching lists with unsaved changes, row editing, new lists and deletes.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "ListsFixture.h"
#include "core/App.h"
#include "core/PrefsFolder.h"
#include "counting/ListFile.h"
#include "framework/Testing.h"
#include "punctuation/Fenregistrer.h"
#include "punctuation/Fponctuation.h"
#include "tests/support/TempDir.h"
#include "texts/Module1.h"

namespace {

using Codes = std::vector<std::int32_t>;
using Rows = std::vector<std::string>;

const Rows kBuiltInCommands{"Nouvelle liste", "Enregistrer sous"};
const Rows kSavedCommands{"Nouvelle liste", "Enregistrer", "Enregistrer sous", "Supprimer"};

TEST_F(ListsTest, PopupShowsTheListsThenTheCommandsOfTheListShown) {
  WriteList("Alpha", {33});
  WriteList("Enregistrer", {46, 44});  // a list may bear a command's text
  WriteRaw(".cachée", "");
  std::filesystem::create_directories(std::filesystem::path(DossierListes().Path()) / "dossier");
  Reload();
  auto& w = Fponctuation();
  ASSERT_EQ(ListRows().size(), 3u);
  EXPECT_EQ(ListRows()[0], Module1::LFdefaut());
  EXPECT_EQ(PrefsRows(), ListRows());
  EXPECT_EQ(CommandRows(), kBuiltInCommands);

  const int enregistrer = listnames::Find("Enregistrer");
  ASSERT_GT(enregistrer, 0);
  Choose(enregistrer);
  EXPECT_EQ(w.nomlisteencours, "Enregistrer");
  EXPECT_EQ(w.CodesEnVigueur(), (Codes{46, 44}));
  EXPECT_EQ(CommandRows(), kSavedCommands);
  EXPECT_EQ(w.labeltotal->Text(), "tot.\r2");
  EXPECT_EQ(ReadDer(), "Enregistrer");
  EXPECT_EQ(*w.CommandeDeLaRangee(w.PopupMenu1->ListCount() - 1), FponctuationWindow::Commande::Supprimer);

  Choose(0);
  EXPECT_EQ(CommandRows(), kBuiltInCommands);
  EXPECT_EQ(w.Listbox1->ListCount(), 69);
  EXPECT_EQ(ReadDer(), "");
}

TEST_F(ListsTest, SavedUnderANewNameItIsTheListInForceAfterARestart) {
  auto& w = Fponctuation();
  App().OuvrirFponctuation();
  TypeRow("a");
  EXPECT_TRUE(w.changementsnonenregistres);
  EXPECT_EQ(w.Listbox1->Cell(69, 1), "     97");

  w.enregistrerlisteponctsous();
  w.TextField1->SetText("Mes signes");
  ASSERT_TRUE(w.PBValider->Enabled());
  w.PBValider->Push();
  EXPECT_FALSE(w.enregistrerlistesousencours);
  EXPECT_FALSE(w.changementsnonenregistres);
  Codes expected = App().ponct;
  expected.push_back(97);
  EXPECT_EQ(ReadList("Mes signes"), SerializeListFile(expected));
  EXPECT_EQ(ReadDer(), "Mes signes");
  EXPECT_EQ(ListRows(), (Rows{Module1::LFdefaut(), "Mes signes"}));
  EXPECT_EQ(PrefsRows(), ListRows());
  EXPECT_EQ(w.PopupMenu1->Text(), "Mes signes");
  EXPECT_EQ(CommandRows(), kSavedCommands);

  // A new run: the list named by "der" selected and in force before the
  // window is ever shown, and still so once it is.
  App().fermerfponctuation();
  App().Lirepreferences();
  OuvrirLesListesPonctuation(true, false);
  EXPECT_EQ(w.PopupMenu1->Text(), "Mes signes");
  EXPECT_EQ(prefs->Text(), "Mes signes");
  EXPECT_EQ(w.CodesEnVigueur(), expected);
  Count("a, b.");
  EXPECT_EQ(Net(), 2);  // the space and b
  App().OuvrirFponctuation();
  EXPECT_EQ(w.CodesEnVigueur(), expected);
  EXPECT_EQ(Net(), 2);
  App().fermerfponctuation();
}

struct NameCase {
  const char* label;
  std::string name;
  fw::String (*reason)();
};

class HostileName : public ListsTest, public ::testing::WithParamInterface<NameCase> {};

// `n` times `s`.
std::string Times(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// The refusal of a name too long: how many of its first characters it may keep.
template <int kept>
fw::String Keep() {
  return Module1::LFnomtroplong() + std::to_string(kept) + Module1::LFnomtroplongfin();
}
fw::String Keep127() { return Keep<127>(); }
fw::String Keep255() { return Keep<255>(); }
fw::String Keep63() { return Keep<63>(); }

// Valider takes the name typed and, when it cannot be a list's, says which
// rule it breaks; nothing is written and the name stays to be corrected.
TEST_P(HostileName, IsRefusedWithTheReasonAndNothingIsWritten) {
  WriteList("Existante", {33});
  // Items of the lists folder that are no list hold their names too.
  const std::filesystem::path folder = DossierListes().Path();
  std::filesystem::create_directories(folder / "Dossier");
  ASSERT_EQ(::mkfifo((folder / "Tube").c_str(), 0600), 0);
  Reload();
  auto& w = Fponctuation();
  const auto before = Snapshot();
  w.enregistrerlisteponctsous();
  w.TextField1->SetText(GetParam().name);
  ASSERT_TRUE(w.PBValider->Enabled());
  EXPECT_TRUE(w.PBValider->Default());
  fw::testing::TakeMessages();
  w.PBValider->Push();
  EXPECT_EQ(fw::testing::TakeMessages(), std::vector<fw::String>{Module1::LFnomrefuse() + GetParam().reason()});
  EXPECT_TRUE(w.enregistrerlistesousencours);
  EXPECT_EQ(w.TextField1->Text(), GetParam().name);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(ListRows(), (Rows{Module1::LFdefaut(), "Existante"}));
  w.PBAnnuler->Push();
}

INSTANTIATE_TEST_SUITE_P(Names, HostileName,
                         ::testing::Values(NameCase{"slash", "a/b", &Module1::LFnomcaractere},
                                           NameCase{"parentPath", "../x", &Module1::LFnompoint},
                                           NameCase{"dot", ".", &Module1::LFnomreserve},
                                           NameCase{"dotDot", "..", &Module1::LFnomreserve},
                                           // A name has 255 bytes at most: 128 letters of two bytes
                                           // each, or 300 of one, or 64 of four, are refused whole,
                                           // never cut, with the characters that may be kept.
                                           NameCase{"tooLong", Times("\u00E9", 128), &Keep127},
                                           NameCase{"tooManyLetters", Times("n", 300), &Keep255},
                                           NameCase{"tooManyEmoji", Times("\U0001F600", 64), &Keep63},
                                           NameCase{"control", "a\x01z", &Module1::LFnomcaractere},
                                           NameCase{"empty", "", &Module1::LFnomvide},
                                           NameCase{"leadingDot", ".der", &Module1::LFnompoint},
                                           NameCase{"default", "Default", &Module1::LFnomreserve},
                                           NameCase{"defaut", "Défaut", &Module1::LFnomreserve},
                                           NameCase{"builtIn", "Liste par défaut", &Module1::LFnomreserve},
                                           NameCase{"builtInOtherCase", "liste PAR DÉFAUT", &Module1::LFnomreserve},
                                           NameCase{"inUse", "Existante", &Module1::LFnomutilise},
                                           NameCase{"inUseOtherCase", "existante", &Module1::LFnomutilise},
                                           NameCase{"folder", "Dossier", &Module1::LFnomnonliste},
                                           NameCase{"fifoOtherCase", "tube", &Module1::LFnomnonliste},
                                           NameCase{"absolutePath", "/tmp/x", &Module1::LFnomcaractere}),
                         [](const auto& info) { return std::string(info.param.label); });

struct Corrupt {
  const char* what;
  std::string bytes;
};

class CorruptList : public ListsTest, public ::testing::WithParamInterface<Corrupt> {};

TEST_P(CorruptList, IsRefusedWithTheSetUnchanged) {
  WriteList("Bonne", {33, 63});
  WriteRaw("Abîmée", GetParam().bytes);
  Reload();
  auto& w = Fponctuation();
  Choose(listnames::Find("Bonne"));
  Count("!?x");
  const std::int64_t net = Net();
  Choose(listnames::Find("Abîmée"));
  const auto messages = fw::testing::TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("\u00AB\u00A0Abîmée\u00A0\u00BB"), std::string::npos);
  EXPECT_EQ(w.CodesEnVigueur(), (Codes{33, 63}));
  EXPECT_EQ(w.PopupMenu1->Text(), "Bonne");
  EXPECT_EQ(w.nomlisteencours, "Bonne");
  EXPECT_EQ(CommandRows(), kSavedCommands);
  EXPECT_EQ(ReadDer(), "Bonne");
  EXPECT_EQ(Net(), net);
}

INSTANTIATE_TEST_SUITE_P(Files, CorruptList,
                         ::testing::Values(Corrupt{"length", std::string("\0\0\0\x21\0", 5)},
                                           Corrupt{"beyond", std::string("\0\x11\0\0", 4)},
                                           Corrupt{"negative", std::string("\xFF\xFF\xFF\xFF", 4)},
                                           Corrupt{"surrogate", std::string("\0\0\xDB\xFF", 4)}),
                         [](const auto& info) { return std::string(info.param.what); });

// Switching from list A, with an added row not saved, to list B.
struct SwitchCase {
  int answer;
  const char* shown;  // the list shown after the answer
  bool unsaved;
  const char* der;
  Codes fileA;  // list A's file afterwards
  bool saveAsState;
};

class SwitchWithChanges : public ListsTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchWithChanges, FollowsTheAnswer) {
  const SwitchCase& c = GetParam();
  WriteList("A", {33, 44});
  WriteList("B", {46});
  Reload();
  auto& w = Fponctuation();
  App().OuvrirFponctuation();
  Choose(listnames::Find("A"));
  TypeRow("x");
  ASSERT_TRUE(w.changementsnonenregistres);
  const std::string text = "x!,.ab";
  Count(text);
  ASSERT_EQ(Net(), 3);
  const auto before = Snapshot();

  Answer(c.answer);
  Choose(listnames::Find("B"));
  EXPECT_EQ(sheetsShown, 1);
  EXPECT_EQ(w.nomlisteencours, c.shown);
  EXPECT_EQ(w.PopupMenu1->Text(), c.shown);
  EXPECT_EQ(w.changementsnonenregistres, c.unsaved);
  EXPECT_EQ(w.enregistrerlistesousencours, c.saveAsState);
  EXPECT_EQ(ReadDer(), c.der);
  EXPECT_EQ(ReadList("A"), SerializeListFile(c.fileA));
  EXPECT_EQ(ReadList("B"), SerializeListFile({46}));
  EXPECT_EQ(ListRows(), (Rows{Module1::LFdefaut(), "A", "B"}));
  EXPECT_EQ(PrefsRows(), ListRows());
  EXPECT_EQ(CommandRows(), kSavedCommands);
  // The results follow the set in force: redone exactly when it changed.
  EXPECT_EQ(Net(), ExpectedNet(text));

  if (c.saveAsState) {
    // The switch waits for the new name, then goes on to B.
    w.TextField1->SetText("C");
    w.PBValider->Push();
    EXPECT_EQ(ReadList("C"), SerializeListFile({33, 44, 120}));
    EXPECT_EQ(w.nomlisteencours, "B");
    EXPECT_EQ(ReadDer(), "B");
    EXPECT_EQ(ListRows(), (Rows{Module1::LFdefaut(), "A", "B", "C"}));
    EXPECT_EQ(PrefsRows(), ListRows());
    EXPECT_EQ(Net(), ExpectedNet(text));
    EXPECT_EQ(Net(), 5);
  }
  App().fermerfponctuation();
  (void)before;
}

INSTANTIATE_TEST_SUITE_P(Answers, SwitchWithChanges,
                         ::testing::Values(SwitchCase{1, "B", false, "B", {33, 44}, false},
                                           SwitchCase{2, "A", true, "A", {33, 44}, false},
                                           SwitchCase{3, "A", true, "A", {33, 44}, true},
                                           SwitchCase{4, "B", false, "B", {33, 44, 120}, false}));

// What Valider says of a typed row: nothing when it is kept, else the reason.
enum class Refusal { None, Duplicate, NotACode, OutOfRange };

fw::String RefusalText(Refusal r) {
  switch (r) {
    case Refusal::Duplicate:
      return Module1::LFrangeerefusee() + Module1::LFrangeedouble();
    case Refusal::NotACode:
      return Module1::LFrangeerefusee() + Module1::LFrangeepascode();
    case Refusal::OutOfRange:
      return Module1::LFrangeerefusee() + Module1::LFrangeehorslimites();
    case Refusal::None:
      break;
  }
  return {};
}

struct RowCase {
  const char* label;
  const char* typed;
  int column;
  Refusal refusal;
  int rows;          // rows afterwards (the built-in list has 69)
  const char* code;  // column 1 of the last row when kept
};

class RowEditing : public ListsTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowEditing, ValiderKeepsTheRowOrSaysWhy) {
  const RowCase& c = GetParam();
  auto& w = Fponctuation();
  TypeRow(c.typed, c.column, false);
  // Valider takes whatever was typed, and answers for it.
  EXPECT_TRUE(w.PBValider->Enabled());
  EXPECT_TRUE(w.PBValider->Default());
  // Refused rows are not in force while typed.
  EXPECT_EQ(w.CodesEnVigueur().size(), 69u);
  fw::testing::TakeMessages();
  w.PBValider->Push();
  const auto messages = fw::testing::TakeMessages();
  if (c.refusal == Refusal::None) {
    EXPECT_TRUE(messages.empty());
  } else {
    EXPECT_EQ(messages, std::vector<fw::String>{RefusalText(c.refusal)});
  }
  if (c.refusal == Refusal::NotACode || c.refusal == Refusal::OutOfRange) {
    EXPECT_TRUE(w.edition);  // the row is still there to be corrected
    EXPECT_EQ(w.Listbox1->ListCount(), 70);
    w.PBAnnuler->Push();
  }
  EXPECT_FALSE(w.edition);
  EXPECT_EQ(w.Listbox1->ListCount(), c.rows);
  EXPECT_EQ(w.labeltotal->Text(), "tot.\r" + std::to_string(c.rows));
  EXPECT_EQ(w.changementsnonenregistres, c.rows == 70);
  if (c.rows == 70) {
    EXPECT_EQ(w.Listbox1->Cell(69, 1), c.code);
    EXPECT_EQ(w.Listbox1->Cell(69, 0), fw::Chr(std::int32_t(fw::Val(c.code))));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RowEditing,
                         ::testing::Values(RowCase{"character", "a", 0, Refusal::None, 70, "     97"},
                                           RowCase{"code", "97", 1, Refusal::None, 70, "     97"},
                                           RowCase{"codeWithZeros", "00097", 1, Refusal::None, 70, "     97"},
                                           RowCase{"lastCodePoint", "1114111", 1, Refusal::None, 70, "1114111"},
                                           RowCase{"duplicate", ",", 0, Refusal::Duplicate, 69,
                                                   ""},  // the comma's row is selected
                                           RowCase{"duplicateByCode", "0044", 1, Refusal::Duplicate, 69, ""},
                                           RowCase{"twoCharacters", "ab", 0, Refusal::NotACode, 69, ""},
                                           RowCase{"surrogate", "55296", 1, Refusal::OutOfRange, 69, ""},
                                           RowCase{"pastTheLast", "1114112", 1, Refusal::OutOfRange, 69, ""},
                                           RowCase{"lettersInTheCode", "97a", 1, Refusal::NotACode, 69, ""},
                                           RowCase{"negative", "-5", 1, Refusal::NotACode, 69, ""}),
                         [](const auto& info) { return std::string(info.param.label); });

// Nothing typed: Valider stays off, as there is nothing to keep or refuse.
TEST_F(ListsTest, AnEmptyNewRowCannotBeValidated) {
  auto& w = Fponctuation();
  TypeRow("", 0, false);
  EXPECT_FALSE(w.PBValider->Enabled());
  w.PBAnnuler->Push();
  EXPECT_EQ(w.Listbox1->ListCount(), 69);
}

TEST_F(ListsTest, ADuplicateSelectsTheExistingRow) {
  auto& w = Fponctuation();
  TypeRow("0044", 1);
  EXPECT_EQ(w.Listbox1->ListIndex(), 5);
  EXPECT_FALSE(w.changementsnonenregistres);
}

TEST_F(ListsTest, RemovingARowRedoesTheResults) {
  auto& w = Fponctuation();
  Count("a, b.");
  EXPECT_EQ(Net(), 3);
  w.Listbox1->SetListIndex(5);  // the comma
  w.BBMoins->Push();
  EXPECT_TRUE(w.changementsnonenregistres);
  EXPECT_EQ(w.labeltotal->Text(), "tot.\r68");
  EXPECT_EQ(Net(), 4);
}

TEST_F(ListsTest, ANewListWhoseNameIsCancelledGoesBackToTheListShown) {
  WriteList("A", {33, 44});
  Reload();
  auto& w = Fponctuation();
  Choose(listnames::Find("A"));
  Count("!,x");
  w.Creernouvelleliste();
  EXPECT_EQ(w.Listbox1->ListCount(), 0);
  EXPECT_EQ(Net(), 3);  // the empty list is in force
  EXPECT_TRUE(w.enregistrerlistesousencours);
  w.PBAnnuler->Push();
  EXPECT_EQ(w.nomlisteencours, "A");
  EXPECT_EQ(w.CodesEnVigueur(), (Codes{33, 44}));
  EXPECT_EQ(Net(), 1);
  EXPECT_FALSE(w.changementsnonenregistres);
}

TEST_F(ListsTest, ANewListIsSavedEmptyUnderItsName) {
  auto& w = Fponctuation();
  w.Creernouvelleliste();
  w.TextField1->SetText("Vide");
  w.PBValider->Push();
  EXPECT_EQ(ReadList("Vide"), "");
  EXPECT_EQ(w.nomlisteencours, "Vide");
  EXPECT_EQ(w.Listbox1->ListCount(), 0);
  EXPECT_EQ(w.labeltotal->Text(), "tot.\r0");
}

TEST_F(ListsTest, DeletingAListWithUnsavedChangesDiscardsThemAndTouchesNoOtherFile) {
  WriteList("A", {33});
  WriteList("B", {44});
  WriteList("C", {46});
  Reload();
  auto& w = Fponctuation();
  Choose(listnames::Find("B"));
  prefs->SetListIndex(listnames::Find("C"));
  TypeRow("x");
  Count("x,.!");
  fw::testing::QueueMessageDialogAnswer(true);
  w.Supprimer();
  EXPECT_EQ(sheetsShown, 0);
  EXPECT_FALSE(ReadList("B"));
  EXPECT_EQ(ReadList("A"), SerializeListFile({33}));
  EXPECT_EQ(ReadList("C"), SerializeListFile({46}));
  EXPECT_EQ(ListRows(), (Rows{Module1::LFdefaut(), "A", "C"}));
  EXPECT_EQ(PrefsRows(), ListRows());
  EXPECT_EQ(prefs->Text(), "C");  // the preferences keep their choice
  EXPECT_EQ(w.PopupMenu1->ListIndex(), 0);
  EXPECT_EQ(w.nomlisteencours, Module1::LFdefaut());
  EXPECT_EQ(CommandRows(), kBuiltInCommands);
  EXPECT_EQ(ReadDer(), "");  // the built-in list is kept as the empty name
  EXPECT_EQ(w.Listbox1->ListCount(), 69);
  EXPECT_EQ(w.labeltotal->Text(), "tot.\r69");
  EXPECT_FALSE(w.changementsnonenregistres);
  EXPECT_EQ(Net(), ExpectedNet("x,.!"));
}

TEST_F(ListsTest, CancellingTheDeleteQuestionKeepsEverything) {
  WriteList("A", {33});
  Reload();
  auto& w = Fponctuation();
  Choose(1);
  fw::testing::QueueMessageDialogAnswer(false);
  w.Supprimer();
  const auto messages = fw::testing::TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Supprimer la liste ponctuation \u00AB\u00A0A\u00A0\u00BB ?");
  EXPECT_EQ(ReadList("A"), SerializeListFile({33}));
  EXPECT_EQ(w.PopupMenu1->Text(), "A");
}

TEST_F(ListsTest, ASaveThatFailsKeepsTheChangesAndAddsNoRow) {
  auto& w = Fponctuation();
  TypeRow("a");
  // A folder of the name is in the way of the file.
  std::filesystem::create_directories(std::filesystem::path(DossierListes().Path()) / "Bloquee");
  w.enregistrerlisteponctsous();
  w.TextField1->SetText("Bloquee");  // refused: a folder, no list, holds the name
  fw::testing::TakeMessages();
  w.PBValider->Push();
  EXPECT_EQ(fw::testing::TakeMessages(), std::vector<fw::String>{Module1::LFnomrefuse() + Module1::LFnomnonliste()});
  w.PBAnnuler->Push();
  // A file where the lists folder should be: nothing can be saved in it.
  const auto folder = std::filesystem::path(DossierListes().Path());
  std::filesystem::remove_all(folder);
  std::ofstream(folder) << "x";
  fw::testing::TakeMessages();
  w.enregistrerlisteponctsous();
  w.TextField1->SetText("Nouvelle");
  w.PBValider->Push();
  EXPECT_EQ(fw::testing::TakeMessages().size(), 1u);
  EXPECT_TRUE(w.changementsnonenregistres);
  EXPECT_TRUE(w.enregistrerlistesousencours);
  EXPECT_EQ(ListRows(), (Rows{Module1::LFdefaut()}));
  EXPECT_FALSE(ReadList("Nouvelle"));
  w.PBAnnuler->Push();
}

// The file of the list shown became a FIFO, or a link to a FIFO in another
// folder: "Enregistrer" is refused with the reason, without blocking; the
// FIFO stays and the changes stay unsaved.
class ListSaveOverFifo : public ListsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ListSaveOverFifo, IsRefusedAndKeepsTheChanges) {
  const bool throughLink = GetParam();
  WriteList("A", {33});
  Reload();
  auto& w = Fponctuation();
  Choose(listnames::Find("A"));
  TypeRow("?");
  const std::filesystem::path file = std::filesystem::path(DossierListes().Path()) / "A";
  const TempDir elsewhere;
  ASSERT_FALSE(elsewhere.path().empty());
  const std::filesystem::path fifo = throughLink ? std::filesystem::path(elsewhere / "tube") : file;
  std::filesystem::remove(file);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  if (throughLink) std::filesystem::create_symlink(fifo, file);
  fw::testing::TakeMessages();

  ::alarm(20);                            // a blocked open ends the test program instead of hanging it
  Choose(w.PopupMenu1->ListCount() - 3);  // "Enregistrer"
  ::alarm(0);
  const auto messages = fw::testing::TakeMessages();
  struct stat st {};
  const bool stillFifo = ::lstat(fifo.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
  const bool linkKept = std::filesystem::is_symlink(file) == throughLink;
  std::filesystem::remove(file);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(Module1::LEpasunfichier()), std::string::npos) << messages[0];
  EXPECT_TRUE(stillFifo) << "the FIFO was replaced";
  EXPECT_TRUE(linkKept);
  EXPECT_TRUE(w.changementsnonenregistres);
}

INSTANTIATE_TEST_SUITE_P(Targets, ListSaveOverFifo, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "link_to_fifo" : "fifo"); });

TEST_F(ListsTest, SearchFields) {
  auto& w = Fponctuation();
  w.TextField2->SetText(",");
  EXPECT_EQ(w.TextField3->Text(), "44");
  EXPECT_EQ(w.Listbox1->ListIndex(), 5);
  w.TextField3->SetText("0046");
  EXPECT_EQ(w.TextField2->Text(), ".");
  w.TextField2->SetText("ab");
  EXPECT_EQ(w.TextField3->Text(), "Introuvable.");
  EXPECT_EQ(w.Listbox1->ListIndex(), 7);
  w.TextField3->SetText("");
  EXPECT_EQ(w.TextField2->Text(), "");
  EXPECT_TRUE(w.Canvas1->Visible());
  EXPECT_TRUE(w.Canvas2->Visible());
}

// A row that the window selects for the user (a search, a duplicate) is
// scrolled into view: a selection out of sight shows nothing.
struct FoundRow {
  const char* what;
  int scrollBefore;
  std::function<void(FponctuationWindow&)> act;
  int row;
};

void PrintTo(const FoundRow& c, std::ostream* os) { *os << c.what; }

class SelectedRowShown : public ListsTest, public ::testing::WithParamInterface<FoundRow> {};

TEST_P(SelectedRowShown, IsInView) {
  auto& w = Fponctuation();
  App().OuvrirFponctuation();
  w.Listbox1->SetScrollPosition(GetParam().scrollBefore);
  GetParam().act(w);
  ASSERT_EQ(w.Listbox1->ListIndex(), GetParam().row);
  const int first = w.Listbox1->ScrollPosition();
  const int shown = w.Listbox1->Height() / w.Listbox1->RowHeight() - 1;  // less the heading
  EXPECT_LE(first, GetParam().row);
  EXPECT_LT(GetParam().row, first + shown) << "rows " << first << " to " << first + shown - 1 << " shown";
  App().fermerfponctuation();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectedRowShown,
    ::testing::Values(
        FoundRow{"code of the last row", 0, [](FponctuationWindow& w) { w.TextField3->SetText("65374"); }, 68},
        FoundRow{"character of the last row", 0, [](FponctuationWindow& w) { w.TextField2->SetText("\xEF\xBD\x9E"); },
                 68},
        FoundRow{"code of the first row", 60, [](FponctuationWindow& w) { w.TextField3->SetText("33"); }, 0},
        FoundRow{"a duplicate of the first row", 60,
                 [](FponctuationWindow& w) {
                   w.BBPlus->Push();
                   const int last = w.Listbox1->ListCount() - 1;
                   w.Listbox1->SetCell(last, 0, "!");
                   w.Listbox1_CellTextChange(last, 0);
                   w.PBValider->Push();
                 },
                 0}));

}  // namespace

namespace {

TEST_F(ListsTest, TheSheetNamesTheListAndOffersWhatCanBeDone) {
  WriteList("Ma liste", {33});
  Reload();
  auto& w = Fponctuation();
  struct Seen {
    std::string label;
    bool saveEnabled, saveDefault, saveAsDefault;
    int width;
    std::vector<int> lefts, widths;
  };
  std::vector<Seen> seen;
  fw::testing::SetModalHandler([&](fw::Window& window) {
    auto& s = dynamic_cast<FenregistrerWindow&>(window);
    // A sheet has no title of its own: its title bar shows none of the
    // layout's placeholder.
    EXPECT_EQ(s.Title(), "");
    seen.push_back(
        {s.Label1->Text(),
         s.PBenregistrer->Enabled(),
         s.PBenregistrer->Default(),
         s.PBenregistrersous->Default(),
         s.Width(),
         {s.PBnepasenregistrer->Left(), s.PBAnnuler->Left(), s.PBenregistrersous->Left(), s.PBenregistrer->Left()},
         {s.PBnepasenregistrer->Width(), s.PBAnnuler->Width(), s.PBenregistrersous->Width(),
          s.PBenregistrer->Width()}});
    s.PBAnnuler->Push();
  });
  TypeRow("a");
  w.Creernouvelleliste();  // built-in list with changes
  Choose(1);               // answered Annuler: stays
  w.changementsnonenregistres = false;
  Choose(1);
  TypeRow("a");
  w.Creernouvelleliste();  // saved list with changes
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].label,
            "Voulez-vous enregistrer les modifications de la liste \u00AB\u00A0Liste par d\xC3\xA9"
            "faut\u00A0\u00BB ?");
  EXPECT_FALSE(seen[0].saveEnabled);
  EXPECT_TRUE(seen[0].saveAsDefault);
  EXPECT_EQ(seen[2].label, "Voulez-vous enregistrer les modifications de la liste \u00AB\u00A0Ma liste\u00A0\u00BB ?");
  EXPECT_TRUE(seen[2].saveEnabled);
  EXPECT_TRUE(seen[2].saveDefault);
  EXPECT_EQ(seen[2].width, 572);
  EXPECT_EQ(seen[2].lefts, (std::vector<int>{20, 192, 269, 416}));
  EXPECT_EQ(seen[2].widths, (std::vector<int>{136, 66, 136, 136}));
  // Every answer was Annuler: nothing changed.
  EXPECT_TRUE(w.changementsnonenregistres);
  EXPECT_EQ(w.Listbox1->ListCount(), 2);
  EXPECT_FALSE(w.enregistrerlistesousencours);
}

struct StartCase {
  bool dernier, choisie;
  const char* der;
  const char* pref;
  const char* selected;
};

class StartupList : public ListsTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartupList, IsSelectedInBothPopupsAndInForce) {
  const StartCase& c = GetParam();
  WriteList("Un", {33});
  WriteList("Deux", {44});
  WriteList("Trois", {46});
  App().derniereliste = c.der;
  App().nomdelistepref = c.pref;
  OuvrirLesListesPonctuation(c.dernier, c.choisie);
  auto& w = Fponctuation();
  const fw::String selected = *c.selected ? fw::String(c.selected) : Module1::LFdefaut();
  EXPECT_EQ(w.PopupMenu1->Text(), selected);
  EXPECT_EQ(prefs->Text(), selected);
  EXPECT_EQ(w.nomlisteencours, selected);
  EXPECT_EQ(w.Listbox1->ListCount(), *c.selected ? 1 : 69);
  EXPECT_EQ(w.labeltotal->Text(), *c.selected ? "tot.\r1" : "tot.\r69");
  EXPECT_EQ(CommandRows(), *c.selected ? kSavedCommands : kBuiltInCommands);
  App().OuvrirFponctuation();
  EXPECT_EQ(w.nomlisteencours, selected);
  EXPECT_EQ(w.Listbox1->ListCount(), *c.selected ? 1 : 69);
  App().fermerfponctuation();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartupList,
    ::testing::Values(StartCase{true, false, "Deux", "Trois", "Deux"}, StartCase{false, true, "Deux", "Trois", "Trois"},
                      StartCase{true, true, "Deux", "Trois", "Trois"}, StartCase{true, false, "Disparue", "", ""},
                      // the built-in list, as files keep it
                      StartCase{true, false, "", "Trois", ""}, StartCase{false, true, "Deux", "", ""},
                      StartCase{false, false, "Deux", "Trois", ""}));

TEST_F(ListsTest, AStartupListThatIsRefusedLeavesTheBuiltInSetInForce) {
  WriteRaw("Abimee", std::string("\0\0\0", 3));
  fw::testing::TakeMessages();
  App().derniereliste = "Abimee";
  OuvrirLesListesPonctuation(true, false);
  auto& w = Fponctuation();
  EXPECT_EQ(fw::testing::TakeMessages().size(), 1u);
  EXPECT_EQ(w.Listbox1->ListCount(), 69);
  EXPECT_EQ(w.PopupMenu1->Text(), Module1::LFdefaut());
  EXPECT_EQ(prefs->Text(), Module1::LFdefaut());  // both popups name the list in force
  EXPECT_EQ(w.nomlisteencours, Module1::LFdefaut());
  EXPECT_EQ(CommandRows(), kBuiltInCommands);
}

// The lists are offered in the order of their names, as a person reads them,
// whatever the folder's order; a list saved under a new name takes its place
// at once, in both popups, and the files that remember a list keep the
// built-in one as the empty name.
TEST_F(ListsTest, ListsAreSortedByNameWithoutRegardToCaseOrAccents) {
  for (const char* name : {"Delta", "gamma", "Alpha", "élan", "Beta", "eau"}) WriteList(name, {33});
  Reload();
  const Rows sorted{Module1::LFdefaut(), "Alpha", "Beta", "Delta", "eau", "élan", "gamma"};
  EXPECT_EQ(ListRows(), sorted);
  EXPECT_EQ(PrefsRows(), sorted);

  auto& w = Fponctuation();
  App().OuvrirFponctuation();
  Choose(listnames::Find("gamma"));
  w.enregistrerlisteponctsous();
  w.TextField1->SetText("Charlie");
  w.PBValider->Push();
  const Rows after{Module1::LFdefaut(), "Alpha", "Beta", "Charlie", "Delta", "eau", "élan", "gamma"};
  EXPECT_EQ(ListRows(), after);
  EXPECT_EQ(PrefsRows(), after);
  EXPECT_EQ(w.PopupMenu1->Text(), "Charlie");
  EXPECT_EQ(w.nomlisteencours, "Charlie");
  EXPECT_EQ(CommandRows(), kSavedCommands);
  EXPECT_EQ(ReadDer(), "Charlie");

  Choose(0);
  EXPECT_EQ(w.PopupMenu1->Text(), Module1::LFdefaut());
  EXPECT_EQ(ReadDer(), "");
  App().fermerfponctuation();
}

TEST_F(ListsTest, ShowingTheWindowReloadsTheListAndRedoesTheResults) {
  WriteList("A", {33});
  Reload();
  auto& w = Fponctuation();
  App().OuvrirFponctuation();
  Choose(1);
  App().fermerfponctuation();
  Count("a!,");
  EXPECT_EQ(Net(), 2);
  WriteList("A", {33, 44});  // changed on disk meanwhile
  App().OuvrirFponctuation();
  EXPECT_EQ(w.CodesEnVigueur(), (Codes{33, 44}));
  EXPECT_EQ(w.labeltotal->Text(), "tot.\r2");
  EXPECT_EQ(Net(), 1);
  App().fermerfponctuation();
  // Refused on disk: the set in force stays as it was.
  WriteRaw("A", "xyz");
  App().OuvrirFponctuation();
  EXPECT_EQ(fw::testing::TakeMessages().size(), 1u);
  EXPECT_EQ(w.CodesEnVigueur(), (Codes{33, 44}));
  EXPECT_EQ(Net(), 1);
  App().fermerfponctuation();
}

}  // namespace

namespace {

TEST_F(ListsTest, CommandRowsSaveAndDeleteTheListShown) {
  WriteList("A", {33});
  WriteList("B", {44});
  Reload();
  auto& w = Fponctuation();
  Choose(listnames::Find("A"));
  TypeRow("?");
  std::filesystem::remove(std::filesystem::path(DossierPreferences().Path()) / "der");
  const int rowA = w.PopupMenu1->ListIndex();
  // "Enregistrer": the list shown, under its own name; the popup stays on it.
  Choose(w.PopupMenu1->ListCount() - 3);
  EXPECT_EQ(ReadList("A"), SerializeListFile({33, 63}));
  EXPECT_FALSE(w.changementsnonenregistres);
  EXPECT_EQ(w.PopupMenu1->ListIndex(), rowA);
  EXPECT_FALSE(ReadDer());  // a command writes no last-list file
  // "Supprimer" of a list whose file has gone: its rows go, without a message.
  std::filesystem::remove(std::filesystem::path(DossierListes().Path()) / "A");
  fw::testing::TakeMessages();
  fw::testing::QueueMessageDialogAnswer(true);
  Choose(w.PopupMenu1->ListCount() - 1);
  EXPECT_EQ(fw::testing::TakeMessages().size(), 1u);  // the question only
  EXPECT_EQ(ListRows(), (Rows{Module1::LFdefaut(), "B"}));
  EXPECT_EQ(PrefsRows(), ListRows());
  EXPECT_EQ(ReadList("B"), SerializeListFile({44}));
  EXPECT_EQ(w.PopupMenu1->ListIndex(), 0);
}

}  // namespace
