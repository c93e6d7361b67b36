// The controls of the main windows that answer the user: the two searches,
// a click on a result row, the grip, Tout sélectionner and the focus, the
// include boxes' reruns, the enabling of the menus, the help document, help
// tags, the welcome marker, the Quit command and an empty archive.
#include <string>
#include <vector>

#include "core/App.h"
#include "core/MenuBar1.h"
#include "core/t.h"
#include "dialogs/Fimpression.h"
#include "framework/run/Application.h"
#include "framework/files/SaveFile.h"
#include "framework/system/System.h"
#include "framework/Testing.h"
#include "mainwindow/FPR.h"
#include "mainwindow/Grip.h"
#include "mainwindow/Search.h"
#include "mainwindow/fnano.h"
#include "punctuation/Fponctuation.h"
#include "tests/app/AppFixture.h"
#include "tests/support/AppSession.h"
#include "counting/Statistics.h"
#include "texts/Module1.h"

namespace {

// --- The searches ----------------------------------------------------------

// 80 distinct characters, the one at position i counted 80 - i times, so
// that the results table lists them in this order: 'A' at row 40, an emoji
// (above U+FFFF) at row 3.
std::vector<fw::String> TableCharacters() {
  // Every character other than positions 3 and 40 comes from U+4E00 on, so row 0 holds U+4E00,
  // code 19968, which the searches use as their first hit.
  std::vector<fw::String> chars;
  for (int i = 0; i < 80; ++i) {
    if (i == 40)
      chars.push_back("A");
    else if (i == 3)
      chars.push_back("\U0001F600");
    else
      chars.push_back(fw::Chr(0x4E00 + i));
  }
  return chars;
}

// Character i is repeated 80 - i times: 80 + 79 + … + 1 = 3240 characters, and no two share a
// count, so the table order is fixed.
fw::String TableText() {
  fw::String text;
  const auto chars = TableCharacters();
  for (int i = 0; i < 80; ++i)
    for (int n = 0; n < 80 - i; ++n) text += chars[std::size_t(i)];
  return text;
}

class SearchTest : public AppTest {
 protected:
  // Each search test starts from this counted text and checks the two rows it relies on before
  // anything else runs.
  void SetUp() override {
    AppTest::SetUp();
    DropText(TableText());
    ASSERT_EQ(FPR().t1->l, 80);
    ASSERT_EQ(Cell(40, 1), "A");
    ASSERT_EQ(Cell(3, 1), "\U0001F600");
  }
};

enum class Field { Character, Code };

// One search typed into one of the two fields, with the state expected afterwards.
struct SearchCase {
  const char* name;
  Field field;
  const char* input;
  int row;               // selected row, -1 none
  const char* other;     // the other field afterwards
  const char* notFound;  // the not-found label
  int scroll;            // scroll position afterwards, -1: not checked
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class SearchCases : public SearchTest, public ::testing::WithParamInterface<SearchCase> {};

// The test first makes a search find row 0, then types the case's input. This shows that a failed
// or empty search drops the earlier selection rather than keeping it.
TEST_P(SearchCases, SelectScrollAndFillTheOtherField) {
  const SearchCase& c = GetParam();
  FPRWindow& w = FPR();
  w.LBcaracteres->SetScrollPosition(0);
  fw::TextField& field = c.field == Field::Character ? *w.textfield2 : *w.TextField3;
  fw::TextField& other = c.field == Field::Character ? *w.TextField3 : *w.textfield2;
  // A row found first: every search starts by clearing what the last found.
  field.SetText(c.field == Field::Character ? "\u4E00" : "19968");
  ASSERT_EQ(w.LBcaracteres->ListIndex(), 0);
  w.LBcaracteres->SetScrollPosition(0);
  // Setting the text is what runs the search; no other event is sent.
  field.SetText(c.input);
  EXPECT_EQ(w.LBcaracteres->ListIndex(), c.row);
  EXPECT_EQ(other.Text(), c.other);
  EXPECT_EQ(field.Text(), c.input);
  EXPECT_EQ(w.STintrouvable->Text(), c.notFound);
  if (c.scroll >= 0) {
    EXPECT_EQ(w.LBcaracteres->ScrollPosition(), c.scroll);
  }
  // The canvas tied to the searched field is hidden after every search.
  EXPECT_FALSE((c.field == Field::Character ? w.Canvas3 : w.Canvas4)->Visible());
  // textchangebloque is clear again once the search has filled the other field.
  EXPECT_FALSE(w.textchangebloque);
}

// The code field reads a leading number. "   65" and "65 A" both give 65, and "abc" gives 0, which
// is not listed. A character search of two characters neither selects a row nor shows the
// not-found label.
INSTANTIATE_TEST_SUITE_P(
    Table, SearchCases,
    ::testing::Values(
        // Row 40 at the layout's size: N = round(((518 - 20) / 20) / 2) = 12,
        // so the scroll position is 40 - 12 + 1.
        SearchCase{"CharacterA", Field::Character, "A", 40, "65", "", 29},
        SearchCase{"CharacterNearTheTopShowsTheFirstRows", Field::Character, "\U0001F600", 3, "128512", "", 0},
        SearchCase{"CharacterNotListed", Field::Character, "Z", -1, "", "Caractère introuvable", 0},
        SearchCase{"TwoCharactersAreNotSearched", Field::Character, "AB", -1, "", "", 0},
        SearchCase{"CharacterDeleted", Field::Character, "", -1, "", "", 0},
        SearchCase{"CodeDeleted", Field::Code, "", -1, "", "", 0},
        SearchCase{"Code65", Field::Code, "65", 40, "A", "", 29},
        SearchCase{"CodeAboveFFFF", Field::Code, "128512", 3, "\U0001F600", "", 0},
        SearchCase{"CodeAfterSpaces", Field::Code, "   65", 40, "A", "", 29},
        SearchCase{"CodeFollowedByText", Field::Code, "65 A", 40, "A", "", 29},
        SearchCase{"CodeNotListed", Field::Code, "66", -1, "", "Code introuvable", 0},
        SearchCase{"TextThatIsNoNumberReadsAsZero", Field::Code, "abc", -1, "", "Code introuvable", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A target row, the list's height and a row height, with the scroll position the formula must
// give.
struct ScrollCase {
  int row, height, rowHeight, expected;
};

class ScrollFormula : public ::testing::TestWithParam<ScrollCase> {};

// The cases fit row - round((height - 20) / rowHeight / 2) + 1, with halves rounding up. For row
// 40, height 530 and row height 20: 510 / 20 / 2 = 12.75, which rounds to 13, and 40 - 13 + 1 =
// 28.
TEST_P(ScrollFormula, RowComesToAboutTheMiddle) {
  const ScrollCase& c = GetParam();
  EXPECT_EQ(search::ScrollPositionFor(c.row, c.height, c.rowHeight), c.expected);
}

// Negative results are returned unchanged; in SearchCases the emoji at row 3 (formula -8) is then
// seen at scroll position 0 in the list.
INSTANTIATE_TEST_SUITE_P(Table, ScrollFormula,
                         ::testing::Values(ScrollCase{40, 518, 20, 29},   // 12.45 -> 12
                                           ScrollCase{3, 518, 20, -8},    // below 0: passed as is
                                           ScrollCase{40, 530, 20, 28},   // 12.75 -> 13
                                           ScrollCase{40, 520, 20, 28},   // 12.5 -> 13: a half rounds up
                                           ScrollCase{0, 213, 20, -4}));  // 4.825 -> 5

// A click on row 40, in column 0 or column 3, fills both fields and selects the row. The list
// stays at scroll 35 and cellcliquee is clear afterwards; row 3 then fills in the emoji and its
// code 128512.
TEST_F(SearchTest, ClickOnARowFillsBothFieldsWithoutScrolling) {
  FPRWindow& w = FPR();
  w.LBcaracteres->SetScrollPosition(35);
  for (int column : {0, 3}) {
    w.LBcaracteres->ClickCell(40, column);
    EXPECT_EQ(w.textfield2->Text(), "A");
    EXPECT_EQ(w.TextField3->Text(), "65");
    EXPECT_EQ(w.LBcaracteres->ListIndex(), 40);
    EXPECT_EQ(w.LBcaracteres->ScrollPosition(), 35);
    EXPECT_FALSE(w.cellcliquee);
  }
  w.LBcaracteres->ClickCell(3, 1);
  EXPECT_EQ(w.textfield2->Text(), "\U0001F600");
  EXPECT_EQ(w.TextField3->Text(), "128512");
  EXPECT_EQ(w.LBcaracteres->ListIndex(), 3);
  EXPECT_EQ(w.LBcaracteres->ScrollPosition(), 35);
}

// A click in a field scrolls a found row back into place and selects it.
TEST_F(SearchTest, ClickInAFieldSearchesAgain) {
  // Typing "A" also fills the code field with 65, so a click in either field finds row 40 again.
  FPRWindow& w = FPR();
  for (fw::TextField* field : {w.textfield2, w.TextField3}) {
    w.textfield2->SetText("A");
    w.LBcaracteres->SetScrollPosition(0);
    w.LBcaracteres->SetListIndex(-1);
    // The handler returns false for the click; the search runs all the same and scrolls row 40 to
    // 29.
    EXPECT_FALSE(field->MouseDown(1, 1));
    EXPECT_EQ(w.LBcaracteres->ScrollPosition(), 29);
    EXPECT_EQ(w.LBcaracteres->ListIndex(), 40);
  }
}

// Emptying the fields by this button runs no search. No row is selected and no not-found label is
// shown.
TEST_F(SearchTest, BBeffacerEmptiesBothFieldsWithoutSearching) {
  FPRWindow& w = FPR();
  w.textfield2->SetText("A");
  w.BBeffacer->Push();
  EXPECT_EQ(w.textfield2->Text(), "");
  EXPECT_EQ(w.TextField3->Text(), "");
  EXPECT_EQ(w.LBcaracteres->ListIndex(), -1);
  EXPECT_EQ(w.STintrouvable->Text(), "");
  EXPECT_FALSE(w.Canvas3->Visible());
  EXPECT_FALSE(w.Canvas4->Visible());
}

// --- Focus and Tout sélectionner -------------------------------------------

enum class Focus { Gain2, Lose2, Gain3, Lose3 };

// A sequence of focus events on the two search fields, and the focusa value expected after them: 3
// for the character field, 4 for the code field, 0 for neither.
struct FocusCase {
  const char* name;
  std::vector<Focus> events;
  int focusa;
};

void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }

class FocusOrder : public AppTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(FocusOrder, FocusaNamesTheFieldThatHasTheFocus) {
  FPRWindow& w = FPR();
  // focusa is global app state, so it is reset before the events and again afterwards, to keep it
  // from leaking into other tests.
  App().focusa = 0;
  for (Focus e : GetParam().events) {
    if (e == Focus::Gain2) w.textfield2->GotFocus();
    if (e == Focus::Lose2) w.textfield2->LostFocus();
    if (e == Focus::Gain3) w.TextField3->GotFocus();
    if (e == Focus::Lose3) w.TextField3->LostFocus();
  }
  EXPECT_EQ(App().focusa, GetParam().focusa);
  App().focusa = 0;
}

// The cases show that losing a field changes focusa only when that field is the one named. Gain2,
// Gain3, Lose2 leaves 4, while Gain3, Lose3 returns it to 0.
INSTANTIATE_TEST_SUITE_P(Orders, FocusOrder,
                         ::testing::Values(FocusCase{"CharacterField", {Focus::Gain2}, 3},
                                           FocusCase{"CodeField", {Focus::Gain3}, 4},
                                           FocusCase{"LostThenGained", {Focus::Gain2, Focus::Lose2, Focus::Gain3}, 4},
                                           FocusCase{"GainedThenLost", {Focus::Gain2, Focus::Gain3, Focus::Lose2}, 4},
                                           FocusCase{"BackToTheFirst", {Focus::Gain3, Focus::Gain2, Focus::Lose3}, 3},
                                           FocusCase{"Neither", {Focus::Gain3, Focus::Lose3}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// With focusa at 0 the enabling pass disables Tout sélectionner. Giving a field the focus enables
// it, and choosing it selects that field's whole text.
TEST_F(SearchTest, ToutSelectionnerSelectsTheFocusedField) {
  FPRWindow& w = FPR();
  w.textfield2->SetText("A");  // the code field shows 65
  struct Case {
    fw::TextField* field;
    int focusa;
  };
  for (const Case& c : {Case{w.textfield2, 3}, Case{w.TextField3, 4}}) {
    App().focusa = 0;
    fw::TheApplication()->EnablingPass();
    EXPECT_FALSE(EditionToutSélectionner().Enabled());
    c.field->SetSelection(0, 0);
    c.field->GotFocus();
    EXPECT_TRUE(fw::TheApplication()->ChooseMenuItem(EditionToutSélectionner()));
    EXPECT_EQ(c.field->SelStart(), 0);
    EXPECT_EQ(c.field->SelLength(), fw::Len(c.field->Text()));
    // Losing the focus brings focusa back to 0, which the check after the loop relies on.
    c.field->LostFocus();
  }
  EXPECT_EQ(App().focusa, 0);
}

// --- The grip --------------------------------------------------------------

struct GripCase {
  // A grip state before the step, the mouse x, and the state expected after it.
  const char* name;
  grip::State from;
  int mouseX;
  grip::State to;
};

void PrintTo(const GripCase& c, std::ostream* os) { *os << c.name; }

class GripDrag : public ::testing::TestWithParam<GripCase> {};

// In these cases DragStep moves the field's left edge and the grip by the mouse's move from xd,
// keeping fieldLeft + fieldWidth at 79. Left stops at 16, and the drag never goes right of 54. A
// mouse past x 50 ends the drag, and an inactive grip ignores the mouse.
TEST_P(GripDrag, MovesTheFieldsLeftEdgeWithinItsBounds) {
  const GripCase& c = GetParam();
  const grip::State s = grip::DragStep(c.from, c.mouseX);
  EXPECT_EQ(s.fieldLeft, c.to.fieldLeft);
  EXPECT_EQ(s.fieldWidth, c.to.fieldWidth);
  EXPECT_EQ(s.gripLeft, c.to.gripLeft);
  EXPECT_EQ(s.xd, c.to.xd);
  EXPECT_EQ(s.active, c.to.active);
}

// LeftByTen: xd 47, mouse 37, a move of -10. fieldLeft goes 54 to 44, width 25 to 35, grip 44 to
// 34, and xd becomes 37.
INSTANTIATE_TEST_SUITE_P(
    Table, GripDrag,
    ::testing::Values(GripCase{"LeftByTen", {54, 25, 44, 47, true}, 37, {44, 35, 34, 37, true}},
                      GripCase{"RightFromTheLayoutMovesNothing", {54, 25, 44, 47, true}, 60, {54, 25, 44, 60, false}},
                      GripCase{"AtTheGripsRightEdgeStillActs", {54, 25, 44, 47, true}, 50, {54, 25, 44, 50, true}},
                      GripCase{"OnePixelFurtherEndsTheDrag", {54, 25, 44, 47, true}, 51, {54, 25, 44, 51, false}},
                      GripCase{"FarLeftStopsAtTheBounds", {54, 25, 44, 47, true}, 2, {16, 63, 6, 2, false}},
                      GripCase{"BackFromTheWidest", {16, 63, 6, 9, true}, 100, {54, 25, 44, 100, false}},
                      GripCase{"VerticalMotionAlone", {44, 35, 34, 37, true}, 37, {44, 35, 34, 37, true}},
                      GripCase{"InactiveGripChangesNothing", {54, 25, 44, 47, false}, 37, {54, 25, 44, 47, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppTest, GripWidensTheCharacterField) {
  FPRWindow& w = FPR();
  w.Canvas7->SetCursor(fw::MouseCursor::ArrowEastWest);  // as the mouse entering does
  // The press 3 pixels into the grip, whose left is 44, records Xd = 47, the start of the drag.
  EXPECT_TRUE(w.Canvas7->MouseDown(3, 2));
  EXPECT_EQ(w.Xd, 47);
  w.GripDragTo(37);
  EXPECT_EQ(w.textfield2->Left(), 44);
  EXPECT_EQ(w.textfield2->Width(), 35);
  EXPECT_EQ(w.Canvas7->Left(), 34);
  EXPECT_EQ(w.Canvas7->Cursor(), fw::MouseCursor::ArrowEastWest);
  // Once the drag has ended, the cursor is back to the standard pointer. The next drag to 10 moves
  // nothing until a new press.
  w.GripDragTo(200);  // back to the layout, and past the grip: the drag ends
  EXPECT_EQ(w.textfield2->Left(), 54);
  EXPECT_EQ(w.textfield2->Width(), 25);
  EXPECT_EQ(w.Canvas7->Left(), 44);
  EXPECT_EQ(w.Canvas7->Cursor(), fw::MouseCursor::StandardPointer);
  w.GripDragTo(10);
  EXPECT_EQ(w.textfield2->Left(), 54);
  w.Canvas7->MouseExit();
  EXPECT_EQ(w.Canvas7->Cursor(), fw::MouseCursor::StandardPointer);
}

// --- Include boxes: one rerun per accepted change --------------------------

TEST_F(AppTest, IncludeBoxChangeRerunsTheStatisticsOnce) {
  // Each change is made on the standard or the nano form in turn, covering both boxes from both
  // forms.
  DropText("a b!");
  FPRWindow& w = FPR();
  struct Change {
    fw::CheckBox* box;
    bool value;
  };
  const Change changes[] = {
      {w.CBinvisibles, false}, {fnano().CBponctuation, false}, {fnano().CBinvisibles, true}, {w.CBponctuation, true}};
  for (const Change& c : changes) {
    // passes counts statistics runs, so each accepted change must add exactly one.
    const auto before = w.t1->passes;
    c.box->SetValue(c.value);
    WaitForCount();  // the rerun runs on the counting thread
    EXPECT_EQ(w.t1->passes, before + 1) << c.box->Name();
    EXPECT_EQ(w.CBinvisibles->Value(), fnano().CBinvisibles->Value());
    EXPECT_EQ(w.CBponctuation->Value(), fnano().CBponctuation->Value());
  }
}

// While a long count runs, each box change is undone at once, on both forms.
TEST_F(AppTest, IncludeBoxChangeDuringACountIsRefused) {
  FPRWindow& w = FPR();
  ASSERT_TRUE(testsupport::StartLongCount());
  const auto before = w.t1->passes;
  for (fw::CheckBox* box : {w.CBinvisibles, w.CBponctuation, fnano().CBinvisibles, fnano().CBponctuation}) {
    box->SetValue(false);
    EXPECT_TRUE(box->Value()) << box->Name();
  }
  EXPECT_TRUE(w.CBinvisibles->Value());
  EXPECT_TRUE(fnano().CBponctuation->Value());
  WaitForCount();
  EXPECT_EQ(w.t1->passes, before + 1);  // the count's own statistics step only
}

// --- The enabling pass -----------------------------------------------------

struct EnablingCase {
  // The state the test forces before one enabling pass, and the four groups of menu items expected
  // enabled after it.
  const char* name;
  bool result;
  bool punctuationShown;
  bool edition;
  bool saveAs;
  bool savedList;  // a saved list, not the built-in one, is shown
  int focusa;
  // Enabled: clear/save/print results; new/save-as/print list; save/delete
  // list; select all.
  bool results, listCommands, savedListCommands, selectAll;
};

void PrintTo(const EnablingCase& c, std::ostream* os) { *os << c.name; }

class EnablingMatrix : public AppTest, public ::testing::WithParamInterface<EnablingCase> {};

// The state is written straight into the objects and a single enabling pass is run. Everything is
// then put back so that later tests start from the same forms.
TEST_P(EnablingMatrix, ItemsFollowTheState) {
  const EnablingCase& c = GetParam();
  auto& fp = Fponctuation();
  FPR().t1->result = c.result;
  fp.SetVisible(c.punctuationShown);
  fp.edition = c.edition;
  fp.enregistrerlistesousencours = c.saveAs;
  // The list name and popup row are kept, so the shown list can be restored after the case.
  const fw::String name = fp.nomlisteencours;
  const int row = fp.indexlisteencours;
  // The list shown is known by its popup row: row 0 is the built-in list.
  fp.nomlisteencours = c.savedList ? "Ma liste" : Module1::LFdefaut();
  fp.indexlisteencours = c.savedList ? 1 : 0;
  App().focusa = c.focusa;
  fw::TheApplication()->EnablingPass();

  for (fw::MenuItem* item :
       {&FichierEffacerlesresultats(), &FichierSauvegarderlesrésultats(), &FichierImprimerlesrésultats()})
    EXPECT_EQ(item->Enabled(), c.results) << item->Name;
  for (fw::MenuItem* item : {&nouvellelisteponctuation(), &enregistrerlalistesous(), &imprimerlaliste()})
    EXPECT_EQ(item->Enabled(), c.listCommands) << item->Name;
  for (fw::MenuItem* item : {&enregistrerlaliste(), &supprimerlaliste()})
    EXPECT_EQ(item->Enabled(), c.savedListCommands) << item->Name;
  EXPECT_EQ(EditionToutSélectionner().Enabled(), c.selectAll);
  // These items are enabled in every case of the table, whatever the state.
  for (fw::MenuItem* item : {&PreferencesTessarune(), &menuapropos(), &fichierOuvrirunearchive(),
                             &FichierCompterlecontenudup(), &aideatessarune(), &AideShowhelptags(), &AideHidehelptags(),
                             &remplacerajouterajouter(), &remplacerajouterremplacer(), &remplacerajouterdonerlechoix()})
    EXPECT_TRUE(item->Enabled()) << item->Name;

  fp.SetVisible(false);
  fp.edition = false;
  fp.enregistrerlistesousencours = false;
  fp.nomlisteencours = name;
  fp.indexlisteencours = row;
  App().focusa = 0;
  FPR().t1->result = false;
}

// RowBeingAdded and SaveAsUnderWay disable every list command, even with a saved list shown. Only
// focusa 3 or 4 enables Tout sélectionner, so OtherFocus with 2 does not.
INSTANTIATE_TEST_SUITE_P(
    Matrix, EnablingMatrix,
    ::testing::Values(EnablingCase{"Nothing", false, false, false, false, false, 0, false, false, false, false},
                      EnablingCase{"Result", true, false, false, false, false, 0, true, false, false, false},
                      EnablingCase{"BuiltInListShown", false, true, false, false, false, 0, false, true, false, false},
                      EnablingCase{"SavedListShown", false, true, false, false, true, 0, false, true, true, false},
                      EnablingCase{"RowBeingAdded", false, true, true, false, true, 0, false, false, false, false},
                      EnablingCase{"SaveAsUnderWay", false, true, false, true, true, 0, false, false, false, false},
                      EnablingCase{"SavedListHidden", false, false, false, false, true, 0, false, false, false, false},
                      EnablingCase{"CharacterFieldFocused", false, false, false, false, false, 3, false, false, false,
                                   true},
                      EnablingCase{"CodeFieldFocused", true, false, false, false, false, 4, true, false, false, true},
                      EnablingCase{"OtherFocus", false, false, false, false, false, 2, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The help document -----------------------------------------------------

struct HelpCase {
  // The language string set for the test, and the file name the help command must open.
  const char* lang;
  const char* document;
};

class HelpDocument : public AppTest, public ::testing::WithParamInterface<HelpCase> {};

// Earlier opened documents are discarded first, and the localized strings are reset right after
// the command, whatever it did. Exactly one document must open, from a folder named Textes, with
// no message.
TEST_P(HelpDocument, OpensTheDocumentOfTheLanguage) {
  fw::SetLocalizedStrings({{"Module1.lang", GetParam().lang}});
  fw::testing::TakeOpenedDocuments();
  fw::TheApplication()->ChooseMenuItem(aideatessarune());
  fw::SetLocalizedStrings({});
  const auto opened = fw::testing::TakeOpenedDocuments();
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(fw::FolderItem(opened[0]).Name(), GetParam().document);
  EXPECT_EQ(fw::FolderItem(opened[0]).Parent().Name(), "Textes");
  EXPECT_TRUE(fw::testing::TakeMessages().empty());
}

// A language with no document of its own, here "de", gets the French one.
INSTANTIATE_TEST_SUITE_P(Languages, HelpDocument,
                         ::testing::Values(HelpCase{"fr", "Aide à Tessarune.html"},
                                           HelpCase{"en", "Tessarune Help.html"},
                                           HelpCase{"de", "Aide à Tessarune.html"}),
                         [](const auto& info) { return std::string(info.param.lang); });

// --- Help tags -------------------------------------------------------------

TEST_F(AppTest, HidingHelpTagsEmptiesEveryOne) {
  // Tags are turned on first, so the check below proves that hiding really emptied them. They are
  // turned back on at the end for the other tests.
  App().voirhelptags();
  auto& p = Fponctuation();
  ASSERT_FALSE(p.BBPlus->HelpTag().empty());
  App().cacherhelptags();
  for (fw::Control* c :
       {static_cast<fw::Control*>(p.TextField2), static_cast<fw::Control*>(p.TextField3),
        static_cast<fw::Control*>(p.BBPlus), static_cast<fw::Control*>(p.BBMoins),
        static_cast<fw::Control*>(FPR().BBeffacer), static_cast<fw::Control*>(FPR().Canvas7),
        static_cast<fw::Control*>(fnano().STinfos), static_cast<fw::Control*>(Fimpression().StaticText2),
        static_cast<fw::Control*>(Fimpression().PushButton1)})
    EXPECT_EQ(c->HelpTag(), "") << c->Name();
  App().voirhelptags();
}

TEST_F(AppTest, ClearingTheResultsKeepsTheSearchFieldsTagsWhileTagsAreOn) {
  // While tags are on, clearing the results puts back the search fields' and button's tags; with
  // tags off, clearing leaves them empty.
  App().voirhelptags();
  DropText("abc");
  App().Effacerlesresultats();
  EXPECT_EQ(FPR().textfield2->HelpTag(), Module1::LHtextfield2());
  EXPECT_EQ(FPR().TextField3->HelpTag(), Module1::LHTextField3());
  EXPECT_EQ(FPR().BBeffacer->HelpTag(), "Effacer les zones de recherche.");
  App().cacherhelptags();
  App().Effacerlesresultats();
  EXPECT_EQ(FPR().textfield2->HelpTag(), "");
  App().voirhelptags();
}

// --- The welcome marker ----------------------------------------------------

// "Ne plus afficher." ticked: the next start's reading of the preferences
// hides the panels; cleared: they show again.
TEST_F(AppTest, WelcomeMarkerIsReadAtStartUp) {
  FPRWindow& w = FPR();
  // The box alone hides nothing; only the next reading of the preferences applies the marker.
  ShowWelcomePanels();
  w.CBneplus->SetValue(true);
  EXPECT_TRUE(w.CanvasAccueil2->Visible());  // the box alone hides nothing
  App().Lirepreferences();
  EXPECT_FALSE(w.Canvasaccueil1->Visible());
  EXPECT_FALSE(w.CanvasAccueil2->Visible());
  EXPECT_FALSE(w.CBneplus->Visible());

  ShowWelcomePanels();
  w.CBneplus->SetValue(false);
  App().Lirepreferences();
  EXPECT_TRUE(w.Canvasaccueil1->Visible());
  EXPECT_TRUE(w.CBneplus->Visible());
}

// A marker that can be neither written nor removed (a folder with something
// in it stands in its place): no crash, no message, the box keeps the state
// the user gave it.
TEST_F(AppTest, WelcomeMarkerThatCannotBeWrittenOrRemoved) {
  // The marker is the entry "Acc" in the preferences folder. It is replaced here by a folder
  // holding a file, which stands in its place, and both are removed at the end.
  const fw::FolderItem folder = fw::SpecialFolder::Preferences().Child("Tessarune32 prefs");
  const fw::FolderItem marker = folder.Child("Acc");
  if (marker.Exists()) marker.Delete();
  ASSERT_TRUE(marker.CreateAsFolder());
  ASSERT_TRUE(fw::SaveFile(marker.Child("x").Path(), "x"));
  // Both ticking and clearing the box must keep the box's value and leave the folder and its file
  // untouched.
  for (bool value : {true, false}) {
    FPR().CBneplus->SetValue(value);
    EXPECT_EQ(FPR().CBneplus->Value(), value);
    EXPECT_TRUE(marker.Directory());
    EXPECT_TRUE(marker.Child("x").Exists());
  }
  EXPECT_TRUE(fw::testing::TakeMessages().empty());
  marker.Child("x").Delete();
  marker.Delete();
}

// --- Quitter ---------------------------------------------------------------

// The platform's Quit command, last in the first menu, asks the main form on
// screen to close (here the close is refused, so that the tests go on).
TEST_F(AppTest, QuitItemClosesTheFormOnScreen) {
  // The Quit item is read from the menu bar itself: the last item of the first menu, after a
  // separator.
  fw::MenuBar& bar = MenuBar1();
  fw::MenuItem& first = bar.Item(0);
  fw::MenuItem& quit = first.Item(first.Count() - 1);
  EXPECT_EQ(quit.Text(), "Quitter");
  EXPECT_EQ(quit.KeyboardShortcut(), "Cmd+Q");
  EXPECT_TRUE(first.Item(first.Count() - 2).IsSeparator());

  for (bool nano : {false, true}) {
    if (nano) App().Nano();
    fw::Window& shown = nano ? static_cast<fw::Window&>(fnano()) : static_cast<fw::Window&>(FPR());
    fw::Window& hidden = nano ? static_cast<fw::Window&>(FPR()) : static_cast<fw::Window&>(fnano());
    auto savedShown = shown.CancelClose;
    auto savedHidden = hidden.CancelClose;
    int askedShown = 0, askedHidden = 0;
    // Each handler counts its call and returns true, refusing the close, so the program keeps
    // running for the following tests.
    shown.CancelClose = [&](bool) { return ++askedShown > 0; };
    hidden.CancelClose = [&](bool) { return ++askedHidden > 0; };
    EXPECT_TRUE(fw::TheApplication()->TriggerShortcut("Cmd+Q"));
    shown.CancelClose = savedShown;
    hidden.CancelClose = savedHidden;
    // Only the form on screen is asked to close; the hidden one is not asked.
    EXPECT_EQ(askedShown, 1);
    EXPECT_EQ(askedHidden, 0);
  }
  // The loop leaves the nano form shown, so the standard form is brought back.
  App().Standard();
}

// --- Documents handed over by a second start --------------------------------

// The layer raises them only when the program is free (two real processes:
// tests/outside_documents); raised during a count all the same, a document
// leaves the count alone. The main form on screen then comes forward.
TEST_F(AppTest, HandedOverDocumentWaitsForNoCount) {
  const fw::FolderItem file = TempFolder().Child("r.vlk");
  ASSERT_TRUE(fw::SaveFile(file.Path(), std::string("\0\0\0\1\0\0\0\x41\0\0\0\1\1A", 14)));
  FPRWindow& w = FPR();
  // The document arrives during a long count. The count's own result must stand: no 'A' is added,
  // and nbbrut is the long drop's length.
  ASSERT_TRUE(testsupport::StartLongCount());
  App().Event_OpenDocument(file);
  App().Event_ActivateRequested();
  WaitForCount();
  EXPECT_EQ(w.t1->Occurrences('A'), 0);
  EXPECT_EQ(w.t1->nbbrut, testsupport::kLongDropLength);

  // With no count running, the same document is opened at once, and the nano form, which is on
  // screen, is the one that stays shown.
  App().Nano();
  App().Event_OpenDocument(file);
  App().Event_ActivateRequested();
  EXPECT_EQ(w.t1->Occurrences('A'), 1);
  EXPECT_TRUE(fnano().Visible());
  EXPECT_FALSE(w.Visible());
  App().Standard();
}

// --- An empty archive ------------------------------------------------------

TEST_F(AppTest, EmptyArchiveReplacingResultsShowsZeroTotals) {
  // The archive saved here replaces the results of "abc". Both forms end up with no rows and zero
  // totals.
  DropText("abc");
  const fw::FolderItem file = TempFolder().Child("vide.vlk");
  ASSERT_TRUE(fw::SaveFile(file.Path(), std::string("\0\0\0\0", 4)));
  DropFile(file);
  EXPECT_EQ(FPR().t1->nbbrut, 0);
  EXPECT_EQ(FPR().LBcaracteres->ListCount(), 0);
  EXPECT_EQ(FPR().STinfosr->Text(), TotalsText(0, 0, 0));
  EXPECT_EQ(fnano().STinfosr->Text(), FPR().STinfosr->Text());
}

}  // namespace
