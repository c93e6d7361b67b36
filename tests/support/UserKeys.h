// Keys and clicks as a person gives them on the active window, and what the keyboard
// user then sees (the control that has the focus, the menu open), for the
// tests of application windows, which use no toolkit type themselves.
#pragma once

#include <string>
#include <vector>

#include "framework/listbox/ListBox.h"
#include "framework/windows/Window.h"

namespace userkeys {

// Makes the window shown and active, as when the user brings it forward;
// false when it does not become active.
bool ShowActive(fw::Window& w);
// Presses and releases keys named as in "Tab", "Shift+Tab", "Down", "Space",
// "F10", "Alt+F", "F1", through the toolkit's shortcut handling first, as a
// key from the window system goes: to the control that has the focus, or to
// the active window. With no active window, the test fails: on a display,
// press the key on the X server instead (desktop::PressKeys).
void Press(const std::string& keys);
// Clicks the middle of the control with the left mouse button, as a person
// does: through the window, so that the toolkit gives the focus as it would.
void Click(fw::Control& c);
// Clicks the middle of a cell of a list (the row scrolled into view first).
void ClickCell(fw::ListBox& list, int row, int column);
// The control as it is drawn now in its window, one ARGB value per pixel.
std::vector<unsigned> Looks(const fw::Control& c);
// The control of the window that has the keyboard focus (nullptr: none).
fw::Control* Focused(const fw::Window& w);
// Presses Tab until the named control of `w` has the focus; false when it
// never does.
bool TabTo(const fw::Window& w, const char* name);
// The title of the menu open (a pop-up menu), without its mnemonic mark; ""
// when none is open. Its items' texts, joined by "|", when asked.
std::string OpenMenuTitle();
std::string OpenMenuItems();
// Chooses the enabled item of the open menu whose text (without its mnemonic
// mark and shortcut) is one of `texts`, as a person does from the keyboard:
// the item made current, then Return. False when there is no such item.
bool ChooseInOpenMenu(const std::vector<std::string>& texts);
// Closes every open menu.
void CloseMenus();

}  // namespace userkeys
