// The application object: menu handlers, the enabling pass, choosing items
// from the menus and from the keyboard, file types.
#include "framework/run/Application.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <deque>

#include "framework/ScopedValue.h"
#include "framework/menus/MenuItemImpl.h"
#include "framework/drawing/PictureImpl.h"
#include "framework/run/Run.h"
#include "framework/controls/TextFieldPaste.h"

namespace fw {

namespace {

// Application objects, the newest last (tests make their own). Never destroyed.
std::vector<Application*>& Registered() {
  static auto* apps = new std::vector<Application*>;
  return *apps;
}

// Whether the user could choose the item now: enabled, shown, in menus that
// are enabled and shown.
bool Choosable(const MenuItem& item) {
  if (item.IsSeparator() || item.Count() > 0 || !item.Enabled() || !item.Visible()) return false;
  for (const MenuItem* p = item.Parent(); p && p->Parent(); p = p->Parent()) {
    if (!p->Enabled() || !p->Visible()) return false;
  }
  return true;
}

// Edit items that the program does not handle act on the focused text field.
bool RunStandardEditAction(const String& itemName) {
  static const std::pair<const char*, const char*> kActions[] = {
      {"EditCut", "cut()"}, {"EditCopy", "copy()"}, {"EditPaste", "paste()"}};
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return false;
  // A text field pastes without waiting for the program that holds the
  // clipboard.
  if (auto* edit = qobject_cast<QLineEdit*>(focus); edit && TextEquals(itemName, "EditPaste")) {
    detail::PasteInto(edit);
    return true;
  }
  for (const auto& [name, slot] : kActions) {
    if (!TextEquals(itemName, name)) continue;
    const int index = focus->metaObject()->indexOfMethod(slot);
    if (index < 0) return false;
    return focus->metaObject()->method(index).invoke(focus, Qt::DirectConnection);
  }
  return false;
}

bool SameCombo(const detail::KeyCombo& a, const detail::KeyCombo& b) {
  return a.valid && b.valid && a.ctrl == b.ctrl && a.shift == b.shift && a.alt == b.alt && a.key == b.key;
}

}  // namespace

// Keyboard shortcuts are the application's, in every window: an application
// event filter matches key presses against the items' shortcuts.
class ShortcutFilter : public QObject {
 public:
  explicit ShortcutFilter(Application& app) : app_(app) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
    if (!watched->isWidgetType() || TheApplication() != &app_) return false;
    // Like the toolkit's own shortcuts: not in a modal dialog, not past a pop-up.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;
    MenuBar* bar = app_.Menu();
    if (!bar) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    std::vector<MenuItem*> matches;
    const bool helpKey = key->key() == Qt::Key_F1 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    bar->ForEach([&](MenuItem& item) {
      if (&item == bar || item.Count() != 0) return;
      if (detail::ShortcutMatches(item.impl()->shortcut, key->key(), key->modifiers(), key->text()) ||
          (helpKey && item.ItemRole == MenuItem::Role::Help))
        matches.push_back(&item);
    });
    if (matches.empty()) return false;
    if (type == QEvent::ShortcutOverride) {
      key->accept();  // the key press comes to this filter, not to a toolkit shortcut
      return false;
    }
    // A key press that nobody takes travels up its receiver's parents: act once.
    auto* widget = static_cast<QWidget*>(watched);
    const bool travelling =
        event == lastEvent_ && lastReceiver_ && widget != lastReceiver_ && widget->isAncestorOf(lastReceiver_);
    lastEvent_ = event;
    lastReceiver_ = widget;
    if (travelling) return false;
    return app_.ChooseByShortcut(matches);
  }

 private:
  Application& app_;
  const QEvent* lastEvent_ = nullptr;
  QPointer<QWidget> lastReceiver_;
};

struct Application::Impl {
  std::unique_ptr<ShortcutFilter> shortcutFilter;
  bool inEnablingPass = false;
};

bool FileType::Matches(const FolderItem& f) const {
  const String name = f.Name();
  std::size_t start = 0;
  while (start <= Extensions.size()) {
    std::size_t end = Extensions.find_first_of(";, ", start);
    if (end == String::npos) end = Extensions.size();
    String ext = Extensions.substr(start, end - start);
    start = end + 1;
    if (ext.empty()) continue;
    if (ext.front() != '.') ext.insert(ext.begin(), '.');
    // A name that is the extension alone names no file of the type.
    if (Len(name) > Len(ext) && EndsWithIgnoringCase(name, ext)) return true;
  }
  return false;
}

Application::Application() : impl_(std::make_unique<Impl>()) {
  Registered().push_back(this);
  if (QCoreApplication::instance()) {
    impl_->shortcutFilter = std::make_unique<ShortcutFilter>(*this);
    QCoreApplication::instance()->installEventFilter(impl_->shortcutFilter.get());
  }
}

