// Layer internals: conversions between the layer's UTF-8 strings and Qt's
// strings, and the forms in which widgets show texts.
#pragma once

#include <QString>

#include "framework/text/Text.h"

namespace fw::detail {

// Qt's UTF-8 conversion takes a byte-order mark at the start for a mark and
// drops it; here U+FEFF is a character of the text like any other.
// Checked with Qt 6.4.2 (Debian 12); guarded by
// ControlEvents.TextFieldKeepsALeadingZeroWidthNoBreakSpace
// (tests/framework_widgets/test_control_events.cpp).
inline QString ToQ(std::string_view s) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  QString marks;
  while (s.substr(0, kMark.size()) == kMark) {
    marks += QChar(0xFEFF);
    s.remove_prefix(kMark.size());
  }
  const QString rest = QString::fromUtf8(s.data(), qsizetype(s.size()));
  return marks.isEmpty() ? rest : marks + rest;
}
inline String FromQ(const QString& s) {
  const QByteArray bytes = s.toUtf8();
  return String(bytes.constData(), std::size_t(bytes.size()));
}

// A text as a widget shows it: carriage returns become line breaks.
QString DisplayText(std::string_view s);
// A caption of a button, check box or group box: line breaks as above, and
// '&' shown as itself rather than taken as a keyboard mnemonic.
QString CaptionText(std::string_view s);
// A one-line form (window titles): line breaks and tabs become spaces.
QString OneLineText(std::string_view s);
// A help tag as a tooltip, always shown as plain text ("" : no tooltip).
QString ToolTipText(std::string_view s);

// Character (code point) index <-> UTF-16 index within s.
int CharIndexFromUtf16(const QString& s, int utf16Index);
int Utf16IndexFromChar(const QString& s, int charIndex);

}  // namespace fw::detail
