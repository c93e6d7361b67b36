// A text field's context menu against the toolkit's own: the same items,
// texts and states in each state of the field and of the clipboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <memory>
#include <string>

#include "framework/controls/Controls.h"
#include "framework/windows/Window.h"

namespace {

// Each FieldState sets a field's text, selection, read-only and password modes and the clipboard.
// The parameterized test applies these to the line edit inside a framework text field, opens the
// field's menu with a context-menu event, and compares it with the menu the line edit itself
// builds. Items turns a menu into one string of texts and enabled states, so one equality compares
// the two and a mismatch prints readably.
struct FieldState {
  const char* name;
  const char* text;
  int selStart;
  int selLength;
  bool readOnly;
  bool password;
  const char* clipboard;  // nullptr: nothing on the clipboard
};

void PrintTo(const FieldState& s, std::ostream* os) { *os << s.name; }

// "text[enabled]" for each item, separators as "-".
std::string Items(const QMenu& menu) {
  std::string out;
  for (const QAction* a : menu.actions()) {
    if (!out.empty()) out += " | ";
    // A menu with an enabled "x", a separator and a disabled "y" gives "x[on] | - | y[off]".
    out += a->isSeparator() ? std::string("-") : a->text().toStdString() + (a->isEnabled() ? "[on]" : "[off]");
  }
  return out;
}

class TextFieldMenu : public ::testing::TestWithParam<FieldState> {
 protected:
  fw::Window w{fw::WindowKind::Document};
};

TEST_P(TextFieldMenu, SameAsTheToolkits) {
  const FieldState& s = GetParam();
  auto* field = w.Add<fw::TextField>("f", nullptr, {0, 0, 200, 22});
  auto* edit = static_cast<QLineEdit*>(field->widget());
  w.Show();
  // The clipboard is set or cleared before the menu is asked for, as the two empty-field cases
  // differ only there.
  if (s.clipboard)
    QGuiApplication::clipboard()->setText(QString::fromUtf8(s.clipboard));
  else
    QGuiApplication::clipboard()->clear();
  edit->setText(QString::fromUtf8(s.text));
  edit->setReadOnly(s.readOnly);
  if (s.password) edit->setEchoMode(QLineEdit::Password);
  // A zero length sets no selection, so selStart is then unused.
  if (s.selLength > 0) edit->setSelection(s.selStart, s.selLength);

  // The event is sent synchronously; the menu it opens is then found as the active popup.
  QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(edit, &request);
  auto* ours = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(ours, nullptr) << "no menu opened";
  // The toolkit's menu is built only for comparison and deleted by the unique_ptr at the end.
  const std::unique_ptr<QMenu> toolkits(edit->createStandardContextMenu());
  EXPECT_EQ(Items(*ours), Items(*toolkits));
  ours->close();
}

INSTANTIATE_TEST_SUITE_P(States, TextFieldMenu,
                         ::testing::Values(FieldState{"empty", "", 0, 0, false, false, nullptr},
                                           FieldState{"empty_with_clipboard_text", "", 0, 0, false, false, "abc"},
                                           FieldState{"text_no_selection", "caf\xC3\xA9", 0, 0, false, false, "x"},
                                           FieldState{"part_selected", "caf\xC3\xA9", 1, 2, false, false, nullptr},
                                           FieldState{"all_selected", "abc", 0, 3, false, false, "x"},
                                           FieldState{"read_only_selected", "abc", 0, 2, true, false, "x"},
                                           FieldState{"password_selected", "abc", 0, 2, false, true, "x"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
