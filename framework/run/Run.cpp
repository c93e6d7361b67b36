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
#include <QSocketNotifier>
#include <QWidget>
#include <csignal>
#include <cstdlib>
#include <memory>

#ifndef QT_NO_SESSIONMANAGER
#include <QSessionManager>
#endif

#include <sys/socket.h>
#include <unistd.h>

#include "framework/run/Application.h"
#include "framework/ScopedValue.h"
#include "framework/run/InstanceClaim.h"
#include "framework/run/FiberGuard.h"
#include "framework/menus/MenuItemImpl.h"
#include "framework/run/OutsideDocuments.h"
#include "framework/run/Run.h"
#include "framework/run/Toolkit.h"

namespace fw {

namespace {

struct QuitState {
  bool underWay = false;  // asked for, windows not yet all closed
  bool ended = false;     // the windows have all closed: the run is over
  bool done = false;      // carried out before the event loop ran
  bool inLoop = false;    // RunApplication's event loop is running
  int code = 0;
} g_quit;

// Numbers the quit requests, so that a posted finish of a forgotten quit
// does nothing.
unsigned g_quitRequest = 0;

// Top-level windows that the user sees as windows (not menus or tooltips).
bool IsOpenWindow(QWidget* w) {
  if (!w->isVisible() || w->testAttribute(Qt::WA_DontShowOnScreen) || qobject_cast<QMenu*>(w)) return false;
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
  if (!closed) {
    // A window refused: the program goes on as before.
    g_quit.underWay = false;
    detail::ReleaseWindowsKeptByQuit();
    detail::ResumeThreadsHeldByQuit();
    return;
  }
  g_quit.ended = true;
  g_quit.underWay = false;
  // What the suspended runs hold is destroyed now, while the windows they
  // write to still exist; they are never resumed.
  detail::AbandonSuspendedThreads();
  if (g_quit.inLoop) {
    QCoreApplication::exit(g_quit.code);
  } else {
    g_quit.done = true;
  }
}

// A termination signal becomes a quit request from the event loop: the
// handler only writes a byte that a notifier reads.
int g_signalPipe[2] = {-1, -1};

void OnTerminationSignal(int) {
  const char byte = 1;
  const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
  (void)written;
}

void WatchTerminationSignals(Application& app) {
  if (g_signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0) return;
  auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [&app] {
    char bytes[16];
    (void)::read(g_signalPipe[0], bytes, sizeof bytes);
    if (TheApplication() == &app) app.Event_QuitRequested();
  });
  struct sigaction action {};
  action.sa_handler = &OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, nullptr);
  ::sigaction(SIGHUP, &action, nullptr);
}

// The session ending asks the program to quit as its Quit command does; a
// refusal (the program keeps running) cancels the logout.
void WatchSessionEnd(Application& app) {
#ifndef QT_NO_SESSIONMANAGER
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp, [&app](QSessionManager& manager) {
    if (!manager.allowsInteraction()) return;
    app.Event_QuitRequested();
    if (!g_quit.underWay && !g_quit.ended) manager.cancel();
    manager.release();
  });
#else
  (void)app;
#endif
}

}  // namespace

namespace detail {

void RequestQuit(int code) {
  g_quit.code = code;
  if (g_quit.underWay || g_quit.ended) return;
  if (!QCoreApplication::instance()) {
    g_quit.ended = true;
    g_quit.done = true;
    return;
  }
  g_quit.underWay = true;
  // From the event loop, once the caller (often a window's close) is done.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [request = ++g_quitRequest] {
        if (request == g_quitRequest && g_quit.underWay) FinishQuit();
      },
      Qt::QueuedConnection);
}

void ForgetQuit() {
  ++g_quitRequest;
  const bool inLoop = g_quit.inLoop;
  g_quit = QuitState{};
  g_quit.inLoop = inLoop;
  ReleaseWindowsKeptByQuit();
  ResumeThreadsHeldByQuit();
}

bool QuitBegun() { return g_quit.underWay || g_quit.ended; }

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

int RunApplication(int argc, char** argv, const std::function<Application*()>& startup, const CommandLineTexts& texts) {
  // Help, version and a refusal need no display: they answer before the
  // toolkit starts (the toolkit's own options are known to the reader).
  const detail::CommandLineRequest early =
      detail::ReadCommandLine(argc > 1 ? std::vector<String>(argv + 1, argv + argc) : std::vector<String>{});
  if (early.kind != detail::CommandLineRequest::Run) return detail::AnswerCommandLine(early, texts);

  // A write past the file-size limit (ulimit -f, a quota) fails with EFBIG
  // instead of ending the program: the save helper then removes its
  // temporary file and the user is told, the old file kept whole.
  std::signal(SIGXFSZ, SIG_IGN);

  // Destroyed after the toolkit, so that it outlives every window.
  std::unique_ptr<Application> app;
  int qtArgc = argc;
  QApplication::setApplicationName(QStringLiteral("Tessarune"));
  detail::PrepareToolkitEnvironment();
  const std::unique_ptr<QApplication> toolkit(detail::CreateToolkit(qtArgc, argv));
  // The program ends through Quit, which the main windows' Close calls.
  QApplication::setQuitOnLastWindowClosed(false);
  detail::SetUpToolkitLook();

  std::vector<String> args;
  const QStringList arguments = QCoreApplication::arguments();
  for (qsizetype i = 1; i < arguments.size(); ++i) args.push_back(arguments[i].toStdString());
  const detail::CommandLineRequest request = detail::ReadCommandLine(args);
  if (request.kind != detail::CommandLineRequest::Run) return detail::AnswerCommandLine(request, texts);
  const std::vector<FolderItem> documents = detail::DocumentsFromArguments(request.documents);

  // A program that runs once per session hands its documents to the running
  // instance, if there is one, before it makes any window.
  // Documents handed over wait until the program can take them, behind those
  // of the command line, which are opened as soon as the program has opened.
  const auto handedOver = [&app](const std::vector<String>& received) {
    const std::vector<FolderItem> arrived(received.begin(), received.end());
    detail::ReceiveOutsideDocuments(arrived);
    if (app && !detail::QuitBegun()) app->Event_ActivateRequested();
  };
  detail::InstanceClaim instance;
  if (!detail::SingleInstanceName().empty()) {
    std::vector<String> paths;
    for (const FolderItem& d : documents) paths.push_back(d.Path());
    instance = detail::ClaimInstance(detail::SingleInstanceName(), paths, handedOver);
    if (instance.handedOver) return EXIT_SUCCESS;
    if (instance.failed) return detail::TellInstanceSilent(texts);
  }

  app.reset(startup ? startup() : nullptr);
  if (!app) {
    detail::StopOutsideDocuments();
    detail::TellNoApplication(texts);
    return EXIT_FAILURE;
  }
  WatchTerminationSignals(*app);
  WatchSessionEnd(*app);
  app->Event_Open();
  for (const FolderItem& document : documents) app->Event_OpenDocument(document);
  detail::StartOutsideDocuments(*app);

  int code = g_quit.code;
  if (!g_quit.done) {
    const ScopedValue loop(g_quit.inLoop, true);
    code = QApplication::exec();
  }
  ProcessEvents();
  detail::StopOutsideDocuments();
  detail::ReleaseInstance(instance);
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
