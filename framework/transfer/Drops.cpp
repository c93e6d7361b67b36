// What a drag brings, from the toolkit's form of its data: the first file of
// its file list (text/uri-list) or its text.
#include "framework/transfer/Drops.h"

#include <QByteArray>
#include <QUrl>
#include <algorithm>

#include "framework/toolkit/QtText.h"
#include "framework/transfer/MimeText.h"

namespace fw::detail {

DragItem FileListItem(std::string_view list) {
  DragItem item;
  while (!list.empty()) {
    const std::size_t end = list.find('\n');
    QByteArray line = QByteArray(list.data(), qsizetype(std::min(end, list.size()))).trimmed();
    list.remove_prefix(end == std::string_view::npos ? list.size() : end + 1);
    if (line.isEmpty() || line.startsWith('#')) continue;
    const QUrl first = QUrl::fromEncoded(line);
    if (first.isLocalFile()) {
      item.FolderItemAvailable = true;
      item.File = FolderItem(FromQ(first.toLocalFile()));
    }
    break;
  }
  return item;
}

DragItem DragItemFromMime(const QMimeData& mime, bool atDrop) {
  DragItem item;
  if (!atDrop) {
    // Reading what another program offers can wait on that program (the
    // toolkit's transfer stops the event loop meanwhile): a list or a text,
    // possibly gigabytes, is read once, at the drop, not at every move.
    // Checked with Qt 6.4.2 (Debian 12); guarded by FileListDragged.HungSourceLeavesTheWindowsLive
    // (tests/display/test_drops_from_another_program.cpp).
    item.FolderItemAvailable = mime.hasUrls();
    item.TextAvailable = OffersTextForm(mime);
    return item;
  }
  if (mime.hasUrls()) {
    const QByteArray list = mime.data(QStringLiteral("text/uri-list"));
    item = FileListItem(std::string_view(list.constData(), std::size_t(list.size())));
    if (item.FolderItemAvailable) return item;
  }
  if (OffersText(mime)) {
    item.TextAvailable = true;
    item.Text = TextOfMime(mime);
  }
  return item;
}

}  // namespace fw::detail
