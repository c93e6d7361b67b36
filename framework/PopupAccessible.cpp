// What assistive tools read for a popup: its name is the name the program
// gives it and its value the selected row. Qt's own interface for a combo
// box reads the selected row as the name on X11 (it leaves the naming to
// label relations, which a popup named by the program does not have), so a
// screen reader announced "Liste par défaut" for the list chooser instead of
// what the popup is for.
#include "framework/detail/PopupAccessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QVariant>

namespace fw::detail {

namespace {

constexpr const char* kLayerPopup = "fwPopupMenu";

class PopupInterface : public QAccessibleWidget {
 public:
  explicit PopupInterface(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {
    addControllingSignal(QStringLiteral("activated(int)"));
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

  QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
  void doAction(const QString& action) override {
    if (action != showMenuAction() && action != pressAction()) return;
    if (combo()->view()->isVisible())
      combo()->hidePopup();
    else
      combo()->showPopup();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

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
}

}  // namespace fw::detail
