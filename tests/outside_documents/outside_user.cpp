// The program started as a user starts it (one instance per session), played
// by commands read line by line from standard input, each answered on
// standard output. Commands run from the event loop, so they also run while a
// dialog, a sheet or a message box holds its own loop:
//   drop TEXT       drops TEXT on the standard window, as another program does
//   droplong MB     drops a text of MB megabytes
//   ask / replace   the replace/add mode
//   save            presses Ctrl+S
//   prefs           opens the preferences window
//   popups          prints "popups ponctuation=N|preferences=N": the rows
//                   of the two popups that offer the lists
//   accept PATH     types PATH in the open file dialog's name field and
//                   accepts it
//   accept          presses Return in the open file dialog's name field
//   proposed        prints "proposed name=...|folder=...|filters=a;b" for the
//                   open save dialog: the name typed in advance, the folder
//                   shown and the type filters
//   menubar         opens the first menu of the standard window's bar
//   nanomenu        shows the nano form and right-clicks it (its menus)
//   escape          presses Escape: in the open menu, else the modal window
//   remplacer       answers Remplacer to the replace/add question
//   close           closes the open dialog, message box or modal window
//   press CAPTION   clicks the button CAPTION of the modal window up
//   yes             answers Yes to the open question (replace a file?):
//                   prints "yes", or "no question" when none is up
//   message         prints "message TEXT": the open message box's text, its
//                   line breaks as "|", or "message -" with none up
//   punctuation     opens the punctuation window from its menu item; prints
//                   "punctuation shown" once it is up
//   choose TEXT     chooses the row TEXT of the punctuation window's popup (a
//                   list, or a command such as "Supprimer"), as the user does
//   minus           selects the first row of the punctuation list and
//                   presses "-"
//   closepunctuation  closes the punctuation window as its close box does
//   ids             prints "ids standard=N|punctuation=N|waiting=N": the X
//                   windows of the standard form, the punctuation window and
//                   the modal window up (0 for none)
//   boxfit          prints "boxfit widest=W|room=R|inside=0/1|text=TEXT" for
//                   the message box up: the widest piece of its text that
//                   has no place to wrap (no space, no zero-width space), the
//                   width its text has, whether the text lies inside the box,
//                   and the text as read (zero-width spaces left out, line
//                   breaks as "|")
//   state           prints "state title=...|counting=0/1|modal=-|popup=-|focus=-|
//                   received=N|queued=N" (or, with a modal window up,
//                   "modal=<class>:<title>", with a menu open,
//                   "popup=<class>:<title>", with a widget holding the
//                   keyboard, "focus=<class>"): then the documents handed
//                   over so far, and those of them waiting for the program
//                   to be free
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/App.h"
#include "core/MenuBar1.h"
#include "core/Startup.h"
#include "core/t.h"
#include "dialogs/favertissement.h"
#include "dialogs/fPreferences.h"
#include "framework/run/Application.h"
#include "framework/run/SingleInstance.h"
#include "framework/Testing.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"
#include "punctuation/Fponctuation.h"

