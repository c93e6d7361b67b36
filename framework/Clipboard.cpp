// The system clipboard's text.
#include "framework/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "framework/detail/QtText.h"

namespace fw {

String Clipboard::Text() const {
  if (!QGuiApplication::instance()) return {};
  return detail::FromQ(QGuiApplication::clipboard()->text());
}

void Clipboard::SetText(const String& text) {
  if (!QGuiApplication::instance()) return;
  QGuiApplication::clipboard()->setText(detail::ToQ(text));
}

}  // namespace fw
