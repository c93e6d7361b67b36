// The layer's strings as Qt's, and the forms in which widgets show texts.
#include "framework/toolkit/QtText.h"

#include <QTextDocument>

namespace fw::detail {

QString DisplayText(std::string_view s) { return ToQ(CrToLf(s)); }

QString CaptionText(std::string_view s) {
  QString text = DisplayText(s);
  text.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return text;
}

QString OneLineText(std::string_view s) {
  QString text = ToQ(s);
  for (QChar& c : text)
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t')) c = QLatin1Char(' ');
  return text;
}

QString ToolTipText(std::string_view s) {
  if (s.empty()) return {};
  const QString text = DisplayText(s);
  // A text that looks like markup would be rendered as rich text: give Qt an
  // escaped rich form instead, so that it shows exactly the characters.
  if (Qt::mightBeRichText(text)) return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
  return text;
}

int CharIndexFromUtf16(const QString& s, int utf16Index) {
  int chars = 0;
  for (int i = 0; i < utf16Index && i < s.size(); ++i) {
    if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) ++i;
    ++chars;
  }
  return chars;
}

int Utf16IndexFromChar(const QString& s, int charIndex) {
  int i = 0;
  for (int chars = 0; chars < charIndex && i < s.size(); ++chars) {
    if (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) ++i;
    ++i;
  }
  return i;
}

}  // namespace fw::detail
