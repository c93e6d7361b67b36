// The run of the program: start-up, the event loop, quitting, and waiting
// for events (tests, and loops that wait for the counting thread).
#include <QApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "framework/Application.h"
#include "framework/detail/FiberGuard.h"
#include "framework/detail/MenuItemImpl.h"
#include "framework/detail/Run.h"
#include "framework/detail/Toolkit.h"

namespace fw {

namespace {

struct QuitState {
  bool underWay = false;  // asked for, windows not yet all closed
  bool done = false;      // carried out before the event loop ran
  bool inLoop = false;    // RunApplication's event loop is running
  int code = 0;
} g_quit;

// Top-level windows that the user sees as windows (not menus or tooltips).
bool IsOpenWindow(QWidget* w) {
  if (!w->isVisible() || w->testAttribute(Qt::WA_DontShowOnScreen) || qobject_cast<QMenu*>(w))
    return false;
  switch (w->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Drawer:
    case Qt::Tool:
      return true;
    default:
      return false;
  }
}

// Asks a window to close. A window may take the request without accepting
// the toolkit's close event (the layer's windows close through their own
// path), so what counts is that it is no longer shown.
bool AskToClose(QWidget* w) {
  QPointer<QWidget> guard(w);
  w->close();
  return !guard || !guard->isVisible();
}

// Closes the modal dialogs, then the other shown windows, each through its
// close request. False when one refused.
bool CloseAllWindows() {
  QSet<QWidget*> asked;
  while (QWidget* modal = QApplication::activeModalWidget()) {
    if (asked.contains(modal)) break;
    asked.insert(modal);
    if (!AskToClose(modal)) return false;
  }
  for (bool again = true; again;) {
    again = false;
    // Closing a window may close or open others: look again after each one.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (asked.contains(w) || !IsOpenWindow(w)) continue;
      asked.insert(w);
      if (!AskToClose(w)) return false;
      again = true;
      break;
    }
  }
  return true;
}

void FinishQuit() {
  const bool closed = CloseAllWindows();
  g_quit.underWay = false;
  if (!closed) return;  // a window refused: the program goes on
  if (g_quit.inLoop) {
    QCoreApplication::exit(g_quit.code);
  } else {
    g_quit.done = true;
  }
}

}  // namespace

namespace detail {

void RequestQuit(int code) {
  g_quit.code = code;
  if (g_quit.underWay) return;
  if (!QCoreApplication::instance()) {
    g_quit.done = true;
    return;
  }
  g_quit.underWay = true;
  // From the event loop, once the caller (often a window's close) is done.
  QMetaObject::invokeMethod(QCoreApplication::instance(), &FinishQuit, Qt::QueuedConnection);
}

bool QuitUnderWay() { return g_quit.underWay; }

std::vector<FolderItem> DocumentsFromArguments(const std::vector<String>& args) {
  std::vector<FolderItem> documents;
  for (const String& arg : args) {
    QString path = QString::fromStdString(arg);
    if (path.startsWith(u"file:")) path = QUrl(path).toLocalFile();
    // Every document is handed on, even one that is missing or a folder: the
    // application tells the user why it cannot open it.
    if (path.isEmpty()) continue;
    documents.emplace_back(QFileInfo(path).absoluteFilePath().toStdString());
  }
  return documents;
}

}  // namespace detail

int RunApplication(int argc, char** argv, const std::function<Application*()>& startup) {
  // Destroyed after the toolkit, so that it outlives every window.
  std::unique_ptr<Application> app;
  int qtArgc = argc;
  QApplication::setApplicationName(QStringLiteral("Tessarune"));
  detail::PrepareToolkitEnvironment();
  const std::unique_ptr<QApplication> toolkit(detail::CreateToolkit(qtArgc, argv));
  // The program ends through Quit, which the main windows' Close calls.
  QApplication::setQuitOnLastWindowClosed(false);
  detail::SetUpToolkitLook();

  app.reset(startup ? startup() : nullptr);
  if (!app) {
    std::fputs("tessarune: the application object could not be created\n", stderr);
    return EXIT_FAILURE;
  }
  app->Event_Open();
  std::vector<String> args;
  const QStringList arguments = QCoreApplication::arguments();
  for (qsizetype i = 1; i < arguments.size(); ++i) args.push_back(arguments[i].toStdString());
  for (const FolderItem& document : detail::DocumentsFromArguments(args)) {
    app->Event_OpenDocument(document);
  }

  int code = g_quit.code;
  if (!g_quit.done) {
    g_quit.inLoop = true;
    code = QApplication::exec();
    g_quit.inLoop = false;
  }
  ProcessEvents();
  detail::ReleaseAllMenuViews();
  return code;
}

void ProcessEvents() {
  if (!QCoreApplication::instance()) return;
  detail::NoFiberSwitch guard;  // a handler run from here must not leave the fiber midway
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // Objects deleted later at this level (closed windows), as a test's wait does.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool ProcessEventsUntil(const std::function<bool()>& pred, int timeoutMs) {
  if (pred()) return true;
  if (!QCoreApplication::instance()) return pred();
  detail::NoFiberSwitch guard;
  QDeadlineTimer deadline(timeoutMs);
  QTimer tick;  // wakes the wait below so that the deadline is seen
  tick.start(5);
  while (!pred()) {
    if (deadline.hasExpired()) return pred();
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  return true;
}

}  // namespace fw
