// The text of a drag or of the clipboard, as UTF-8 bytes.
#include "framework/detail/MimeText.h"

#include "framework/detail/QtText.h"

namespace fw::detail {

namespace {
long g_fetches = 0;
const QString kUtf8Text = QStringLiteral("text/plain;charset=utf-8");
const QString kPlainText = QStringLiteral("text/plain");
}  // namespace

bool OffersText(const QMimeData& mime) { return mime.hasText() || mime.hasFormat(kUtf8Text); }

String TextOfMime(const QMimeData& mime) {
  ++g_fetches;
  // Qt takes a plain text without a charset as UTF-8 as well.
  for (const QString& format : {kUtf8Text, kPlainText}) {
    if (!mime.hasFormat(format)) continue;
    const QByteArray bytes = mime.data(format);
    if (!bytes.isEmpty()) return String(bytes.constData(), std::size_t(bytes.size()));
  }
  return mime.hasText() ? FromQ(mime.text()) : String();
}

long TextFetches() { return g_fetches; }

}  // namespace fw::detail
