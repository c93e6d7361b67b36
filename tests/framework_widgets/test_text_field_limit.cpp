// A text field's maximum length, in characters: a paste is cut to what the
// field holds before it is inserted, never parting the two UTF-16 units of
// one character; typing past it is refused; a text set by the program is cut.
// The program's own clipboard here (another program's is the display tests').
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <string>

#include "framework/controls/Controls.h"
#include "framework/listbox/ListBox.h"
#include "framework/windows/Window.h"

namespace {

QLineEdit* EditOf(fw::Control& c) { return static_cast<QLineEdit*>(c.widget()); }

// What a person's paste key sends to the focused field.
void PressPaste(QWidget* target) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
  QApplication::sendEvent(target, &press);
}

// A key that types `text`.
void Type(QWidget* target, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
}

struct PasteCase {
  const char* name;
  int limit;
  const char* before;
  int selStart, selLength;  // in characters
  const char* pasted;
  const char* after;
};

void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

class TextFieldLimit : public ::testing::Test {
 protected:
  fw::Window w{fw::WindowKind::Document};
};

class TextFieldPasteLimit : public ::testing::TestWithParam<PasteCase> {
 protected:
  fw::Window w{fw::WindowKind::Document};
};

TEST_P(TextFieldPasteLimit, PasteIsCutToTheField) {
  const PasteCase& c = GetParam();
  auto* field = w.Add<fw::TextField>("f", nullptr, {0, 0, 200, 22});
  field->SetMaxLength(c.limit);
  field->SetText(c.before);
  field->SetSelection(c.selStart, c.selLength);
  QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
  PressPaste(EditOf(*field));
  EXPECT_EQ(field->Text(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Fields, TextFieldPasteLimit,
                         ::testing::Values(PasteCase{"empty_field", 5, "", 0, 0, "abcdefgh", "abcde"},
                                           PasteCase{"at_the_cursor", 5, "ab", 1, 0, "XYZW", "aXYZb"},
                                           PasteCase{"selection_makes_room", 5, "abcde", 1, 3, "XYZW", "aXYZe"},
                                           PasteCase{"full_field_takes_nothing", 3, "abc", 3, 0, "X", "abc"},
                                           PasteCase{"full_field_selection_removed", 3, "abc", 0, 3, "", ""},
                                           PasteCase{"pair_counts_one_character", 2, "", 0, 0,
                                                     "\U0001F600\U0001F600\U0001F600", "\U0001F600\U0001F600"},
                                           PasteCase{"pair_never_parted", 3, "a", 1, 0, "b\U0001F600c", "ab\U0001F600"},
                                           PasteCase{"accented_letters", 4, "", 0, 0, "\u00E9t\u00E9 \u00E0",
                                                     "\u00E9t\u00E9 "}),
                         [](const auto& info) { return std::string(info.param.name); });

// A character typed into a full field is refused, one of two UTF-16 units
// included; below the limit it goes in.
TEST_F(TextFieldLimit, TypingStopsAtTheLimit) {
  auto* field = w.Add<fw::TextField>("f", nullptr, {0, 0, 200, 22});
  field->SetMaxLength(3);
  for (const QString& typed : {QStringLiteral("a"), QStringLiteral("\U0001F600"), QStringLiteral("b"),
                               QStringLiteral("c"), QStringLiteral("\U0001F600")})
    Type(EditOf(*field), typed);
  EXPECT_EQ(field->Text(), "a\U0001F600b");
}

// A text set by the program is cut the same way, and raises one change.
TEST_F(TextFieldLimit, TextSetByTheProgramIsCut) {
  auto* field = w.Add<fw::TextField>("f", nullptr, {0, 0, 200, 22});
  field->SetMaxLength(3);
  int changes = 0;
  field->TextChange = [&] { ++changes; };
  field->SetText("ab\U0001F600cd");
  EXPECT_EQ(field->Text(), "ab\U0001F600");
  EXPECT_EQ(changes, 1);
  field->SetText("ab\U0001F600ef");  // the same once cut: no change
  EXPECT_EQ(changes, 1);
}

// A lower maximum cuts the text the field holds.
TEST_F(TextFieldLimit, LowerMaximumCutsTheText) {
  auto* field = w.Add<fw::TextField>("f", nullptr, {0, 0, 200, 22});
  field->SetText("\U0001F600bcd");
  field->SetMaxLength(2);
  EXPECT_EQ(field->MaxLength(), 2);
  EXPECT_EQ(field->Text(), "\U0001F600b");
}

// The editor of a list's cell holds the list's maximum, its paste cut too.
TEST_F(TextFieldLimit, CellEditorPasteIsCut) {
  auto* list = w.Add<fw::ListBox>("list", nullptr, {0, 0, 200, 120});
  list->SetColumnCount(1);
  list->AddRow({""});
  list->SetCellMaxLength(3);
  w.Show();
  list->EditCell(0, 0);
  ASSERT_TRUE(list->Editing());
  auto* editor = list->widget()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  QGuiApplication::clipboard()->setText(QStringLiteral("ab\U0001F600cd"));
  PressPaste(editor);
  EXPECT_EQ(list->Cell(0, 0), "ab\U0001F600");
}

}  // namespace
