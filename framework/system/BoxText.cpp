// The text of a message box: a word too wide for the box wraps on screen,
// and assistive tools are given the text as it is.
#include "framework/system/BoxText.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

#include "framework/controls/TextRoom.h"
#include "framework/toolkit/QtText.h"

namespace fw::detail {

namespace {

constexpr char kHeardText[] = "tessaruneHeardText";

// The toolkit's interface of a message box gives its label's text as the
// box's value, the breaks included (checked with Qt 6.4.2; guarded by
// LongNameShown.AMessageBoxWrapsItAndTellsItAsGiven): this one gives the
// text as it was given, and the rest as the toolkit's does.
class BoxInterface final : public QAccessibleWidget {
 public:
  explicit BoxInterface(QMessageBox* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

  QString text(QAccessible::Text t) const override {
    const auto* box = static_cast<const QMessageBox*>(object());
    switch (t) {
      case QAccessible::Name: {
        const QString name = QAccessibleWidget::text(t);
        return name.isEmpty() ? box->windowTitle() : name;
      }
      case QAccessible::Description:
        return box->accessibleDescription().isEmpty() ? box->informativeText() : QAccessibleWidget::text(t);
      case QAccessible::Value:
        return box->property(kHeardText).toString();
      case QAccessible::Help:
        return box->detailedText();
      default:
        return QAccessibleWidget::text(t);
    }
  }
};

QAccessibleInterface* BoxFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("QMessageBox") || !object || !object->property(kHeardText).isValid()) return nullptr;
  return new BoxInterface(static_cast<QMessageBox*>(object));
}

}  // namespace

// The toolkit wraps a box's text past half the screen's width, at most 500
// pixels: a word wider than that is made breakable.
// Checked with Qt 6.4.2 (Debian 12); guarded by ListNameBox.ShowsTheNameWhole
// (tests/outside_documents/test_outside_documents.cpp).
void SetBoxText(QMessageBox& box, const String& text) {
  // Factories installed later are asked first: this one before the toolkit's.
  static const bool installed = [] {
    QAccessible::installFactory(&BoxFactory);
    return true;
  }();
  (void)installed;
  const QFontMetrics metrics(box.font());
  const QScreen* screen = box.screen();
  const int widest = std::min(screen ? screen->availableGeometry().width() / 2 : 500, 500);
  String shown;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find_first_of(" \t\r\n", start), text.size());
    const std::string_view word(text.data() + start, end - start);
    shown += metrics.horizontalAdvance(ToQ(word)) > widest ? BreakableAnywhere(word) : String(word);
    if (end < text.size()) shown += text[end];
    start = end + 1;
  }
  const QString heard = DisplayText(text);
  box.setProperty(kHeardText, heard);
  box.setTextFormat(Qt::PlainText);
  box.setText(DisplayText(shown));
  if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
    label->setAccessibleName(shown == text ? QString() : heard);
}

}  // namespace fw::detail
