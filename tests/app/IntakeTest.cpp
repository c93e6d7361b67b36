// A text dropped on either form: the count, the titles, the table, the
// totals, the replace/add policy with its question, clearing, and the
// include check boxes.
#include "core/App.h"
#include "core/MenuBar1.h"
#include "core/t.h"
#include "dialogs/favertissement.h"
#include "framework/Testing.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"
#include "tests/app/AppFixture.h"
#include "texts/Module1.h"

namespace {

// The three policies for a text that arrives while results are shown: replace them, add to them,
// or ask which.
enum class Mode { Replace, Add, Ask };
// How a case answers the question dialog. None is for cases where no question is expected, and
// WindowClose shuts the dialog instead of pushing one of its buttons.
enum class Answer { None, Remplacer, Ajouter, Annuler, WindowClose };

// Each Mode maps to exactly one App call, so the app is left in that policy before the second
// drop.
void SetMode(Mode m) {
  if (m == Mode::Replace) App().versremplacer();
  if (m == Mode::Add) App().versajouter();
  if (m == Mode::Ask) App().versdonnerlechoix();
}

// One row of the policy table. resultShown decides whether "aaaa" is counted before "bbb". asked
// says whether the question must appear. a, b and raw are the expected counts of 'a' and 'b' and
// the expected nbbrut; for AddWithResult they are 4 + 3 = 7.
struct PolicyCase {
  const char* name;
  Mode mode;
  bool resultShown;
  Answer answer;
  bool asked;
  const char* title;  // after the second text "bbb"
  std::int64_t a, b, raw;
};

void PrintTo(const PolicyCase& c, std::ostream* os) { *os << c.name; }

class PolicyTest : public AppTest, public ::testing::WithParamInterface<PolicyCase> {};

TEST_P(PolicyTest, SecondTextFollowsTheMode) {
  const PolicyCase& c = GetParam();
  // Without this first count no result is shown, and the cases expect Add and Ask to fall back to
  // replacing.
  if (c.resultShown) DropText("aaaa");
  SetMode(c.mode);
  int asked = 0;
  // The handler counts every modal window shown and checks that it is the question. It answers by
  // the case, with PushButton1 standing for Annuler.
  fw::testing::SetModalHandler([&](fw::Window& w) {
    ++asked;
    EXPECT_EQ(&w, &favertissement());
    if (c.answer == Answer::Remplacer) favertissement().pbremplacer->Push();
    if (c.answer == Answer::Ajouter) favertissement().pbajouter->Push();
    if (c.answer == Answer::Annuler) favertissement().PushButton1->Push();
    if (c.answer == Answer::WindowClose) favertissement().Close();
  });
  DropText("bbb");
  // The question must be asked once at most; zero times when the mode or the lack of results makes
  // it needless.
  EXPECT_EQ(asked, c.asked ? 1 : 0);
  EXPECT_EQ(FPR().Title(), c.title);
  EXPECT_EQ(fnano().Title(), FPR().Title());
  EXPECT_EQ(FPR().t1->ttot['a'], c.a);
  EXPECT_EQ(FPR().t1->ttot['b'], c.b);
  EXPECT_EQ(FPR().t1->nbbrut, c.raw);
  EXPECT_FALSE(favertissement().Visible());
  EXPECT_TRUE(FPR().t1->tt.empty());  // a text left uncounted is not kept
}

// Worked case AskAnnuler: the question is cancelled, so "bbb" is dropped. The title stays " aaaa",
// 'a' stays 4, 'b' is 0 and nbbrut is 4.
INSTANTIATE_TEST_SUITE_P(
    Modes, PolicyTest,
    ::testing::Values(PolicyCase{"ReplaceWithResult", Mode::Replace, true, Answer::None, false, " bbb", 0, 3, 3},
                      PolicyCase{"AddWithoutResultReplaces", Mode::Add, false, Answer::None, false, " bbb", 0, 3, 3},
                      PolicyCase{"AddWithResult", Mode::Add, true, Answer::None, false, " aaaa + bbb", 4, 3, 7},
                      PolicyCase{"AskWithoutResultReplaces", Mode::Ask, false, Answer::None, false, " bbb", 0, 3, 3},
                      PolicyCase{"AskRemplacer", Mode::Ask, true, Answer::Remplacer, true, " bbb", 0, 3, 3},
                      PolicyCase{"AskAjouter", Mode::Ask, true, Answer::Ajouter, true, " aaaa + bbb", 4, 3, 7},
                      PolicyCase{"AskAnnuler", Mode::Ask, true, Answer::Annuler, true, " aaaa", 4, 0, 4},
                      // Closing the question by the window system is Annuler.
                      PolicyCase{"AskClosedByTheWindowSystem", Mode::Ask, true, Answer::WindowClose, true, " aaaa", 4,
                                 0, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// "aab" gives 2 distinct characters, held in l. Row 0 is 'a' with code 97, count 2 and 2/3 =
// 66,667 %. Column 5 is the running share, which reaches 100,000 % at the last row.
TEST_F(AppTest, TableAndTotalsOfACount) {
  DropText("aab");
  auto& t1 = *FPR().t1;
  EXPECT_TRUE(t1.result);
  EXPECT_EQ(t1.l, 2);
  ASSERT_EQ(FPR().LBcaracteres->ListCount(), 2);
  EXPECT_EQ(Cell(0, 0), "      1");
  EXPECT_EQ(Cell(0, 1), "a");
  EXPECT_EQ(Cell(0, 2), "     97");
  EXPECT_EQ(Cell(0, 3), "           2");
  EXPECT_EQ(Cell(0, 4), "   66,667 % ");
  EXPECT_EQ(Cell(0, 5), "   66,667 % ");
  EXPECT_EQ(Cell(1, 0), "      2");
  EXPECT_EQ(Cell(1, 4), "   33,333 %");
  EXPECT_EQ(Cell(1, 5), "  100,000 % ");
  // Three totals joined by \r, the last one the 2 distinct characters; the nano form shows the
  // same text.
  EXPECT_EQ(FPR().STinfosr->Text(), "3\r3\r2");
  EXPECT_EQ(fnano().STinfosr->Text(), FPR().STinfosr->Text());
  EXPECT_EQ(FPR().STinfos->Text(), Module1::LFNombrebrutdecaracteres());
  // Once the count ends, the progress bars are hidden, the table replaces ListBox1 and the welcome
  // canvas is gone.
  EXPECT_FALSE(FPR().ProgressBar1->Visible());
  EXPECT_FALSE(fnano().ProgressBar1->Visible());
  EXPECT_TRUE(FPR().LBcaracteres->Visible());
  EXPECT_FALSE(FPR().ListBox1->Visible());
  EXPECT_EQ(FPR().STencours->Text(), "");
  EXPECT_TRUE(FPR().t1->tt.empty());
  EXPECT_FALSE(FPR().Canvasaccueil1->Visible());
}

// The leading tab, no-break space and space are dropped and inner runs of white space become one
// space. The title is then a space plus the first 9 characters, "Bonjour t".
TEST_F(AppTest, TitleRuleOnBothForms) {
  DropText("\t\u00a0 Bonjour  tout\r\nle monde");
  EXPECT_EQ(FPR().Title(), " Bonjour t");
  EXPECT_EQ(fnano().Title(), FPR().Title());
}

// A drop on the nano form counts into the same t1 as the standard form. The nano form stays on
// screen and the standard one stays hidden.
TEST_F(AppTest, DropOnTheNanoFormCountsIntoTheSameThread) {
  App().Nano();
  DropText("xyz", true);
  EXPECT_EQ(FPR().t1->ttot['x'], 1);
  EXPECT_EQ(fnano().Title(), " xyz");
  EXPECT_TRUE(fnano().Visible());
  EXPECT_FALSE(FPR().Visible());
}

// The question raised from the nano form is answered Ajouter, so 4 + 1 = 5 raw characters.
// Afterwards the nano form is still shown and its menu item still checked.
TEST_F(AppTest, QuestionInTheNanoFormIsAskedThereAndTheFormComesBack) {
  DropText("aaaa");
  App().Nano();
  App().versdonnerlechoix();
  int asked = 0;
  fw::testing::SetModalHandler([&](fw::Window&) {
    ++asked;
    favertissement().pbajouter->Push();
  });
  DropText("b", true);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(fnano().Visible());
  EXPECT_TRUE(FenetreNano().Checked());
  EXPECT_EQ(FPR().t1->nbbrut, 5);
}

// A drag that offers an empty text, dropped as the system delivers it, is
// told so, as an empty clipboard is, and changes nothing shown.
struct EmptyDropCase {
  // The form that receives the empty drop, and the policy in force when it arrives.
  const char* name;
  bool onNano;
  Mode mode;
};

void PrintTo(const EmptyDropCase& c, std::ostream* os) { *os << c.name; }

class EmptyDropTest : public AppTest, public ::testing::WithParamInterface<EmptyDropCase> {};

TEST_P(EmptyDropTest, IsToldAndKeepsTheResults) {
  const EmptyDropCase& c = GetParam();
  DropText("aaaa");
  if (c.onNano) App().Nano();
  SetMode(c.mode);
  int asked = 0;
  fw::testing::SetModalHandler([&](fw::Window&) { ++asked; });
  // Throws away anything said by the first drop, so that only the empty drop's message is compared
  // below.
  fw::testing::TakeMessages();
  fw::Window& form = c.onNano ? static_cast<fw::Window&>(fnano()) : static_cast<fw::Window&>(FPR());
  // The drop lands at the centre of the form's Canvas5, as a drag from outside would.
  fw::Canvas& zone = c.onNano ? *fnano().Canvas5 : *FPR().Canvas5;
  // A text of length 0 with a filler that writes nothing; the layer must still accept the drop.
  EXPECT_TRUE(
      fw::testing::DropUtf8Text(form, zone.Left() + zone.Width() / 2, zone.Top() + zone.Height() / 2, 0, [](char*) {}));
  WaitForCount();
  EXPECT_EQ(fw::testing::TakeMessages(), std::vector<fw::String>{Module1::LFledepotnecontient()});
  // Even in Ask mode no question appears: the empty text is refused before the policy is
  // consulted.
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(FPR().Title(), " aaaa");
  EXPECT_EQ(fnano().Title(), " aaaa");
  EXPECT_EQ(FPR().t1->ttot['a'], 4);
  EXPECT_EQ(FPR().t1->nbbrut, 4);
  EXPECT_TRUE(FPR().t1->result);
  EXPECT_EQ(FPR().LBcaracteres->ListCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Forms, EmptyDropTest,
                         ::testing::Values(EmptyDropCase{"StandardReplace", false, Mode::Replace},
                                           EmptyDropCase{"NanoReplace", true, Mode::Replace},
                                           EmptyDropCase{"StandardAsk", false, Mode::Ask}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppTest, ClearingReturnsBothFormsToTheEmptyUntitledState) {
  DropText("hello");
  // A search text is typed first, so the test also shows that clearing empties the search field.
  FPR().textfield2->SetText("l");
  App().Effacerlesresultats();
  auto& t1 = *FPR().t1;
  EXPECT_FALSE(t1.result);
  EXPECT_EQ(t1.nbbrut, 0);
  EXPECT_EQ(t1.ttot['l'], 0);
  EXPECT_EQ(FPR().Title(), "Sans titre");
  EXPECT_EQ(fnano().Title(), "Sans titre");
  EXPECT_EQ(FPR().LBcaracteres->ListCount(), 0);
  EXPECT_EQ(FPR().STinfosr->Text(), "");
  EXPECT_EQ(fnano().STinfosr->Text(), "");
  EXPECT_EQ(FPR().textfield2->Text(), "");
  // With no results left, both search fields are disabled.
  EXPECT_FALSE(FPR().textfield2->Enabled());
  EXPECT_FALSE(FPR().TextField3->Enabled());

  // Add mode right after clearing has nothing to add to, so it replaces, and the title is " ab",
  // not " hello + ab".
  App().versajouter();
  DropText("ab");
  EXPECT_EQ(FPR().Title(), " ab");
}

// The rerun runs on the counting thread: each check waits for it to end.
TEST_F(AppTest, IncludeBoxesRerunTheStatisticsOnTheSameCounts) {
  // "a, b.\tc" has 7 characters. Without ',' and '.' there are 5 (a, space, b, tab, c); without
  // the invisibles as well, 3 (a, b, c), which are also the 3 distinct characters. nbbrut stays 7
  // throughout.
  DropText("a, b.\tc");
  EXPECT_EQ(FPR().t1->lgtxtm, 7);
  FPR().CBponctuation->SetValue(false);
  WaitForCount();
  // A box changed on one form is mirrored on the other.
  EXPECT_FALSE(fnano().CBponctuation->Value());
  EXPECT_EQ(FPR().t1->lgtxtm, 5);
  FPR().CBinvisibles->SetValue(false);
  WaitForCount();
  EXPECT_EQ(FPR().t1->lgtxtm, 3);
  EXPECT_EQ(FPR().t1->l, 3);
  EXPECT_EQ(FPR().t1->nbbrut, 7);
  // Turning the invisibles back on from the nano form gives 5 again, and the standard form's box
  // follows.
  fnano().CBinvisibles->SetValue(true);
  WaitForCount();
  EXPECT_TRUE(FPR().CBinvisibles->Value());
  EXPECT_EQ(FPR().t1->lgtxtm, 5);
}

}  // namespace
