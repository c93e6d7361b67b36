#include "tests/display/ToolkitDialogs.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdio>

#include "framework/run/Application.h"
#include "framework/system/Dialogs.h"
#include "framework/system/Printing.h"
#include "tests/display/Desktop.h"

namespace toolkitdialogs {

bool Inside(const std::function<void()>& open, const std::function<bool(QDialog&)>& inside) {
  bool found = false;
  const QDialog* outer = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  QTimer driver;
  driver.setInterval(20);
  QObject::connect(&driver, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || dialog == outer || !dialog->isVisible()) return;
    driver.stop();
    // Framed and activated by the window manager, as a person finds it.
    if (!QTest::qWaitForWindowActive(dialog)) std::printf("the dialog was not activated\n");
    const QPointer<QDialog> alive(dialog);
    found = inside(*dialog);
    if (alive) QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
  });
  driver.start();
  open();
  return found;
}

void OpenPrintDialog() { fw::OpenPrinter(); }

void OpenOpenDialog(const fw::FolderItem& folder) {
  fw::OpenDialogOptions options;
  options.InitialDirectory = folder;
  fw::ShowOpenDialog(options);
}

void OpenSaveDialog() { fw::GetSaveFolderItem("archive", "nom", {}); }

void OpenWidgetsMadeLater() {
  QDialog dialog(QApplication::activeWindow());
  auto* layout = new QVBoxLayout(&dialog);
  auto* combo = new QComboBox(&dialog);
  combo->setObjectName(QStringLiteral("combo"));
  combo->setEditable(true);
  combo->addItems({QStringLiteral("nom"), QStringLiteral("autre")});
  layout->addWidget(combo);
  auto* line = new QLineEdit(QStringLiteral("nom"), &dialog);
  line->setObjectName(QStringLiteral("line"));
  layout->addWidget(line);
  auto* spin = new QSpinBox(&dialog);
  spin->setObjectName(QStringLiteral("spin"));
  spin->setValue(3);
  layout->addWidget(spin);
  dialog.exec();
}

namespace {

// Presses the enabled button of `d` named `name`, which opens a dialog, and
// returns once that dialog is closed.
void PressOpening(QDialog& d, const char* name) {
  QAbstractButton* button = d.findChild<QAbstractButton*>(QString::fromLatin1(name));
  if (button && button->isEnabled()) button->click();
}

}  // namespace

bool ShowPrintOptions(QDialog& print) {
  for (QPushButton* b : print.findChildren<QPushButton*>()) {
    if (!b->text().remove(u'&').startsWith(QStringLiteral("Options"))) continue;
    b->click();
    return fw::ProcessEventsUntil([&print] { return print.findChild<QWidget*>(QStringLiteral("copies"))->isVisible(); },
                                  kSignMs);
  }
  return false;
}

void OpenPrintProperties(QDialog& print) { PressOpening(print, "properties"); }

void OpenPrintFileChooser(QDialog& print) { PressOpening(print, "fileBrowser"); }

QLineEdit* NewFolderEditor(QDialog& files) {
  auto* button = files.findChild<QToolButton*>(QStringLiteral("newFolderButton"));
  if (!button) {
    std::printf("the dialog has no new folder button\n");
    return nullptr;
  }
  // The button is enabled once the dialog has read its folder (writable),
  // which the toolkit does on a thread of its own: late on a loaded machine.
  if (!fw::ProcessEventsUntil([button] { return button->isEnabled(); }, kSignMs)) {
    std::printf("the new folder button stayed disabled\n");
    return nullptr;
  }
  // Clicked on the X server, as a person clicks, so that the window manager
  // gives the dialog the focus first. On a loaded machine the main window
  // could hold the focus again after the dialog had had it; a press sent
  // inside the program then made the editor in a window without the focus,
  // and the dialog's activation, tens of milliseconds later, took it away.
  desktop::ClickByUser(*button);
  QLineEdit* editor = nullptr;
  fw::ProcessEventsUntil(
      [&] {
        editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        for (QWidget* w = editor; w; w = w->parentWidget())
          if (qobject_cast<QAbstractItemView*>(w)) return true;
        editor = nullptr;
        return false;
      },
      kSignMs);
  if (!editor) {
    const QWidget* focus = QApplication::focusWidget();
    const QWidget* active = QApplication::activeWindow();
    std::printf("no name editor came for the new folder: the focus on %s, the active window %s\n",
                focus ? Describe(*focus).c_str() : "nothing", active ? Describe(*active).c_str() : "none");
    for (auto* view : files.findChildren<QAbstractItemView*>()) {
      if (!view->isVisible()) continue;
      const QModelIndex current = view->currentIndex();
      std::printf("  %s: %d rows, current \"%s\"\n", Describe(*view).c_str(),
                  view->model() ? view->model()->rowCount(view->rootIndex()) : -1,
                  current.data().toString().toStdString().c_str());
    }
  }
  return editor;
}

QLineEdit* TextOf(QWidget& w) {
  if (auto* e = qobject_cast<QLineEdit*>(&w)) return e;
  if (auto* combo = qobject_cast<QComboBox*>(&w)) return combo->lineEdit();
  if (qobject_cast<QAbstractSpinBox*>(&w)) return w.findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
  return nullptr;
}

std::string Describe(const QWidget& w) {
  return std::string(w.metaObject()->className()) + " \"" + w.objectName().toStdString() + "\"";
}

}  // namespace toolkitdialogs