Application::~Application() { std::erase(Registered(), this); }

void Application::SetIcon(const Picture& icon) {
  icon_ = icon;
  // The toolkit's application icon is what a window without an icon of its
  // own shows, the standard dialogs' included.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()))
    QApplication::setWindowIcon(icon.IsNull() ? QIcon() : QIcon(QPixmap::fromImage(icon.impl()->image)));
}

Application* TheApplication() { return Registered().empty() ? nullptr : Registered().back(); }

void Application::AddMenuHandler(const String& name, std::function<bool()> handler) {
  for (auto& [bound, h] : handlers_) {
    if (TextEquals(bound, name)) {
      h = std::move(handler);
      return;
    }
  }
  handlers_.emplace_back(name, std::move(handler));
}

const std::function<bool()>* Application::HandlerFor(const String& name) const {
  for (const auto& [bound, h] : handlers_) {
    if (h && TextEquals(bound, name)) return &h;
  }
  return nullptr;
}

void Application::AddQuitItem(const String& caption) {
  if (!menuBar_ || menuBar_->Count() == 0 || menuBar_->Lookup(kQuitItemName)) return;
  MenuItem& first = menuBar_->Item(0);
  auto separator = std::make_unique<MenuItem>();
  separator->Name = String(kQuitItemName) + "Separator";
  separator->SetText("-");
  first.Append(std::move(separator));
  auto quit = std::make_unique<MenuItem>();
  quit->Name = kQuitItemName;
  quit->SetText(caption);
  quit->SetKeyboardShortcut("Cmd+Q");
  first.Append(std::move(quit));
  AddMenuHandler(kQuitItemName, [this] {
    Event_QuitRequested();
    return true;
  });
}

bool Application::HasMenuHandler(const String& name) const { return HandlerFor(name) != nullptr; }

void Application::EnablingPass() {
  if (impl_->inEnablingPass) return;  // reading the clipboard may run events
  const ScopedValue pass(impl_->inEnablingPass, true);
  // The actions change once, with the final state of the pass.
  detail::MenuUpdateBatch batch;
  if (menuBar_) {
    menuBar_->ForEach([this](MenuItem& item) {
      if (&item != menuBar_) item.SetEnabled(item.AutoEnable);
    });
  }
  Event_EnableMenuItems();
}

bool Application::RunHandler(MenuItem& item, bool standardEditFallback) {
  if (!Choosable(item)) return false;
  if (const auto* handler = HandlerFor(item.Name)) {
    (*handler)();
    return true;
  }
  return standardEditFallback && RunStandardEditAction(item.Name);
}

bool Application::ChooseMenuItem(MenuItem& item) {
  EnablingPass();
  return RunHandler(item, true);
}

bool Application::ChooseByShortcut(const std::vector<MenuItem*>& matches, bool standardEditFallback) {
  EnablingPass();
  for (MenuItem* item : matches) {
    // The first item that can be chosen takes the key; without a handler the
    // key goes on to the focused control (a text field copies and pastes).
    if (Choosable(*item)) return RunHandler(*item, standardEditFallback);
  }
  return false;
}

bool Application::TriggerShortcut(const String& shortcut) {
  const detail::KeyCombo combo = detail::ParseShortcut(shortcut);
  if (!menuBar_ || !combo.valid) return false;
  std::vector<MenuItem*> matches;
  menuBar_->ForEach([&](MenuItem& item) {
    if (&item != menuBar_ && item.Count() == 0 && SameCombo(item.impl()->shortcut, combo)) matches.push_back(&item);
  });
  if (matches.empty()) return false;
  return ChooseByShortcut(matches, true);
}

namespace {
// Stable addresses: FileTypeNamed hands out pointers.
std::deque<FileType>& FileTypes() {
  static auto* types = new std::deque<FileType>;
  return *types;
}
}  // namespace

void RegisterFileType(const FileType& type) {
  for (FileType& t : FileTypes()) {
    if (TextEquals(t.Name, type.Name)) {
      t = type;
      return;
    }
  }
  FileTypes().push_back(type);
}

const FileType* FileTypeNamed(const String& name) {
  for (const FileType& t : FileTypes()) {
    if (TextEquals(t.Name, name)) return &t;
  }
  return nullptr;
}

void Application::RegisterFileType(const FileType& type) { fw::RegisterFileType(type); }

const FileType* Application::FileTypeNamed(const String& name) const { return fw::FileTypeNamed(name); }

bool Application::Quitting() const { return fw::Quitting(); }

bool Quitting() { return detail::QuitBegun(); }

void Application::Quit(int code) { detail::RequestQuit(code); }

}  // namespace fw
