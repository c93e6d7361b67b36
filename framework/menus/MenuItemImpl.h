// Layer internals: the Qt side of a menu item. Each item has one QAction,
// shared by every menu bar and pop-up menu that shows it, so that every
// window shows the same state; an item that holds children (a menu or a
// sub-menu) also has one QMenu, attached to its action. Both are made on
// first use, so that menus can be built before the toolkit exists.
#pragma once

#include <QPointer>
#include <vector>

#include "framework/menus/Menu.h"
#include "framework/menus/MenuShortcut.h"

class QAction;
class QMenu;
class QMenuBar;

namespace fw {

struct MenuItem::Impl {
  QPointer<QAction> action;
  QPointer<QMenu> menu;
  std::vector<QPointer<QMenuBar>> bars;  // a menu bar's views
  detail::KeyCombo shortcut;
  bool pendingSync = false;
};

}  // namespace fw

namespace fw::detail {

// The item's action (made when missing); needs the toolkit.
QAction* ActionOf(MenuItem& item);
// The item's menu (made when missing, with the actions of its children).
QMenu* MenuOf(MenuItem& item);
// Shows the top-level items of bar (each one a menu) in view; the view follows
// later appends.
void AttachMenuBarView(MenuItem& bar, QMenuBar* view);

// Within a batch, changes to items reach their actions only when the last
// batch ends (the enabling pass changes every item twice).
class MenuUpdateBatch {
 public:
  MenuUpdateBatch();
  ~MenuUpdateBatch();
  MenuUpdateBatch(const MenuUpdateBatch&) = delete;
  MenuUpdateBatch& operator=(const MenuUpdateBatch&) = delete;
};

// The application's enabling pass, run before a menu shows (none without an
// application object).
void RunEnablingPass();

// Deletes the Qt objects of every item (before the toolkit goes away).
void ReleaseAllMenuViews();

}  // namespace fw::detail
