// The toolkit's own paste (its keys, its context menu's item, the middle
// button) and its drops read another program's text with the event loop
// stopped for as long as the program takes (15 s for one that hangs, without
// bound for a large text), and its context menu reads the clipboard's text
// to enable its Paste item. One filter on the application sees every event
// before the widget does, whoever made the widget and whenever: the layer's
// fields, the toolkit's dialogs and the widgets they make later (the print
// options, the page's properties, a file chooser's new folder's name). A
// spin box hands its keys to its line edit by a direct call, which no filter
// on the line edit sees (the print options' Copies, its line edit sealed,
// held the program 15 s): keys are taken where they arrive, at the spin box
// or the combo box.
// Checked with Qt 6.4.2 (Debian 12); guarded by DialogWidgetPaste and
// DialogWidgetSeal (tests/display/test_toolkit_dialogs.cpp),
// DialogFieldDrop (tests/display/test_drops_from_another_program.cpp), and
// ClipboardPaste and CellPaste (tests/display/test_clipboard_offer.cpp).
#include "framework/controls/TextWidgetSeal.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>

#include "framework/controls/TextFieldMenu.h"
#include "framework/controls/TextFieldPaste.h"

namespace fw::detail {

namespace {

// The line edit that holds the text of `w`: itself, a spin box's, an editable
// combo box's; nullptr for any other widget.
QLineEdit* LineEditOf(QWidget* w) {
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit;
  if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->lineEdit();
  if (qobject_cast<QAbstractSpinBox*>(w)) return w->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
  return nullptr;
}

// The widget itself, or the scroll area whose viewport it is (a text edit's
// or an item view's events come to their viewport).
QWidget* Owner(QWidget* w) {
  if (auto* area = qobject_cast<QAbstractScrollArea*>(w->parentWidget()); area && area->viewport() == w) return area;
  return w;
}

// A text editor of several lines: the layer has no paste for it (the program
// shows none), so it takes no paste and shows no menu rather than the
// toolkit's.
bool ManyLines(QWidget* w) {
  QWidget* owner = Owner(w);
  return qobject_cast<QTextEdit*>(owner) || qobject_cast<QPlainTextEdit*>(owner);
}

// Widgets whose drop the toolkit reads itself: a dragged text into a field,
// a dragged file list into a file chooser's views.
bool ReadsDropsItself(QWidget* w) {
  QWidget* owner = Owner(w);
  return qobject_cast<QLineEdit*>(owner) || qobject_cast<QAbstractSpinBox*>(owner) || qobject_cast<QComboBox*>(owner) ||
         ManyLines(owner) || qobject_cast<QAbstractItemView*>(owner);
}

// Whether a step up (or down) would change the value, which enables the
// toolkit's menu item (its own test is not public).
bool CanStep(const QAbstractSpinBox* spin, bool up) {
  if (spin->isReadOnly()) return false;
  if (spin->wrapping()) return true;
  if (auto* s = qobject_cast<const QSpinBox*>(spin)) return up ? s->value() < s->maximum() : s->value() > s->minimum();
  if (auto* d = qobject_cast<const QDoubleSpinBox*>(spin))
    return up ? d->value() < d->maximum() : d->value() > d->minimum();
  return true;
}

// The menu of a line edit, or of a spin box: its line edit's, then the steps,
// as the toolkit builds it.
void ShowMenu(QWidget* w, QLineEdit* edit, const QPoint& at) {
  QMenu* menu = NewTextFieldMenu(edit);
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
    menu->addSeparator();
    QAction* up =
        menu->addAction(QCoreApplication::translate("QAbstractSpinBox", "&Step up"), spin, &QAbstractSpinBox::stepUp);
    up->setEnabled(CanStep(spin, true));
    QAction* down = menu->addAction(QCoreApplication::translate("QAbstractSpinBox", "Step &down"), spin,
                                    &QAbstractSpinBox::stepDown);
    down->setEnabled(CanStep(spin, false));
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(at);
}

class Seal final : public QObject {
 public:
  explicit Seal(QObject* parent) : QObject(parent) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    switch (event->type()) {
      case QEvent::KeyPress:
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) return false;
        if (QLineEdit* edit = LineEditOf(w)) {
          PasteInto(edit);
          return true;
        }
        return ManyLines(w);
      case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton) return false;
        if (auto* edit = qobject_cast<QLineEdit*>(w)) return PastePrimary(edit);
        return ManyLines(w);
      case QEvent::ContextMenu: {
        if (w->contextMenuPolicy() != Qt::DefaultContextMenu) return false;
        if (ManyLines(w)) return true;
        // An editable combo box's menu is its line edit's, which the click
        // reaches first.
        QLineEdit* edit = qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) ? LineEditOf(w) : nullptr;
        if (!edit) return false;
        ShowMenu(w, edit, static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
      }
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::Drop:
        if (!ReadsDropsItself(w)) return false;
        event->ignore();  // refused: the source hears so
        return true;
      default:
        return false;
    }
  }
};

}  // namespace

void SealTextWidgets(QApplication& app) { app.installEventFilter(new Seal(&app)); }

}  // namespace fw::detail
