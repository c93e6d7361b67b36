// Layer internals: how a window shows the application's menus.
#pragma once

class QWidget;

namespace fw {
class MenuBar;
}

namespace fw::detail {

// Gives a document window a menu bar built from `bar` (shared actions), or
// removes it when bar is nullptr.
void InstallMenuBar(QWidget* window, MenuBar* bar);
// Lets a window without a menu bar offer the application's menus on a right click.
void InstallContextMenu(QWidget* window);
// The F10 key: opens the first menu of the window's menu bar, or, in a
// window without a bar, the right-click menus at the window's top left
// corner. False when the window shows no menus.
bool OpenMenusFromKeyboard(QWidget* window);

}  // namespace fw::detail
