// Change events of the controls: raised by code as by the user, at once,
// and not when the value stays the same. Texts shown as the user sees them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/controls/Controls.h"
#include "framework/windows/Window.h"

namespace {

// Each test gets its own fixture, so every test builds its controls in a new document window.
// Handlers append to log, so the order and number of events can be checked in one comparison.
class ControlEvents : public ::testing::Test {
 protected:
  fw::Window w{fw::WindowKind::Document};
  std::vector<std::string> log;
};

TEST_F(ControlEvents, TextFieldRaisesTextChangeBeforeSetTextReturnsAndOnlyOnAChange) {
  auto* f = w.Add<fw::TextField>("f", nullptr, {0, 0, 100, 22});
  // The handler reads Text() when it runs, so each entry shows the text was already stored when
  // TextChange fired. Finding the entry in log right after SetText shows the event was raised
  // before SetText returned.
  f->TextChange = [&] { log.push_back("change:" + f->Text()); };
  struct Step {
    const char* text;
    std::vector<std::string> expected;
  };
  // The steps run in order against one field. Setting "é" twice gives one event. Going to the
  // empty string is a change of its own, logged as "change:" with nothing after it. Setting the
  // empty string again gives none.
  const Step steps[] = {
      {"é", {"change:é"}},
      {"é", {}},  // the same text: no event
      {"", {"change:"}},
      {"", {}},
  };
  for (const Step& s : steps) {
    // Clearing first makes each step compare only the events of its own SetText, and the streamed
    // message names the step that failed.
    log.clear();
    f->SetText(s.text);
    EXPECT_EQ(log, s.expected) << "after SetText(\"" << s.text << "\")";
  }
}

// U+FEFF at the start of a text is a character of it, kept as any other
// (the toolkit's UTF-8 conversion would take it for a byte-order mark).
TEST_F(ControlEvents, TextFieldKeepsALeadingZeroWidthNoBreakSpace) {
  auto* f = w.Add<fw::TextField>("f", nullptr, {0, 0, 100, 22});
  // The marks are alone, doubled, before a letter, after a letter, and doubled before an accented
  // letter. Each text must come back byte for byte from Text().
  for (const char* text : {"\uFEFF", "\uFEFF\uFEFF", "\uFEFFa", "a\uFEFF", "\uFEFF\uFEFF\u00E9"}) {
    f->SetText(text);
    EXPECT_EQ(f->Text(), text);
    // Compares the QLineEdit's QString length with what fw::Len gives for the same UTF-8 text, so
    // a mark lost on the way into the widget would show as one character short.
    EXPECT_EQ(static_cast<QLineEdit*>(f->widget())->text().size(), fw::Len(text)) << "one character shown per mark";
  }
}

TEST_F(ControlEvents, TextFieldReportsTheUsersTyping) {
  auto* f = w.Add<fw::TextField>("f", nullptr, {0, 0, 100, 22});
  f->TextChange = [&] { log.push_back(f->Text()); };
  // QLineEdit::insert goes through the widget as typing does. One insertion of two characters is
  // expected to log one event carrying the whole text "ab".
  static_cast<QLineEdit*>(f->widget())->insert(QStringLiteral("ab"));
  EXPECT_EQ(log, std::vector<std::string>{"ab"});
}

// Edition's Annuler: the focused field undoes the user's typing, and a text
// set by the program leaves nothing to undo (it would bring back a text the
// program replaced, such as an earlier search).
TEST_F(ControlEvents, FocusedTextFieldUndoesTheUsersTypingOnly) {
  auto* f = w.Add<fw::TextField>("f", nullptr, {0, 0, 100, 22});
  auto* other = w.Add<fw::TextField>("g", nullptr, {0, 30, 100, 22});
  // The window is shown so focus can move between fields, and each processEvents lets the focus
  // change arrive before FocusedTextCanUndo looks at it.
  w.Show();
  f->SetText("programme");
  f->SetFocus();
  QCoreApplication::processEvents();
  // After SetText alone, neither the field nor the focused-field check may offer an undo.
  EXPECT_FALSE(f->CanUndo());
  EXPECT_FALSE(fw::FocusedTextCanUndo());
  // Inserting "é" as the user makes an undo step, seen both on the field and through the
  // focused-field check.
  static_cast<QLineEdit*>(f->widget())->insert(QStringLiteral("é"));
  EXPECT_TRUE(f->CanUndo());
  EXPECT_TRUE(fw::FocusedTextCanUndo());
  other->SetFocus();
  QCoreApplication::processEvents();
  EXPECT_FALSE(fw::FocusedTextCanUndo());  // the field with the focus has nothing to undo
  f->SetFocus();
  QCoreApplication::processEvents();
  // Undoing through the focused field must bring back the program's text, and then nothing is left
  // to undo. So the program's SetText was never itself a step to undo.
  fw::UndoFocusedText();
  EXPECT_EQ(f->Text(), "programme");
  EXPECT_FALSE(fw::FocusedTextCanUndo());
}

TEST_F(ControlEvents, TextFieldSelectionCountsCharactersNotUtf16Units) {
  auto* f = w.Add<fw::TextField>("f", nullptr, {0, 0, 100, 22});
  // The literal is split so that "bc" is not read as more hex digits of the last \x escape, which
  // would otherwise swallow them.
  f->SetText(
      "a\xF0\x9F\x98\x80"
      "bc");  // a, an emoji (two UTF-16 units), b, c
  // Start 1, length 2 in characters covers the emoji and b. In UTF-16 units that is start 1,
  // length 3, and the QLineEdit's selected text shows the layer made that conversion.
  f->SetSelection(1, 2);
  EXPECT_EQ(f->SelStart(), 1);
  EXPECT_EQ(f->SelLength(), 2);
  EXPECT_EQ(static_cast<QLineEdit*>(f->widget())->selectedText(), QString::fromUtf8("\xF0\x9F\x98\x80"
                                                                                    "b"));
}

TEST_F(ControlEvents, CheckBoxRaisesActionWhenItsValueChanges) {
  auto* cb = w.Add<fw::CheckBox>("cb", nullptr, {0, 0, 100, 20});
  // Action logs the value it sees when it runs, so each entry also shows the value was stored
  // before the event.
  cb->Action = [&] { log.push_back(cb->Value() ? "on" : "off"); };
  cb->SetValue(true);
  cb->SetValue(true);                              // no change, no event
  static_cast<QCheckBox*>(cb->widget())->click();  // the user's click
  // The programmatic SetValue(true) and the user's click each raise Action once. The repeated
  // SetValue(true) adds nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"on", "off"}));
  EXPECT_FALSE(cb->Value());
}

TEST_F(ControlEvents, CheckBoxGivenBackItsValueInsideItsActionStaysConsistent) {
  auto* cb = w.Add<fw::CheckBox>("cb", nullptr, {0, 0, 100, 20});
  cb->SetValue(true);
  // restoring guards the handler against the Action that its own SetValue may raise, so the value
  // is flipped back only once.
  bool restoring = false;
  cb->Action = [&] {
    if (restoring) return;
    restoring = true;
    cb->SetValue(!cb->Value());  // a refused click
    restoring = false;
  };
  static_cast<QCheckBox*>(cb->widget())->click();
  // After the refused click, the layer and the QCheckBox must both be back to checked, not split
  // between the two values.
  EXPECT_TRUE(cb->Value());
  EXPECT_TRUE(static_cast<QCheckBox*>(cb->widget())->isChecked());
}

TEST_F(ControlEvents, PopupMenuRaisesChangeWhenTheSelectedRowChanges) {
  auto* p = w.Add<fw::PopupMenu>("p", nullptr, {0, 0, 120, 22});
  p->AddRow("Défaut");
  p->AddRow("Perso");
  p->AddSeparator();
  // Change logs the index and the text together, so each entry shows both were updated before the
  // event.
  p->Change = [&] { log.push_back(std::to_string(p->ListIndex()) + ":" + p->Text()); };
  // A new popup has no selection: index -1 and an empty text.
  EXPECT_EQ(p->ListIndex(), -1);
  EXPECT_EQ(p->Text(), "");
  p->SetListIndex(1);
  p->SetListIndex(1);                                        // unchanged
  p->SetListIndex(2);                                        // a separator cannot be selected
  p->SetListIndex(7);                                        // nor a row it does not have
  static_cast<QComboBox*>(p->widget())->setCurrentIndex(0);  // the user's choice
  // The user's choice selected row 0, "Défaut". Inserting "Nouvelle" at 0 moves "Défaut" to row 1,
  // so ListIndex becomes 1 without a Change.
  p->InsertRow(0, "Nouvelle");                               // the same row stays selected, no event
  EXPECT_EQ(p->ListIndex(), 1);
  // Removing the selected row leaves no selection and raises Change with -1 and an empty text, the
  // third entry.
  p->RemoveRow(1);  // the selected row goes
  EXPECT_EQ(log, (std::vector<std::string>{"1:Perso", "0:Défaut", "-1:"}));
  // The rows are now Nouvelle, Perso and the separator: the insert added one and the removal took
  // Défaut out. The separator sits at 2, with 3 rows in all.
  EXPECT_TRUE(p->IsSeparator(2));
  EXPECT_EQ(p->ListCount(), 3);
}

// A popup's rows reach the combo the user sees one change at a time: each
// row is put into it once, however the popup is filled, and what it shows
// (rows, separators, the selected row) is what the layer holds. A popup
// refilled at each row took seconds for a few thousand list names.
struct PopupFill {
  // name gives the instantiated test its suffix and is what PrintTo writes.
  const char* name;
  std::function<void(fw::PopupMenu&)> fill;
  std::vector<std::string> shown;  // "-" for a separator
  // The index expected in both the combo and the layer, -1 for none.
  int selected;
  int rowsPut;  // rows put into the combo, refills included
};

// Lets gtest print a failing case by its name instead of dumping its bytes.
void PrintTo(const PopupFill& fill, std::ostream* os) { *os << fill.name; }

class PopupRows : public ::testing::TestWithParam<PopupFill> {
 protected:
  fw::Window w{fw::WindowKind::Document};
};

TEST_P(PopupRows, EachRowReachesTheComboOnce) {
  auto* p = w.Add<fw::PopupMenu>("p", nullptr, {0, 0, 120, 22});
  auto* combo = static_cast<QComboBox*>(p->widget());
  int put = 0;
  // Each rowsInserted adds last - first + 1, so one batch of 300 counts 300. A refill counts its
  // rows again and would push put above the number of rows filled in.
  QObject::connect(combo->model(), &QAbstractItemModel::rowsInserted,
                   [&](const QModelIndex&, int first, int last) { put += last - first + 1; });
  GetParam().fill(*p);
  std::vector<std::string> shown;
  // Reads the rows back from the combo, with "-" where the layer reports a separator, to compare
  // with the expected picture.
  for (int i = 0; i < combo->count(); ++i) shown.push_back(p->IsSeparator(i) ? "-" : combo->itemText(i).toStdString());
  EXPECT_EQ(shown, GetParam().shown);
  // The layer's count and selection must match the combo's, not just its rows.
  EXPECT_EQ(p->ListCount(), combo->count());
  EXPECT_EQ(combo->currentIndex(), GetParam().selected);
  EXPECT_EQ(p->ListIndex(), GetParam().selected);
  EXPECT_EQ(put, GetParam().rowsPut);
}

// Numbered(3) gives "L0", "L1", "L2".
std::vector<std::string> Numbered(int n) {
  std::vector<std::string> rows;
  for (int i = 0; i < n; ++i) rows.push_back("L" + std::to_string(i));
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Fills, PopupRows,
                         ::testing::Values(PopupFill{"RowByRow",
                                                     [](fw::PopupMenu& p) {
                                                       // 300 single AddRow calls must put 300 rows, the
                                                       // same as the one AddRows call below.
                                                       for (const std::string& row : Numbered(300)) p.AddRow(row);
                                                     },
                                                     Numbered(300), -1, 300},
                                           PopupFill{"AllAtOnce", [](fw::PopupMenu& p) { p.AddRows(Numbered(300)); },
                                                     Numbered(300), -1, 300},
                                           PopupFill{"InsertedBeforeTheSelection",
                                                     [](fw::PopupMenu& p) {
                                                       // c is selected at 1. Inserting a at 0 moves it to
                                                       // 2, and the puts are 2 + 1 = 3.
                                                       p.AddRows({"b", "c"});
                                                       p.SetListIndex(1);
                                                       p.InsertRow(0, "a");
                                                     },
                                                     {"a", "b", "c"},
                                                     2,
                                                     3},
                                           PopupFill{"SelectedRowRemoved",
                                                     [](fw::PopupMenu& p) {
                                                       // Three rows are put. Removing the selected b leaves
                                                       // a, c with no selection.
                                                       p.AddRows({"a", "b", "c"});
                                                       p.SetListIndex(1);
                                                       p.RemoveRow(1);
                                                     },
                                                     {"a", "c"},
                                                     -1,
                                                     3},
                                           PopupFill{"RowRemovedBeforeTheSelection",
                                                     [](fw::PopupMenu& p) {
                                                       // c is selected at 2. Removing a moves it to 1.
                                                       p.AddRows({"a", "b", "c"});
                                                       p.SetListIndex(2);
                                                       p.RemoveRow(0);
                                                     },
                                                     {"b", "c"},
                                                     1,
                                                     3},
                                           PopupFill{"NamesThenSeparatorThenCommands",
                                                     [](fw::PopupMenu& p) {
                                                       // The separator is counted as a row put, which gives
                                                       // 2 + 1 + 1 = 4.
                                                       p.AddRows({"a", "b"});
                                                       p.AddSeparator();
                                                       p.AddRow("Nouvelle liste");
                                                       p.SetListIndex(1);
                                                     },
                                                     {"a", "b", "-", "Nouvelle liste"},
                                                     1,
                                                     4},
                                           PopupFill{"EmptiedAndFilledAgain",
                                                     [](fw::PopupMenu& p) {
                                                       // DeleteAllRows puts nothing and clears the
                                                       // selection of a. Filling again adds one put, for 3
                                                       // in all.
                                                       p.AddRows({"a", "b"});
                                                       p.SetListIndex(0);
                                                       p.DeleteAllRows();
                                                       p.AddRows({"c"});
                                                     },
                                                     {"c"},
                                                     -1,
                                                     3}),
                         [](const ::testing::TestParamInfo<PopupFill>& info) { return std::string(info.param.name); });

TEST_F(ControlEvents, RadioButtonsOfOneParentExcludeEachOther) {
  auto* group = w.Add<fw::GroupBox>("g", nullptr, {0, 0, 200, 100});
  auto* a = w.Add<fw::RadioButton>("a", group, {10, 10, 80, 20});
  auto* b = w.Add<fw::RadioButton>("b", group, {10, 40, 80, 20});
  auto* other = w.Add<fw::RadioButton>("other", nullptr, {10, 120, 80, 20});
  // other has no parent group, so turning a and b on afterwards must leave it on.
  other->SetValue(true);
  a->SetValue(true);
  b->SetValue(true);
  EXPECT_FALSE(a->Value());
  EXPECT_TRUE(b->Value());
  EXPECT_TRUE(other->Value());  // another parent, another group
  // Unlike SetValue, SetValueAlone does not turn b off, so both a and b read on.
  a->SetValueAlone(true);       // as a stored preference may hold
  EXPECT_TRUE(a->Value());
  EXPECT_TRUE(b->Value());

  // Both are turned off before the click part, so the first click is a real change.
  b->SetValue(false);
  a->SetValue(false);
  a->Action = [&] { log.push_back("a"); };
  // The first click turns a on and raises Action. The second finds it already on and must change
  // neither the value nor the log.
  static_cast<QRadioButton*>(a->widget())->click();
  static_cast<QRadioButton*>(a->widget())->click();  // already on: stays on, no event
  EXPECT_TRUE(a->Value());
  EXPECT_TRUE(static_cast<QRadioButton*>(a->widget())->isChecked());
  EXPECT_EQ(log, std::vector<std::string>{"a"});
}

TEST_F(ControlEvents, ProgressBarScalesLargeValuesAndShowsBusyWithoutMaximum) {
  auto* bar = w.Add<fw::ProgressBar>("bar", nullptr, {0, 0, 100, 20});
  auto* q = static_cast<QProgressBar*>(bar->widget());
  struct Case {
    std::int64_t maximum, value;
    int qMaximum, qValue;
  };
  // Four times the int maximum, beyond what QProgressBar can hold. The expected widget maximum of
  // 1,000,000 with half of it, 500,000, shows the values are scaled, not cut.
  const std::int64_t big = std::int64_t(std::numeric_limits<int>::max()) * 4;
  const Case cases[] = {
      {100, 40, 100, 40}, {100, 250, 100, 100}, {0, 5, 0, 0}, {-1, 5, 0, 0}, {big, big / 2, 1000000, 500000},
  };
  for (const Case& c : cases) {
    bar->SetMaximum(c.maximum);
    bar->SetValue(c.value);
    EXPECT_EQ(q->maximum(), c.qMaximum) << c.maximum;
    // With a widget maximum of 0, the bar is busy and its value is not checked.
    if (c.qMaximum > 0) {
      EXPECT_EQ(q->value(), c.qValue) << c.maximum;
    }
    // Value() returns what was set, such as 250 or big / 2, whatever the widget shows.
    EXPECT_EQ(bar->Value(), c.value);
  }
}

TEST_F(ControlEvents, ButtonsRunTheirActionWhenEnabledAndBevelButtonsKeepTheirValue) {
  auto* push = w.Add<fw::PushButton>("push", nullptr, {0, 0, 80, 20});
  auto* bevel = w.Add<fw::BevelButton>("bevel", nullptr, {0, 30, 24, 24});
  push->Action = [&] { log.push_back("push"); };
  bevel->Action = [&] { log.push_back("bevel"); };
  // Push runs Action while enabled. The second Push, once disabled, must add nothing to the log.
  push->Push();
  push->SetEnabled(false);
  push->Push();  // disabled: nothing
  EXPECT_FALSE(push->Enabled());
  bevel->SetValue(true);
  // The click raises Action, but the checked state stays what SetValue gave, for true here and for
  // false below.
  static_cast<QPushButton*>(bevel->widget())->click();
  EXPECT_TRUE(bevel->Value());  // a click does not change the pressed look
  EXPECT_TRUE(static_cast<QPushButton*>(bevel->widget())->isChecked());
  bevel->SetValue(false);
  static_cast<QPushButton*>(bevel->widget())->click();
  EXPECT_FALSE(static_cast<QPushButton*>(bevel->widget())->isChecked());
  EXPECT_EQ(log, (std::vector<std::string>{"push", "bevel", "bevel"}));
}

TEST_F(ControlEvents, TextsShowCarriageReturnsAsLineBreaksAndMarkupAsText) {
  auto* l = w.Add<fw::Label>("l", nullptr, {0, 0, 100, 60});
  l->SetText("Brut :\rNet :\rDiff. :");
  EXPECT_EQ(l->Text(), "Brut :\rNet :\rDiff. :");  // the program keeps its text
  auto* q = static_cast<QLabel*>(l->widget());
  // Only the widget gets the carriage returns as newlines. PlainText keeps any markup from being
  // drawn as rich text.
  EXPECT_EQ(q->text(), QStringLiteral("Brut :\nNet :\nDiff. :"));
  EXPECT_EQ(q->textFormat(), Qt::PlainText);

  auto* b = w.Add<fw::PushButton>("b", nullptr, {0, 70, 100, 20});
  b->SetCaption("Save & go");
  // Qt reads a single & in a button text as a shortcut mark, so the caption reaches the widget
  // with it doubled to be shown as written.
  EXPECT_EQ(static_cast<QPushButton*>(b->widget())->text(), QStringLiteral("Save && go"));

  b->SetHelpTag("Line one\rline two");
  EXPECT_EQ(b->widget()->toolTip(), QStringLiteral("Line one\nline two"));
  // An empty help tag must leave no tooltip at all.
  b->SetHelpTag("");
  EXPECT_TRUE(b->widget()->toolTip().isEmpty());
}

TEST_F(ControlEvents, ALabelInsideACheckBoxDrawsInItsOwnColour) {
  auto* cb = w.Add<fw::CheckBox>("cb", nullptr, {6, 26, 79, 22});
  auto* l = w.Add<fw::Label>("l", cb, {26, 26, 52, 22});
  l->SetTextColor(fw::Color(0xFFFFFF));
  const QWidget* q = l->widget();
  // The label's own palette, at its foreground role, must hold the colour given, expected here as
  // Qt white, although its parent is a check box.
  EXPECT_EQ(q->palette().color(q->foregroundRole()), QColor(Qt::white));
}

TEST_F(ControlEvents, TextSizeIsInPixels) {
  auto* l = w.Add<fw::Label>("l", nullptr, {0, 0, 100, 20});
  // SetTextSize sets the font's pixel size, and SetBold must keep it at 9.
  l->SetTextSize(9);
  EXPECT_EQ(l->widget()->font().pixelSize(), 9);
  l->SetBold(true);
  EXPECT_EQ(l->widget()->font().pixelSize(), 9);
  EXPECT_TRUE(l->widget()->font().bold());
}

TEST_F(ControlEvents, MouseDownTrueTakesTheDragAndTheUp) {
  auto* c = w.Add<fw::Canvas>("grip", nullptr, {0, 0, 50, 50});
  // Returning true from MouseDown is what routes the drag and the release to this canvas, as the
  // log shows.
  c->MouseDown = [&](int x, int y) {
    log.push_back("down " + std::to_string(x) + "," + std::to_string(y));
    return true;
  };
  c->MouseDrag = [&](int x, int) { log.push_back("drag " + std::to_string(x)); };
  c->MouseUp = [&](int x, int) { log.push_back("up " + std::to_string(x)); };
  w.Show();
  QWidget* q = c->widget();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 6), q->mapToGlobal(QPointF(5, 6)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent move(QEvent::MouseMove, QPointF(9, 6), q->mapToGlobal(QPointF(9, 6)), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(12, 6), q->mapToGlobal(QPointF(12, 6)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  // The events go straight to the widget with local positions, so the handlers get 5,6, then 9,
  // then 12.
  QCoreApplication::sendEvent(q, &press);
  QCoreApplication::sendEvent(q, &move);
  QCoreApplication::sendEvent(q, &release);
  EXPECT_EQ(log, (std::vector<std::string>{"down 5,6", "drag 9", "up 12"}));
  w.Hide();
}

// Qt cannot carry an exception through its event dispatch: one that a
// handler lets out ends at the edge of that event, is told on the error
// output, and the window goes on answering.
std::vector<std::string>* g_warnings = nullptr;
// Keeps only warning messages, and only while g_warnings points at a vector.
void CollectWarnings(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (g_warnings && type == QtWarningMsg) g_warnings->push_back(text.toStdString());
}

TEST_F(ControlEvents, AnExceptionFromAHandlerEndsAtTheEventAndIsReported) {
  auto* b = w.Add<fw::PushButton>("b", nullptr, {0, 0, 80, 24});
  int clicks = 0;
  b->Action = [&] {
    // Only the first click throws. The second runs normally and shows the button still answers.
    if (++clicks == 1) throw std::runtime_error("no counter table");
  };
  w.Show();
  QWidget* q = b->widget();
  auto click = [&] {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), q->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), q->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(q, &press);
    QCoreApplication::sendEvent(q, &release);
  };
  std::vector<std::string> warnings;
  g_warnings = &warnings;
  // The collector is in place only around the first click, and the previous handler is restored
  // before any assertion can stop the test.
  const QtMessageHandler previous = qInstallMessageHandler(CollectWarnings);
  click();
  qInstallMessageHandler(previous);
  g_warnings = nullptr;
  // Exactly one warning is expected, and it carries the exception's message.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("no counter table"), std::string::npos) << warnings[0];

  click();  // the button still answers
  // A count of 2 shows the Action ran again after the exception.
  EXPECT_EQ(clicks, 2);
  w.Hide();
}

}  // namespace
