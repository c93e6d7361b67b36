// The system clipboard's text.
#include "framework/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "framework/detail/MimeText.h"
#include "framework/detail/QtText.h"

namespace fw {

namespace {
const QMimeData* Offered() {
  if (!QGuiApplication::instance()) return nullptr;
  return QGuiApplication::clipboard()->mimeData();
}
}  // namespace

String Clipboard::Text() const { return String(TextBytes().View()); }

TextBuffer Clipboard::TextBytes() const {
  const QMimeData* mime = Offered();
  return mime ? detail::TextOfMime(*mime) : TextBuffer();
}

bool Clipboard::TextAvailable() const {
  const QMimeData* mime = Offered();
  return mime && detail::OffersText(*mime);
}

void Clipboard::SetText(const String& text) {
  if (!QGuiApplication::instance()) return;
  QGuiApplication::clipboard()->setText(detail::ToQ(text));
}

}  // namespace fw
