// The system clipboard's text.
#include "framework/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "framework/detail/MimeText.h"
#include "framework/detail/QtText.h"
#include "framework/detail/X11ClipboardWatch.h"
#include "framework/detail/X11Selection.h"

namespace fw {

namespace {
const QMimeData* Offered() {
  if (!QGuiApplication::instance()) return nullptr;
  return QGuiApplication::clipboard()->mimeData();
}

// Another X11 program's text is taken over the layer's own transfer: the
// toolkit's breaks past 2 GiB. The program's own text is held here already.
bool TakenOverX11() {
  return QGuiApplication::platformName() == QLatin1String("xcb") && !QGuiApplication::clipboard()->ownsClipboard();
}
}  // namespace

String Clipboard::Text() const { return String(TextBytes().text.View()); }

ClipboardText Clipboard::TextBytes() const {
  if (!QGuiApplication::instance()) return {};
  if (TakenOverX11()) {
    detail::SelectionText got = detail::TakeX11ClipboardText();
    if (got.outcome != detail::SelectionOutcome::NotOffered) detail::NoteTextFetch();
    if (got.outcome == detail::SelectionOutcome::Taken) return ClipboardText{std::move(got.text), false};
    if (got.outcome == detail::SelectionOutcome::Incomplete) return ClipboardText{{}, true};
    // Offered in none of the UTF-8 forms: the toolkit converts the others.
  }
  const QMimeData* mime = Offered();
  return ClipboardText{mime ? detail::TextOfMime(*mime) : TextBuffer(), false};
}

// Another X11 program's offer is followed in the background: the toolkit
// would ask the owner on the spot and wait up to 15 s for one that hangs.
// Until the owner has answered (or if it never does) the answer is yes, so
// that the user can try, and the transfer then tells what it found.
bool Clipboard::TextAvailable() const {
  if (TakenOverX11()) return detail::X11ClipboardOffer() != detail::ClipboardOffer::NoText;
  const QMimeData* mime = Offered();
  return mime && detail::OffersText(*mime);
}

void Clipboard::SetText(const String& text) {
  if (!QGuiApplication::instance()) return;
  QGuiApplication::clipboard()->setText(detail::ToQ(text));
}

}  // namespace fw
