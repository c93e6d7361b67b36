// The shortcut notation ("Cmd+O") and which key presses match it.
#include <gtest/gtest.h>

#include "framework/menus/MenuShortcut.h"

namespace {

using fw::detail::ParseShortcut;
using fw::detail::ShortcutDisplayText;
using fw::detail::ShortcutMatches;

TEST(ShortcutNotation, ShownWithCtrlForCmd) {
  struct Case {
    const char* shortcut;
    const char* shown;  // "" : not a shortcut
  } cases[] = {
      {"Cmd+O", "Ctrl+O"},
      {"Cmd+s", "Ctrl+S"},
      {"Cmd+?", "Ctrl+?"},
      {"Cmd++", "Ctrl++"},
      {"Shift+Cmd+S", "Ctrl+Shift+S"},
      {"Option+Cmd+A", "Ctrl+Alt+A"},
      {"Cmd+F1", "Ctrl+F1"},
      {"", ""},
      {"Cmd+", ""},
      {"Hyper+O", ""},
      {"Cmd+OO", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shortcut);
    // Cmd is shown as Ctrl, modifiers are reordered as Ctrl, Shift, Alt, Option becomes Alt, and a
    // letter is upper-cased. A shortcut with no key, an unknown modifier or a key of two letters
    // parses to nothing and shows as "".
    EXPECT_EQ(ShortcutDisplayText(ParseShortcut(c.shortcut)).toStdString(), c.shown);
  }
}

TEST(ShortcutKeys, MatchLikeTheMenuKeyEquivalents) {
  const auto ctrl = Qt::ControlModifier;
  const auto shift = Qt::ShiftModifier;
  struct Case {
    const char* shortcut;
    int key;
    Qt::KeyboardModifiers mods;
    const char* text;
    bool matches;
  } cases[] = {
      {"Cmd+O", Qt::Key_O, ctrl, "\x0f", true},
      {"Cmd+O", Qt::Key_O, ctrl | Qt::KeypadModifier, "", true},
      {"Cmd+O", Qt::Key_O, Qt::NoModifier, "o", false},  // Cmd is needed
      {"Cmd+O", Qt::Key_O, ctrl | shift, "", false},     // a letter: Shift counts
      {"Cmd+O", Qt::Key_O, ctrl | Qt::AltModifier, "", false},
      {"Cmd+O", Qt::Key_O, ctrl | Qt::MetaModifier, "", false},
      {"Cmd+O", Qt::Key_P, ctrl, "", false},
      {"Shift+Cmd+S", Qt::Key_S, ctrl | shift, "", true},
      {"Shift+Cmd+S", Qt::Key_S, ctrl, "", false},
      // '?' needs Shift on most layouts, and none on some: both match.
      {"Cmd+?", Qt::Key_Question, ctrl | shift, "?", true},
      {"Cmd+?", Qt::Key_Question, ctrl, "?", true},
      // A layout that reports the unshifted key still types '?'.
      {"Cmd+?", Qt::Key_Slash, ctrl | shift, "?", true},
      {"Cmd+?", Qt::Key_Slash, ctrl | shift, "/", false},
      {"Cmd+?", Qt::Key_Slash, ctrl, "", false},
      {"Cmd+?", Qt::Key_Question, shift, "?", false},
      {"Cmd+A", Qt::Key_A, ctrl, "", true},
      {"", Qt::Key_A, ctrl, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.shortcut) + " key " + std::to_string(c.key) + " mods " + std::to_string(c.mods.toInt()));
    // Modifiers must match exactly (extra Shift, Alt or Meta fails) except the keypad flag, which
    // is ignored. For '?', Shift is optional, and a Slash key matches only when its text is "?".
    // An empty shortcut never matches.
    EXPECT_EQ(ShortcutMatches(ParseShortcut(c.shortcut), c.key, c.mods, QString::fromLatin1(c.text)), c.matches);
  }
}

}  // namespace
