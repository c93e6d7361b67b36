// The system clipboard's text.
#include "framework/Clipboard.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>

#include "framework/detail/Arrival.h"
#include "framework/detail/MimeText.h"
#include "framework/detail/QtText.h"
#include "framework/detail/SelectionFetch.h"
#include "framework/detail/X11ClipboardWatch.h"
#include "framework/detail/X11Display.h"
#include "framework/detail/X11Selection.h"

namespace fw {

namespace {
const QMimeData* Offered(detail::Selection selection) {
  if (!QGuiApplication::instance()) return nullptr;
  return QGuiApplication::clipboard()->mimeData(detail::ToolkitMode(selection));
}

// The text as the toolkit holds it now.
ClipboardText ToolkitText(detail::Selection selection) {
  const QMimeData* mime = Offered(selection);
  return ClipboardText{mime ? detail::TextOfMime(*mime) : TextBuffer(), TransferOutcome::Taken};
}

// Another X11 program's text is taken over the layer's own transfer: the
// toolkit's waits for the other program inside the event loop and breaks
// past 2 GiB. The program's own text is held here already.
bool TakenOverX11(detail::Selection selection) { return detail::OtherProgramHoldsX11Selection(selection); }

// One transfer of a selection's text: another program's read by the layer's
// reader, or the toolkit's handed over from the event loop. Escape in any
// window of the program gives it up.
class ClipboardTransfer final : public TextTransfer {
 public:
  ClipboardTransfer(detail::Selection selection, Clipboard::Progress progress, Clipboard::Done done,
                    std::uint64_t keepBytes)
      : done_(std::move(done)), arrival_(std::move(progress), [this] { GiveUp(); }) {
    if (TakenOverX11(selection)) {
      detail::NoteTextFetch();
      reader_ = std::make_unique<detail::SelectionReader>(
          detail::AtomName(selection), 0 /* CurrentTime */,
          [this](std::uint64_t received, std::uint64_t expected) { arrival_.Received(received, expected); },
          [this](detail::SelectionText got) {
            End(ClipboardText{std::move(got.text), got.outcome});
          });
      reader_->KeepAtMost(keepBytes);
    } else {
      Post([this, selection] { End(ToolkitText(selection)); });
    }
  }

 private:
  void GiveUp() {
    if (!done_) return;
    if (reader_)
      reader_->Cancel();  // tells Cancelled
    else
      Post([this] { End(ClipboardText{{}, TransferOutcome::Cancelled}); });
  }

  // Runs `f` from the event loop unless this transfer is gone by then;
  // posted to the application, since `f` may destroy this object.
  template <typename F>
  void Post(F f) {
    const std::weak_ptr<int> guard = alive_;
    QTimer::singleShot(0, QCoreApplication::instance(), [guard, f = std::move(f)]() mutable {
      if (!guard.expired()) f();
    });
  }

  // `done` may destroy this transfer: it runs last.
  void End(ClipboardText text) {
    Clipboard::Done done = std::move(done_);
    done_ = nullptr;
    if (done) done(std::move(text));
  }

  Clipboard::Done done_;
  detail::Arrival arrival_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  std::unique_ptr<detail::SelectionReader> reader_;
};
}  // namespace

namespace detail {
std::unique_ptr<TextTransfer> FetchSelectionText(Selection selection, Clipboard::Progress progress,
                                                 Clipboard::Done done, std::uint64_t keepBytes) {
  if (!QGuiApplication::instance()) return nullptr;
  return std::make_unique<ClipboardTransfer>(selection, std::move(progress), std::move(done), keepBytes);
}
}  // namespace detail

std::unique_ptr<TextTransfer> Clipboard::FetchText(Progress progress, Done done) const {
  return detail::FetchSelectionText(detail::Selection::Clipboard, std::move(progress), std::move(done));
}

String Clipboard::Text() const { return String(TextBytes().text.View()); }

ClipboardText Clipboard::TextBytes() const { return ToolkitText(detail::Selection::Clipboard); }

// Another X11 program's offer is followed in the background: the toolkit
// would ask the owner on the spot and wait up to 15 s for one that hangs.
// Until the owner has answered (or if it never does) the answer is yes, so
// that the user can try, and the transfer then tells what it found.
bool Clipboard::TextAvailable() const {
  if (TakenOverX11(detail::Selection::Clipboard)) return detail::X11ClipboardOffer() != detail::ClipboardOffer::NoText;
  const QMimeData* mime = Offered(detail::Selection::Clipboard);
  return mime && detail::OffersText(*mime);
}

void Clipboard::SetText(const String& text) {
  if (!QGuiApplication::instance()) return;
  QGuiApplication::clipboard()->setText(detail::ToQ(text));
}

}  // namespace fw
