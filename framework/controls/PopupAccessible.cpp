// What assistive tools read for a popup: its name is the name the program
// gives it and its value the selected row. Qt's own interface for a combo
// box reads the selected row as the name on X11 (it leaves the naming to
// label relations, which a popup named by the program does not have), so a
// screen reader announced "Liste par défaut" for the list chooser instead of
// what the popup is for.
//
// The value alone never reaches a screen reader on X11: the toolkit's AT-SPI
// bridge sends no value text. So the shown row is also the popup's read-only
// text, and a change of it is told as a change of that text (the removed
// row's text, then the shown one's), whoever made it.
//
// Both checked with Qt 6.4.2 (Debian 12); guarded by
// AccessibleNameChanges.APopupIsNamedByTheProgramAndValuedByItsRow and
// AccessiblePopupText.TheShownRowIsItsText (tests/framework_widgets/
// test_accessibility.cpp), and on a real bus by test_list_popups_on_bus
// (tests/display/list_popups_on_bus.py).
#include "framework/controls/PopupAccessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QMetaObject>
#include <QRect>
#include <QVariant>
#include <algorithm>

namespace fw::detail {

namespace {

constexpr const char* kLayerPopup = "fwPopupMenu";

constexpr const char* kToldText = "fwPopupToldText";        // the row last told
constexpr const char* kTellPending = "fwPopupTellPending";  // a telling is queued

class PopupInterface : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit PopupInterface(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {
    addControllingSignal(QStringLiteral("activated(int)"));
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name: {
        const QString given = combo()->accessibleName();
        return given.isEmpty() ? combo()->currentText() : given;  // unnamed: as the toolkit reads it
      }
      case QAccessible::Value:
        return combo()->currentText();
      default:
        return QAccessibleWidget::text(t);
    }
  }

  // The list that opens under the popup: the rows a reader walks through.
  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(combo()->view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && child->object() == combo()->view() ? 0 : -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  // The toolkit's focus action stays: a reader moves the focus through it.
  QStringList actionNames() const override {
    QStringList names{showMenuAction(), pressAction()};
    if (combo()->focusPolicy() != Qt::NoFocus) names << setFocusAction();
    return names;
  }
  void doAction(const QString& action) override {
    if (action == setFocusAction()) return QAccessibleWidget::doAction(action);
    if (action != showMenuAction() && action != pressAction()) return;
    if (combo()->view()->isVisible())
      combo()->hidePopup();
    else
      combo()->showPopup();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  // The shown row as a read-only text: no selection, no caret to move.
  QString text(int start, int end) const override {
    const QString shown = combo()->currentText();
    start = std::clamp(start, 0, int(shown.size()));
    end = end < 0 ? int(shown.size()) : std::clamp(end, start, int(shown.size()));
    return shown.mid(start, end - start);
  }
  int characterCount() const override { return int(combo()->currentText().size()); }
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

 private:
  QComboBox* combo() const { return static_cast<QComboBox*>(object()); }
};

QAccessibleInterface* PopupFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("QComboBox") || !object || !object->property(kLayerPopup).toBool()) return nullptr;
  return new PopupInterface(static_cast<QComboBox*>(object));
}

}  // namespace

void MarkLayerPopup(QComboBox* combo) {
  // Factories installed later are asked first: this one before the toolkit's.
  static const bool installed = [] {
    QAccessible::installFactory(&PopupFactory);
    return true;
  }();
  (void)installed;
  combo->setProperty(kLayerPopup, true);
  combo->setProperty(kToldText, QString());
}

void TellShownRow(QComboBox* combo) {
  // Told once the program is back in its event loop: a popup emptied and
  // refilled with the same row shown says nothing, and a change says only
  // the row it ends on.
  if (combo->property(kTellPending).toBool()) return;
  combo->setProperty(kTellPending, true);
  QMetaObject::invokeMethod(
      combo,
      [combo] {
        combo->setProperty(kTellPending, false);
        const QString before = combo->property(kToldText).toString();
        const QString now = combo->currentText();
        if (before == now) return;
        combo->setProperty(kToldText, now);
        QAccessibleTextUpdateEvent event(combo, 0, before, now);
        QAccessible::updateAccessibility(&event);
      },
      Qt::QueuedConnection);
}

}  // namespace fw::detail
