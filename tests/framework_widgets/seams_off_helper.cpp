// A program that does not switch the test seams on, whatever its environment
// says: shows a message box as a user would see it, and tells whether it
// appeared (it is closed as soon as it does) and whether a queued answer was
// taken in place of the user's; then presses Return in a destructive question
// and tells which answer that gave.
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

#include "framework/system/Dialogs.h"
#include "framework/Testing.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  bool shown = false;
  bool pressReturn = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown = true;
      if (!pressReturn) {
        box->done(0);
        return;
      }
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(box, &press);
    }
  });
  watch.start(10);
  QTimer::singleShot(10000, [] { std::_Exit(2); });  // a box nobody closes

  fw::MsgBox("Le fichier n'a pas pu être enregistré.");
  std::printf("message box: %s\n", shown ? "shown" : "dropped");
  shown = false;
  fw::testing::QueueMessageDialogAnswer(true);
  fw::MessageDialog("Remplacer ?", "Remplacer", "Annuler", nullptr);
  std::printf("queued answer: %s\n", shown ? "ignored" : "taken");
  pressReturn = true;
  const bool deleted = fw::MessageDialog("Supprimer ?", "Supprimer", "Annuler", nullptr, fw::DefaultButton::Cancel);
  std::printf("return: %s\n", deleted ? "deleted" : "kept");
  return 0;
}
