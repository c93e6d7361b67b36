// The text of a drag or of the clipboard, as UTF-8 bytes.
#include "framework/transfer/MimeText.h"

#include <memory>

#include "framework/toolkit/QtText.h"

namespace fw::detail {

namespace {
long g_fetches = 0;
const QString kUtf8Text = QStringLiteral("text/plain;charset=utf-8");
const QString kPlainText = QStringLiteral("text/plain");
}  // namespace

bool OffersText(const QMimeData& mime) { return mime.hasText() || mime.hasFormat(kUtf8Text); }

bool OffersTextForm(const QMimeData& mime) { return mime.hasFormat(kPlainText) || mime.hasFormat(kUtf8Text); }

void NoteTextFetch() { ++g_fetches; }

TextBuffer TextOfMime(const QMimeData& mime) {
  NoteTextFetch();
  // Qt takes a plain text without a charset as UTF-8 as well.
  for (const QString& format : {kUtf8Text, kPlainText}) {
    if (!mime.hasFormat(format)) continue;
    auto bytes = std::make_shared<const QByteArray>(mime.data(format));
    if (bytes->isEmpty()) continue;
    const std::string_view view(bytes->constData(), std::size_t(bytes->size()));
    return TextBuffer(std::move(bytes), view);
  }
  return mime.hasText() ? TextBuffer(FromQ(mime.text())) : TextBuffer();
}

long TextFetches() { return g_fetches; }

}  // namespace fw::detail
