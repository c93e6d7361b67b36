// The toolkit's own dialogs take other programs' texts the layer's way only.
#include "framework/system/DialogFields.h"

#include <QEvent>
#include <QLineEdit>
#include <QWidget>

#include "framework/controls/TextFieldMenu.h"
#include "framework/controls/TextFieldPaste.h"

namespace fw::detail {

namespace {

// This property marks a field that already has the layer's paste and menu, so sealing again on a
// later show does not install them twice.
constexpr char kLayerPaste[] = "tessaruneLayerPaste";

void Seal(QWidget* dialog) {
  // Drops are refused by the dialog itself and by every child it has at this moment.
  dialog->setAcceptDrops(false);
  for (QWidget* w : dialog->findChildren<QWidget*>()) w->setAcceptDrops(false);
  for (QLineEdit* e : dialog->findChildren<QLineEdit*>()) {
    if (e->property(kLayerPaste).toBool()) continue;
    e->setProperty(kLayerPaste, true);
    UseTextFieldMenu(e);
    UseLayerPaste(e);
  }
}

// Parented to the dialog, the filter is deleted with it. On each Show it seals the dialog again,
// reaching widgets made since. It returns false so the event goes on as usual.
class SealOnShow final : public QObject {
 public:
  explicit SealOnShow(QWidget* dialog) : QObject(dialog) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched == parent()) Seal(static_cast<QWidget*>(watched));
    return false;
  }
};

}  // namespace

void KeepOtherProgramsTextOut(QWidget* dialog) {
  Seal(dialog);
  dialog->installEventFilter(new SealOnShow(dialog));
}

}  // namespace fw::detail
