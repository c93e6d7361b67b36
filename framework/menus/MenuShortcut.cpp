/*
 * Parses the program's shortcut notation into a KeyCombo, matches key presses against it, and
 * formats it for a menu's shortcut column. ParseShortcut splits off the key part first, so that
 * "Cmd++" keeps '+' as its key, and then reads each modifier. An unknown modifier or key gives an
 * invalid combo, which matches no press and shows as empty text.
 */
#include "framework/menus/MenuShortcut.h"

#include <QKeySequence>
#include <QStringList>

namespace fw::detail {

namespace {

// Cmd and Control both set ctrl. An unknown name returns false, and the caller then drops the
// whole combo.
bool SetModifier(KeyCombo& c, const QString& name) {
  const QString n = name.trimmed().toLower();
  if (n == u"cmd" || n == u"command" || n == u"ctrl" || n == u"control") {
    c.ctrl = true;
  } else if (n == u"shift") {
    c.shift = true;
  } else if (n == u"option" || n == u"opt" || n == u"alt") {
    c.alt = true;
  } else {
    return false;
  }
  return true;
}

// A single code point is stored upper-cased. "o" becomes 'O' with letter true, since its cases
// differ; "?" stays "?" with letter false.
bool SetKey(KeyCombo& c, const QString& keyPart) {
  const QList<uint> cps = keyPart.toUcs4();
  if (cps.size() == 1) {
    const char32_t cp = cps.front();
    const char32_t upper = QChar::toUpper(cp);
    c.key = int(upper);
    c.letter = upper != QChar::toLower(cp);
    c.keyText = QString::fromUcs4(&upper, 1);
    return true;
  }
  // A named key: "F1", "Del", "Return".
  const QKeySequence seq = QKeySequence::fromString(keyPart, QKeySequence::PortableText);
  // Rejects text that names more than one key, carries a modifier, or is a key Qt does not know.
  if (seq.count() != 1 || seq[0].keyboardModifiers() != Qt::NoModifier || seq[0].key() == Qt::Key_unknown) return false;
  c.key = int(seq[0].key());
  c.keyText = seq.toString(QKeySequence::PortableText);
  return true;
}

}  // namespace

KeyCombo ParseShortcut(const String& shortcut) {
  KeyCombo c;
  QString s = QString::fromStdString(shortcut).trimmed();
  if (s.isEmpty()) return c;
  // The key itself may be '+' ("Cmd++").
  QString keyPart;
  if (s.endsWith(u"++") || s == u"+") {
    keyPart = QStringLiteral("+");
    // "Cmd++" loses two characters and leaves "Cmd" as the modifiers; a lone "+" leaves none.
    s.chop(s == u"+" ? 1 : 2);
  } else {
    const qsizetype plus = s.lastIndexOf(u'+');
    keyPart = s.mid(plus + 1);
    // With no '+', lastIndexOf gives -1, so the whole text is the key and there are no modifiers.
    s = plus < 0 ? QString() : s.left(plus);
  }
  if (!s.isEmpty()) {
    for (const QString& mod : s.split(u'+')) {
      if (!SetModifier(c, mod)) return KeyCombo{};
    }
  }
  if (keyPart.isEmpty() || !SetKey(c, keyPart)) return KeyCombo{};
  c.valid = true;
  return c;
}

bool ShortcutMatches(const KeyCombo& c, int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
  if (!c.valid) return false;
  if (bool(modifiers & Qt::ControlModifier) != c.ctrl) return false;
  if (bool(modifiers & Qt::AltModifier) != c.alt) return false;
  // A combo never holds Meta, so any press with Meta fails.
  if (modifiers & Qt::MetaModifier) return false;
  bool keyOk = qtKey == c.key;
  // Some layouts report the unshifted key with Shift; the typed text then
  // still names the character.
  if (!keyOk && !c.letter && text.size() == 1 && text.at(0).isPrint()) keyOk = text == c.keyText;
  if (!keyOk) return false;
  // Letters and combos that name Shift need the Shift state to match exactly; other keys ignore
  // it.
  if (c.letter || c.shift) return bool(modifiers & Qt::ShiftModifier) == c.shift;
  return true;
}

QString ShortcutDisplayText(const KeyCombo& c) {
  if (!c.valid) return {};
  QString out;
  if (c.ctrl) out += QStringLiteral("Ctrl+");
  if (c.alt) out += QStringLiteral("Alt+");
  if (c.shift) out += QStringLiteral("Shift+");
  return out + c.keyText;
}

}  // namespace fw::detail
