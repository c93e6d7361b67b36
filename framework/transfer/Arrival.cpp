#include "framework/transfer/Arrival.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <utility>

namespace fw::detail {

namespace {
constexpr int kProgressEveryMs = 50;

// Escape pressed for an open menu (a pop-up takes every key while it is up)
// or for the dialog in front goes to it: it closes the menu, answers the
// dialog, and leaves the text arriving alone.
bool MeantForMenuOrDialog() {
  if (QApplication::activePopupWidget()) return true;
  const QWidget* modal = QApplication::activeModalWidget();
  return modal && modal == QApplication::activeWindow();
}
}  // namespace

Arrival::Arrival(Progress progress, std::function<void()> escape)
    : progress_(std::move(progress)), escape_(std::move(escape)) {
  if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
  sinceShown_.start();
  // Shown from the start: a slow or silent program may send nothing for
  // seconds, and the user must see at once that a text is on its way.
  if (progress_) progress_(0, 0);
}

Arrival::~Arrival() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

void Arrival::Received(std::uint64_t received, std::uint64_t expected) {
  if (!progress_ || sinceShown_.elapsed() < kProgressEveryMs) return;
  sinceShown_.start();
  progress_(received, expected);
}

void Arrival::Over() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
  progress_ = nullptr;
  escape_ = nullptr;
}

bool Arrival::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && escape_ && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
      !MeantForMenuOrDialog()) {
    escape_();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace fw::detail
