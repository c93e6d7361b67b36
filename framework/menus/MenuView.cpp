// How windows show the application's menus: a menu bar built from the shared
// actions, or the same menus on a right click for a window without a bar.
#include "framework/menus/MenuView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "framework/run/Application.h"
#include "framework/menus/MenuItemImpl.h"

namespace fw::detail {

namespace {

// Pops up the application's menus, each one a sub-menu, at a right click
// that no control of the window has taken (text fields keep their own menu).
class ContextMenuFilter : public QObject {
 public:
  static constexpr const char* kName = "fw-context-menu";

  explicit ContextMenuFilter(QWidget* window) : QObject(window), window_(window) {
    setObjectName(QString::fromLatin1(kName));
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_ || event->type() != QEvent::ContextMenu) return false;
    Application* app = TheApplication();
    MenuBar* bar = app ? app->Menu() : nullptr;
    if (!bar || bar->Count() == 0) return false;
    auto* popup = new QMenu(window_);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(popup, &QMenu::aboutToShow, popup, &RunEnablingPass);
    for (int i = 0; i < bar->Count(); ++i) {
      MenuItem& top = bar->Item(i);
      MenuOf(top);
      popup->addAction(ActionOf(top));
    }
    popup->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
    event->accept();
    return true;
  }

 private:
  QWidget* window_;
};

}  // namespace

void InstallMenuBar(QWidget* window, MenuBar* bar) {
  if (!window) return;
  auto* main = qobject_cast<QMainWindow*>(window);
  if (!main) {
    // Controls sit at window coordinates: a bar would cover them.
    if (bar) InstallContextMenu(window);
    return;
  }
  if (!bar) {
    main->setMenuBar(nullptr);
    return;
  }
  auto* view = new QMenuBar(main);
  // In the window on every desktop: a global menu would show the shortcut
  // texts as plain text, and the window's layout counts the bar's height.
  view->setNativeMenuBar(false);
  AttachMenuBarView(*bar, view);
  main->setMenuBar(view);  // deletes a bar installed before
}

void InstallContextMenu(QWidget* window) {
  if (!window) return;
  const QString name = QString::fromLatin1(ContextMenuFilter::kName);
  if (window->findChild<QObject*>(name, Qt::FindDirectChildrenOnly)) return;
  window->installEventFilter(new ContextMenuFilter(window));
}

bool OpenMenusFromKeyboard(QWidget* window) {
  if (!window) return false;
  if (auto* main = qobject_cast<QMainWindow*>(window); main && main->menuWidget()) {
    auto* bar = qobject_cast<QMenuBar*>(main->menuWidget());
    if (!bar || bar->isHidden()) return false;
    RunEnablingPass();
    for (QAction* a : bar->actions()) {
      if (!a->isVisible() || a->isSeparator()) continue;
      // Opened as a title letter opens it: the bar takes the keyboard only
      // once Escape has closed the menu, and the Escape after that gives it
      // back to the control that had it (a bar given the focus here kept it
      // for good, and the window's controls got no key).
      bar->setActiveAction(a);  // opens its menu; the arrows go on from there
      return true;
    }
    return false;
  }
  if (!window->findChild<QObject*>(QString::fromLatin1(ContextMenuFilter::kName), Qt::FindDirectChildrenOnly))
    return false;
  QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(0, 0), window->mapToGlobal(QPoint(0, 0)));
  QApplication::sendEvent(window, &event);
  return true;
}

}  // namespace fw::detail
