// Layer internals: keyboard shortcuts of menu items. The notation is the
// program's ("Cmd+O", "Cmd+?", "Shift+Cmd+S"); Cmd is the Ctrl key here.
// Menus show the shortcut as text only: no Qt key sequence is registered, so
// nothing but the application's key filter (which runs the enabling pass
// first) can choose an item from the keyboard.
#pragma once

#include <QString>
#include <Qt>

#include "framework/text/Text.h"

namespace fw::detail {

struct KeyCombo {
  bool valid = false;
  bool ctrl = false;
  bool shift = false;
  bool alt = false;
  int key = 0;          // Qt key code; the upper-case code point for a character
  bool letter = false;  // a key with two cases: Shift must match exactly
  QString keyText;      // the key as shown ("O", "?", "F1")
};

// Parses "Cmd+O"; an empty or unreadable text gives an invalid combo.
KeyCombo ParseShortcut(const String& shortcut);

// Whether a key press matches. For a key that is not a letter Shift is
// ignored unless the shortcut names it, since typing '?' may need Shift.
bool ShortcutMatches(const KeyCombo& combo, int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);

// The shortcut as a menu shows it ("Ctrl+O"); empty for an invalid combo.
QString ShortcutDisplayText(const KeyCombo& combo);

}  // namespace fw::detail
