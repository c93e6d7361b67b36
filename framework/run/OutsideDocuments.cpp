// Documents from outside wait for the program to be free. A document loaded
// behind an open dialog would change what the dialog acts on (the save
// dialog would write the new document's counts), and a busy program would
// have to refuse it, and a question asked over an open menu would take the
// Escape meant for the menu; so each one waits, in arrival order, until no
// dialog, sheet, message box or pop-up menu is up, no menu bar holds the
// keyboard, the event loop is back at its top level and the application
// says it can take one. While some wait, the queue looks
// again every few milliseconds; an empty queue costs nothing.
#include "framework/run/OutsideDocuments.h"

#include <QApplication>
#include <QMenuBar>
#include <QThread>
#include <QTimer>
#include <deque>

#include "framework/run/Application.h"
#include "framework/ScopedValue.h"
#include "framework/run/Thread.h"
#include "framework/run/Run.h"

namespace fw::detail {

namespace {

constexpr int kRetryMs = 50;

struct Queue {
  Application* app = nullptr;  // null until the program has opened
  std::deque<FolderItem> waiting;
  long received = 0;
  QTimer* retry = nullptr;
  bool opening = false;  // a document is being opened (it may run a nested loop)
} g_queue;

// A menu closed by Escape leaves its bar holding the keyboard, its title
// lit: the next Escape, which leaves the bar, would dismiss a question asked
// meanwhile.
bool MenuBarHoldsKeyboard() { return qobject_cast<QMenuBar*>(QApplication::focusWidget()) != nullptr; }

bool ProgramFree(const Application& app) {
  // The top level of the event loop only: a nested loop belongs to something
  // under way (a modal dialog, a drag). A menu of the bar or a right-click
  // menu runs in the top loop: it is asked for by itself.
  return !InThread() && !QApplication::activeModalWidget() && !QApplication::activePopupWidget() &&
         !MenuBarHoldsKeyboard() && QThread::currentThread()->loopLevel() <= 1 && app.CanOpenDocuments();
}

void OpenWaiting() {
  Queue& q = g_queue;
  if (!q.app || q.opening) return;
  {
    const ScopedValue opening(q.opening, true);
    while (!q.waiting.empty()) {
      // Quitting drops what waits, even when a window then refuses to close.
      if (QuitBegun()) {
        q.waiting.clear();
        break;
      }
      if (!ProgramFree(*q.app)) break;
      const FolderItem document = std::move(q.waiting.front());
      q.waiting.pop_front();
      q.app->Event_OpenDocument(document);
    }
  }
  if (!q.retry) return;
  if (q.waiting.empty())
    q.retry->stop();
  else if (!q.retry->isActive())
    q.retry->start();
}

}  // namespace

void ReceiveOutsideDocuments(const std::vector<FolderItem>& documents) {
  g_queue.received += long(documents.size());
  g_queue.waiting.insert(g_queue.waiting.end(), documents.begin(), documents.end());
  OpenWaiting();
}

void StartOutsideDocuments(Application& app) {
  g_queue.app = &app;
  if (!g_queue.retry && QCoreApplication::instance()) {
    g_queue.retry = new QTimer(QCoreApplication::instance());
    g_queue.retry->setInterval(kRetryMs);
    QObject::connect(g_queue.retry, &QTimer::timeout, [] { OpenWaiting(); });
  }
  OpenWaiting();
}

void StopOutsideDocuments() {
  delete g_queue.retry;
  g_queue = Queue{};
}

long OutsideDocumentsReceived() { return g_queue.received; }
int OutsideDocumentsWaiting() { return int(g_queue.waiting.size()); }

}  // namespace fw::detail
