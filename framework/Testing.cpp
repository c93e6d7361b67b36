// Test seams: the toolkit of a test program and the recorded or queued
// answers of dialogs, documents, addresses and scripts.
#include "framework/Testing.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>
#include <QWindow>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <string>

#include "framework/controls/Control.h"
#include "framework/windows/Window.h"
#include "framework/toolkit/QtText.h"
#include "framework/transfer/MimeText.h"
#include "framework/run/Run.h"
#include "framework/run/OutsideDocuments.h"
#include "framework/Seams.h"
#include "framework/controls/TextFieldPaste.h"
#include "framework/run/Toolkit.h"
#include "framework/windows/WindowImpl.h"

namespace fw {

namespace {

// The vectors collect what was shown until a Take call empties them, and the deques hand out
// queued answers oldest first. Reset replaces the whole struct, so a field added here is cleared
// with it.
struct SeamState {
  bool realFileDialogs = false;
  std::vector<String> messages;
  std::vector<String> fileDialogs;
  std::vector<String> opened;
  std::vector<int> scripts;
  std::deque<bool> messageAnswers;
  std::deque<FolderItem> openAnswers;
  std::deque<FolderItem> saveAnswers;
  std::deque<String> printTargets;
  std::function<void(Window&)> modalHandler;
};

// A function-local static, built on first use, so the seams work whenever they are first called.
SeamState& State() {
  static SeamState s;
  return s;
}

// Switched on by the test programs' own start (Enable), never by the
// environment: the program a user runs shows every message.
bool g_enabled = false;
// The data folder a test program chose; outlives Reset.
std::optional<FolderItem> g_resources;

// Swaps the records out: the caller gets all of them and the source is left empty for what
// follows.
template <class T>
std::vector<T> TakeAll(std::vector<T>& v) {
  std::vector<T> out;
  out.swap(v);
  return out;
}

// Oldest answer first; an empty queue gives nullopt, which callers read as no queued answer.
template <class T>
std::optional<T> PopFront(std::deque<T>& q) {
  if (q.empty()) return std::nullopt;
  T v = q.front();
  q.pop_front();
  return v;
}

// The temporary folder InitToolkit made; empty when none was made, and RemoveTempRoot then does
// nothing.
std::string g_tempRoot;

// Registered with atexit; removal errors land in ec and are not reported.
void RemoveTempRoot() {
  if (g_tempRoot.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(g_tempRoot, ec);
}

// Creates the folder and its parents, limited to the owner; errors are not checked and the path is
// returned either way.
std::string MakeDir(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  std::filesystem::permissions(path, std::filesystem::perms::owner_all, ec);
  return path;
}

}  // namespace

namespace detail {

bool TestMode() { return g_enabled; }
std::optional<FolderItem> ResourcesFolderForTests() { return g_resources; }
bool RealFileDialogs() { return State().realFileDialogs; }

// Each Record call keeps its text only in test mode; outside it the records stay empty.
void RecordMessage(const String& text) {
  if (TestMode()) State().messages.push_back(text);
}
void RecordFileDialog(const String& what) {
  if (TestMode()) State().fileDialogs.push_back(what);
}
void RecordOpenedDocument(const String& pathOrUrl) {
  if (TestMode()) State().opened.push_back(pathOrUrl);
}
void RecordScript(int id) {
  if (TestMode()) State().scripts.push_back(id);
}

// Outside test mode the Next calls return nullopt without popping, so queued answers are kept.
std::optional<bool> NextMessageDialogAnswer() {
  if (!TestMode()) return std::nullopt;
  return PopFront(State().messageAnswers);
}
std::optional<FolderItem> NextOpenDialogAnswer() {
  if (!TestMode()) return std::nullopt;
  return PopFront(State().openAnswers);
}
std::optional<FolderItem> NextSaveDialogAnswer() {
  if (!TestMode()) return std::nullopt;
  return PopFront(State().saveAnswers);
}
std::optional<String> NextPrintToPdf() {
  if (!TestMode()) return std::nullopt;
  return PopFront(State().printTargets);
}

// Outside test mode an empty static function is returned even when a handler was set; both are
// static, so the reference stays valid.
const std::function<void(Window&)>& ModalHandler() {
  static const std::function<void(Window&)> none;
  return TestMode() ? State().modalHandler : none;
}

}  // namespace detail

namespace testing {

void InitToolkit(int& argc, char** argv) {
  // A second call, or one after an application already exists, changes nothing, because Qt reads
  // the environment when the application is made.
  if (QCoreApplication::instance()) return;
  // The environment is fixed before Qt reads it.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // A platform the caller chose is kept; scale and style overrides are removed so only the
  // platform's defaults apply.
  unsetenv("QT_SCALE_FACTOR");
  unsetenv("QT_SCREEN_SCALE_FACTORS");
  unsetenv("QT_STYLE_OVERRIDE");
  setenv("LC_ALL", "C.UTF-8", 1);
  setenv("LANG", "C.UTF-8", 1);
  // Without a C.UTF-8 locale, the plain C locale is used.
  if (!std::setlocale(LC_ALL, "C.UTF-8")) std::setlocale(LC_ALL, "C");

  // A fresh folder stands for the user's configuration, home and runtime
  // folders, so that no test reads or writes the real ones.
  const char* tmp = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset; mkdtemp replaces the six X in place, for example
  // /tmp/tessarune-test-a1B2c3.
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tessarune-test-XXXXXX";
  // If mkdtemp fails, the variables are left as they were and nothing is removed at exit.
  if (char* made = mkdtemp(pattern.data())) {
    g_tempRoot = made;
    std::atexit(RemoveTempRoot);
    setenv("XDG_CONFIG_HOME", MakeDir(g_tempRoot + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", MakeDir(g_tempRoot + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", MakeDir(g_tempRoot + "/cache").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", MakeDir(g_tempRoot + "/runtime").c_str(), 1);
    setenv("HOME", MakeDir(g_tempRoot + "/home").c_str(), 1);
  }
  detail::PrepareToolkitEnvironment();

  // Lives until the process ends: windows may still exist at exit.
  detail::CreateToolkit(argc, argv);
  QLocale::setDefault(QLocale::c());
  detail::SetUpToolkitLook();
}

void UseResourcesFolder(const FolderItem& folder) { g_resources = folder; }

void Enable() { g_enabled = true; }

// g_enabled and g_resources are left as they are; the records, queues, modal handler and
// real-dialog switch return to their defaults.
void Reset() {
  State() = SeamState{};
  detail::ForgetQuit();
}

void DestroyAccessorWindows() { detail::DestroyImplicitWindows(); }

int WindowsMade() { return detail::WindowsMade(); }
bool AutomaticBusyCursorOn() { return detail::AutomaticBusyCursorOn(); }
bool BusyCursorShown() { return detail::BusyCursorShown(); }

std::vector<String> TakeMessages() { return TakeAll(State().messages); }
std::vector<String> TakeFileDialogsShown() { return TakeAll(State().fileDialogs); }

void QueueMessageDialogAnswer(bool action) { State().messageAnswers.push_back(action); }
void QueueOpenDialogAnswer(const FolderItem& file) { State().openAnswers.push_back(file); }
void QueueSaveDialogAnswer(const FolderItem& file) { State().saveAnswers.push_back(file); }
void PrintNextJobToPdf(const String& path) { State().printTargets.push_back(path); }

// Sum of all four queues; zero once every queued answer was used, which a test can check after its
// steps.
int PendingDialogAnswers() {
  const SeamState& s = State();
  return int(s.messageAnswers.size() + s.openAnswers.size() + s.saveAnswers.size() + s.printTargets.size());
}

void UseRealFileDialogs(bool on) { State().realFileDialogs = on; }

void SetModalHandler(std::function<void(Window&)> handler) { State().modalHandler = std::move(handler); }

std::vector<String> TakeOpenedDocuments() { return TakeAll(State().opened); }
std::vector<int> TakeScriptsRun() { return TakeAll(State().scripts); }
long TextFetches() { return detail::TextFetches(); }
int PastesWaiting() { return detail::PastesWaiting(); }
long OutsideDocumentsReceived() { return detail::OutsideDocumentsReceived(); }
int OutsideDocumentsWaiting() { return detail::OutsideDocumentsWaiting(); }

// Returns false when the window has no content widget or no native window yet, or when the drag
// enter is refused.
bool DropUtf8Text(Window& window, int x, int y, std::size_t bytes, const std::function<void(char*)>& fill) {
  QWidget* area = window.impl().content;
  QWindow* handle = area ? area->window()->windowHandle() : nullptr;
  if (!handle) return false;
  QByteArray buffer(qsizetype(bytes), Qt::Uninitialized);
  fill(buffer.data());
  QMimeData mime;
  mime.setData(QStringLiteral("text/plain;charset=utf-8"), buffer);
  buffer = QByteArray();  // the drag's data holds the only reference
  // (x, y) is in the content widget, but the events go to the top-level native window, so the
  // point is mapped through global coordinates.
  const QPoint at = handle->mapFromGlobal(area->mapToGlobal(QPoint(x, y)));
  const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
  QDragEnterEvent enter(at, actions, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(handle, &enter);
  // A refused enter is followed by a leave, as a real drag would end, and no drop is sent.
  if (!enter.isAccepted()) {
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(handle, &leave);
    return false;
  }
  QDropEvent drop(QPointF(at), actions, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(handle, &drop);
  return drop.isAccepted();
}

void SetClipboardUtf8(std::size_t bytes, const std::function<void(char*)>& fill) {
  QByteArray buffer(qsizetype(bytes), Qt::Uninitialized);
  fill(buffer.data());
  // Allocated with new because the clipboard takes ownership of the mime data.
  auto* mime = new QMimeData;
  mime->setData(QStringLiteral("text/plain;charset=utf-8"), buffer);
  QGuiApplication::clipboard()->setMimeData(mime);
}

AccessibleReading ReadAccessible(const Control& control) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control.widget());
  // A control with no accessibility interface reads as an empty name and value.
  if (!a) return {};
  return {detail::FromQ(a->text(QAccessible::Name)), detail::FromQ(a->text(QAccessible::Value))};
}

}  // namespace testing
}  // namespace fw
