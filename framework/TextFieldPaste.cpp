// Pasting into a one-line text field: the toolkit's own paste asks the
// clipboard's owner on the spot and holds the event loop until it answers
// (15 s for a program that hangs); here another program's text comes through
// the layer's transfer and is inserted when it has arrived.
#include "framework/detail/TextFieldPaste.h"
#include "framework/detail/X11Display.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QObject>
#include <algorithm>
#include <memory>
#include <utility>

#include "framework/Clipboard.h"
#include "framework/detail/QtText.h"

namespace fw::detail {

namespace {

constexpr const char* kPendingName = "tessarune_pending_paste";

// A paste waiting for its text: a child of the field, so that the transfer is
// given up with the field.
class PendingPaste final : public QObject {
 public:
  PendingPaste(QLineEdit* edit, int start, int length) : QObject(edit), start_(start), length_(length) {
    setObjectName(QString::fromLatin1(kPendingName));
  }

  void Start(QLineEdit* edit) {
    transfer_ = Clipboard().FetchText(nullptr, [this, edit](ClipboardText got) {
      // `edit` is this object's parent: alive while this object is.
      const int start = start_, length = length_;
      delete this;  // the transfer ends with it; `done` may destroy it
      if (got.outcome != TextTransferOutcome::Taken) return;
      Insert(edit, ToQ(got.text.View()), start, length);
    });
    if (!transfer_) delete this;
  }

  static void Insert(QLineEdit* edit, const QString& text, int start, int length) {
    // Nothing to paste and nothing to replace: the toolkit leaves the field
    // as it is, its undo history included.
    if (text.isEmpty() && length == 0) return;
    if (edit->isReadOnly()) return;
    // The place asked for, within the field's text as it is now.
    const int size = int(edit->text().size());
    const int from = std::clamp(start, 0, size);
    const int to = std::clamp(start + length, from, size);
    if (to > from)
      edit->setSelection(from, to - from);
    else
      edit->setCursorPosition(from);
    edit->insert(text);
  }

 private:
  int start_;
  int length_;
  std::unique_ptr<TextTransfer> transfer_;
};

// Whether the clipboard's text is another X11 program's: the toolkit reads
// it synchronously. Its own text, and other platforms', stay on its path.
bool OtherProgramsText() { return detail::OtherProgramHoldsX11Clipboard(); }

class PasteKeys final : public QObject {
 public:
  explicit PasteKeys(QLineEdit* edit) : QObject(edit) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) return false;
    PasteInto(edit);
    return true;
  }
};

}  // namespace

void PasteInto(QLineEdit* edit) {
  if (!edit || edit->isReadOnly()) return;
  // A new paste gives up the one still waiting.
  delete edit->findChild<QObject*>(QString::fromLatin1(kPendingName), Qt::FindDirectChildrenOnly);
  if (!OtherProgramsText()) {
    edit->paste();
    return;
  }
  const bool selected = edit->hasSelectedText();
  const int start = selected ? edit->selectionStart() : edit->cursorPosition();
  const int length = selected ? int(edit->selectedText().size()) : 0;
  (new PendingPaste(edit, start, length))->Start(edit);
}

void UseLayerPaste(QLineEdit* edit) { edit->installEventFilter(new PasteKeys(edit)); }

}  // namespace fw::detail
