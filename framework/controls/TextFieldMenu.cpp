// The context menu of a one-line text field, built as the toolkit builds its
// own, with the toolkit's own (translated) texts.
#include "framework/controls/TextFieldMenu.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QStyleHints>

#include "framework/transfer/Clipboard.h"
#include "framework/controls/TextFieldPaste.h"

namespace fw::detail {

namespace {

// An item's text in the toolkit's words, with its shortcut where the desktop
// shows shortcuts in context menus.
QString ItemText(const char* text, QKeySequence::StandardKey key = QKeySequence::UnknownKey) {
  QString shown = QCoreApplication::translate("QLineEdit", text);
  if (key != QKeySequence::UnknownKey && QGuiApplication::styleHints()->showShortcutsInContextMenus())
    shown += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
  return shown;
}

}  // namespace

QMenu* NewTextFieldMenu(QLineEdit* edit) {
  auto* menu = new QMenu(edit);
  menu->setObjectName(QStringLiteral("qt_edit_menu"));
  const bool writable = !edit->isReadOnly();
  const bool shown = edit->echoMode() == QLineEdit::Normal;
  QAction* a = nullptr;
  if (writable) {
    a = menu->addAction(ItemText("&Undo", QKeySequence::Undo), edit, &QLineEdit::undo);
    a->setEnabled(edit->isUndoAvailable());
    a = menu->addAction(ItemText("&Redo", QKeySequence::Redo), edit, &QLineEdit::redo);
    a->setEnabled(edit->isRedoAvailable());
    menu->addSeparator();
    a = menu->addAction(ItemText("Cu&t", QKeySequence::Cut), edit, &QLineEdit::cut);
    a->setEnabled(edit->hasSelectedText() && shown);
  }
  a = menu->addAction(ItemText("&Copy", QKeySequence::Copy), edit, &QLineEdit::copy);
  a->setEnabled(edit->hasSelectedText() && shown);
  if (writable) {
    a = menu->addAction(ItemText("&Paste", QKeySequence::Paste), edit, [edit] { PasteInto(edit); });
    a->setEnabled(Clipboard().TextAvailable());
    // With a selection, deleting removes exactly the selection.
    a = menu->addAction(ItemText("Delete"), edit, &QLineEdit::del);
    a->setEnabled(edit->hasSelectedText());
  }
  menu->addSeparator();
  a = menu->addAction(ItemText("Select All", QKeySequence::SelectAll), edit, &QLineEdit::selectAll);
  a->setEnabled(!edit->text().isEmpty() && edit->selectedText() != edit->text());
  return menu;
}

}  // namespace fw::detail
