// The system clipboard's text.
#include "framework/transfer/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "framework/transfer/MimeText.h"
#include "framework/toolkit/QtText.h"
#include "framework/transfer/SelectionFetch.h"
#include "framework/transfer/X11ClipboardWatch.h"
#include "framework/transfer/X11Display.h"

namespace fw {

std::unique_ptr<TextTransfer> Clipboard::FetchText(Progress progress, Done done) const {
  return detail::FetchSelectionText(detail::Selection::Clipboard, std::move(progress), std::move(done));
}

String Clipboard::Text() const { return String(TextBytes().text.View()); }

ClipboardText Clipboard::TextBytes() const { return detail::ToolkitText(detail::Selection::Clipboard); }

// Another X11 program's offer is followed in the background: the toolkit
// would ask the owner on the spot and wait up to 15 s for one that hangs.
// Until the owner has answered (or if it never does) the answer is yes, so
// that the user can try, and the transfer then tells what it found. With
// no owner there is no text.
bool Clipboard::TextAvailable() const {
  switch (detail::HolderOf(detail::Selection::Clipboard)) {
    case detail::SelectionHolder::Nobody:
      return false;
    case detail::SelectionHolder::AnotherProgram:
      return detail::X11ClipboardOffer() != detail::ClipboardOffer::NoText;
    case detail::SelectionHolder::Toolkit:
      break;
  }
  const QMimeData* mime = detail::ToolkitMimeData(detail::Selection::Clipboard);
  return mime && detail::OffersText(*mime);
}

void Clipboard::SetText(const String& text) {
  if (!QGuiApplication::instance()) return;
  QGuiApplication::clipboard()->setText(detail::ToQ(text));
}

}  // namespace fw
