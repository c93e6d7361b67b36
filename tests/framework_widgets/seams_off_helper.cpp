// A program that does not switch the test seams on, whatever its environment
// says: shows a message box as a user would see it, and tells whether it
// appeared (it is closed as soon as it does) and whether a queued answer was
// taken in place of the user's.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

#include "framework/Dialogs.h"
#include "framework/Testing.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  bool shown = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown = true;
      box->done(0);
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
  return 0;
}