namespace {

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

void DropText(const std::string& text) {
  fw::Canvas& zone = *FPR().Canvas5;
  const bool accepted = fw::testing::DropUtf8Text(FPR(), zone.Left() + zone.Width() / 2, zone.Top() + zone.Height() / 2,
                                                  text.size(), [&](char* out) { text.copy(out, text.size()); });
  Say(accepted ? "dropped" : "drop refused");
}

void Run(const std::string& line) {
  const auto space = line.find(' ');
  const std::string command = line.substr(0, space);
  const std::string arg = space == std::string::npos ? "" : line.substr(space + 1);
  QWidget* modal = QApplication::activeModalWidget();
  if (command == "drop") {
    DropText(arg);
  } else if (command == "droplong") {
    std::string text;
    const std::size_t bytes = std::size_t(std::stoul(arg)) << 20;
    while (text.size() < bytes) text += "Le cœur a ses raisons que la raison ne connaît point. ";
    DropText(text);
  } else if (command == "ask") {
    App().versdonnerlechoix();
  } else if (command == "replace") {
    App().versremplacer();
  } else if (command == "save") {
    Say(App().TriggerShortcut("Cmd+S") ? "saved" : "save refused");
  } else if (command == "prefs") {
    App().ChooseMenuItem(PreferencesTessarune());
  } else if (command == "popups") {
    Say("popups ponctuation=" + std::to_string(Fponctuation().PopupMenu1->ListCount()) +
        "|preferences=" + std::to_string(fPreferences().PopupMenu1->ListCount()));
  } else if (command == "accept") {
    if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      if (!arg.empty() && name) {
        name->setText(QString::fromStdString(arg));   // as the user types it over the name proposed
        QMetaObject::invokeMethod(dialog, "accept");  // as the action button does
      } else if (name) {
        // The dialog reads the name as the user leaves it there.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(name, &press);
        QApplication::sendEvent(name, &release);
      }
    }
  } else if (command == "proposed") {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
    Say("proposed name=" + (name ? name->text().toStdString() : std::string("(none)")) +
        "|folder=" + (dialog ? dialog->directory().absolutePath().toStdString() : std::string()) +
        "|filters=" + (dialog ? dialog->nameFilters().join(u';').toStdString() : std::string()));
  } else if (command == "menubar") {
    if (auto* bar = FPR().widget()->window()->findChild<QMenuBar*>()) bar->setActiveAction(bar->actions().first());
  } else if (command == "nanomenu") {
    App().Nano();
    QWidget* nano = fnano().widget()->window();
    const QPoint at(10, 10);
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, nano->mapToGlobal(at));
    QApplication::sendEvent(nano, &click);
  } else if (command == "escape") {
    QWidget* target = QApplication::activePopupWidget();
    if (!target) target = modal;
    if (!target) target = QApplication::focusWidget();
    if (target) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(target, &press);
      QApplication::sendEvent(target, &release);
    }
  } else if (command == "remplacer") {
    favertissement().pbremplacer->Push();
  } else if (command == "close") {
    if (auto* box = qobject_cast<QMessageBox*>(modal))
      box->buttons().first()->click();
    else if (modal)
      modal->close();
  } else if (command == "press") {
    for (QAbstractButton* b : modal ? modal->findChildren<QAbstractButton*>() : QList<QAbstractButton*>())
      if (b->text().remove(u'&') == QString::fromStdString(arg)) {
        b->click();
        break;
      }
  } else if (command == "yes") {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QAbstractButton* yes = box ? box->button(QMessageBox::Yes) : nullptr;
    Say(yes ? "yes" : "no question");
    if (yes) yes->click();
  } else if (command == "message") {
    auto* box = qobject_cast<QMessageBox*>(modal);
    Say("message " + (box ? box->text().replace(QChar('\r'), QChar('|')).replace(QChar('\n'), QChar('|')).toStdString()
                          : std::string("-")));
  } else if (command == "punctuation") {
    App().ChooseMenuItem(fenetreponctuation());
    Say("punctuation shown");
  } else if (command == "choose") {
    fw::PopupMenu& popup = *Fponctuation().PopupMenu1;
    int row = 0;
    while (row < popup.ListCount() && popup.List(row) != arg) ++row;
    if (row < popup.ListCount()) popup.SetListIndex(row);
  } else if (command == "minus") {
    Fponctuation().Listbox1->SetListIndex(0);
    Fponctuation().BBMoins->Push();
  } else if (command == "closepunctuation") {
    Fponctuation().Close();
  } else if (command == "ids") {
    const auto id = [](const QWidget* w) { return std::to_string(w ? w->winId() : 0); };
    Say("ids standard=" + id(FPR().widget()->window()) + "|punctuation=" + id(Fponctuation().widget()->window()) +
        "|waiting=" + id(modal));
  } else if (command == "boxfit") {
    auto* box = qobject_cast<QMessageBox*>(modal);
    auto* label = box ? box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")) : nullptr;
    if (!label) {
      Say("boxfit -");
    } else {
      const QFontMetrics metrics(label->font());
      int widest = 0;
      for (const QString& line : label->text().split(u'\n'))
        for (const QString& piece : QString(line).replace(QChar(0x200B), u' ').split(u' '))
          widest = std::max(widest, metrics.horizontalAdvance(piece));
      const QRect onBox(label->mapTo(box, label->contentsRect().topLeft()), label->contentsRect().size());
      Say("boxfit widest=" + std::to_string(widest) + "|room=" + std::to_string(label->contentsRect().width()) +
          "|inside=" + (box->rect().contains(onBox) ? "1" : "0") +
          "|text=" + label->text().remove(QChar(0x200B)).replace(u'\n', u'|').toStdString());
    }
  } else if (command == "state") {
    QWidget* popup = QApplication::activePopupWidget();
    auto* menu = qobject_cast<QMenu*>(popup);
    Say("state title=" + FPR().Title() + "|counting=" + (FPR().t1->Running() ? "1" : "0") + "|modal=" +
        (modal ? std::string(modal->metaObject()->className()) + ":" + modal->windowTitle().toStdString() : "-") +
        "|popup=" +
        (menu    ? "QMenu:" + menu->title().remove(u'&').toStdString()
         : popup ? "other"
                 : "-") +
        "|focus=" + (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "-") +
        "|received=" + std::to_string(fw::testing::OutsideDocumentsReceived()) +
        "|queued=" + std::to_string(fw::testing::OutsideDocumentsWaiting()));
  }
}

// Lines from standard input, each run later from the event loop, so that
// the reader is never held by a command that opens a dialog.
void ReadCommands() {
  static std::string pending;
  char buffer[4096];
  const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
  if (n <= 0) return;
  pending.append(buffer, std::size_t(n));
  for (std::size_t nl; (nl = pending.find('\n')) != std::string::npos;) {
    std::string line = pending.substr(0, nl);
    pending.erase(0, nl + 1);
    QTimer::singleShot(0, qApp, [line] { Run(line); });
  }
}

}  // namespace

int main(int argc, char** argv) {
  fw::RunAsSingleInstance("tessarune");
  return fw::RunApplication(argc, argv, []() -> fw::Application* {
    AppClass* app = Startup();
    auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
    QObject::connect(input, &QSocketNotifier::activated, input, [] { ReadCommands(); });
    QTimer::singleShot(0, qApp, [] { Say("ready"); });
    return app;
  });
}
