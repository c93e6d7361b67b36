// A selection's text (the clipboard's, the primary selection's) taken
// without waiting on another program: another program's over the layer's
// own transfer (the toolkit's waits for it inside the event loop and breaks
// past 2 GiB), the program's own from the toolkit, which holds it already.
#include "framework/transfer/SelectionFetch.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>

#include "framework/transfer/Arrival.h"
#include "framework/transfer/MimeText.h"
#include "framework/transfer/X11ClipboardWatch.h"
#include "framework/transfer/X11Display.h"
#include "framework/transfer/X11Selection.h"

namespace fw {

namespace {

// One transfer of a selection's text: another program's read by the layer's
// reader, or the toolkit's (none when nothing holds the selection) handed
// over from the event loop. Escape in any window of the program gives it up.
class ClipboardTransfer final : public TextTransfer {
 public:
  ClipboardTransfer(detail::Selection selection, Clipboard::Progress progress, Clipboard::Done done,
                    std::uint64_t keepBytes)
      : done_(std::move(done)), arrival_(std::move(progress), [this] { GiveUp(); }) {
    const detail::SelectionHolder holder = detail::HolderOf(selection);
    if (holder == detail::SelectionHolder::AnotherProgram) {
      detail::NoteTextFetch();
      reader_ = std::make_unique<detail::SelectionReader>(
          detail::AtomName(selection), 0 /* CurrentTime */,
          [this](std::uint64_t received, std::uint64_t expected) { arrival_.Received(received, expected); },
          [this](detail::SelectionText got) {
            End(ClipboardText{std::move(got.text), got.outcome});
          });
      reader_->KeepAtMost(keepBytes);
    } else if (holder == detail::SelectionHolder::Nobody) {
      Post([this] { End(ClipboardText{{}, TransferOutcome::Taken}); });
    } else {
      Post([this, selection] { End(detail::ToolkitText(selection)); });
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

const QMimeData* ToolkitMimeData(Selection selection) {
  if (!QGuiApplication::instance()) return nullptr;
  return QGuiApplication::clipboard()->mimeData(ToolkitMode(selection));
}

ClipboardText ToolkitText(Selection selection) {
  const QMimeData* mime = ToolkitMimeData(selection);
  return ClipboardText{mime ? TextOfMime(*mime) : TextBuffer(), TransferOutcome::Taken};
}

std::unique_ptr<TextTransfer> FetchSelectionText(Selection selection, Clipboard::Progress progress,
                                                 Clipboard::Done done, std::uint64_t keepBytes) {
  if (!QGuiApplication::instance()) return nullptr;
  return std::make_unique<ClipboardTransfer>(selection, std::move(progress), std::move(done), keepBytes);
}

}  // namespace detail

}  // namespace fw
