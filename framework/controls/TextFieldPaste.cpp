// Pasting into a one-line text field: the toolkit's own paste (and, on X11,
// the middle button's paste of the text last selected) asks the owner on the
// spot and holds the event loop until it answers (15 s for a program that
// hangs); here another program's text comes through the layer's transfer and
// is inserted as soon as what the field can take has arrived. Every paste is
// cut to what the field holds before it is inserted, and no more of another
// program's text is kept than the field can take: a text of any size costs
// the field's few bytes.
// The paste keys, menu and button of every field come here through
// TextWidgetSeal.cpp.
// Checked with Qt 6.4.2 (Debian 12); guarded by ClipboardPaste.HungOwnerHoldsNoPaste and
// CellPaste.HungOwnerHoldsNoPaste (tests/display/test_clipboard_offer.cpp).
#include "framework/controls/TextFieldPaste.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QObject>
#include <algorithm>
#include <memory>
#include <utility>

#include "framework/run/Application.h"
#include "framework/transfer/Clipboard.h"
#include "framework/toolkit/QtText.h"
#include "framework/transfer/SelectionFetch.h"
#include "framework/controls/TextFieldLimit.h"
#include "framework/transfer/X11Display.h"

namespace fw::detail {

namespace {

constexpr const char* kPendingName = "tessarune_pending_paste";

int g_waiting = 0;  // PendingPaste objects alive

// A paste waiting for its text: a child of the field, so that the transfer is
// given up with the field.
class PendingPaste final : public QObject {
 public:
  PendingPaste(QLineEdit* edit, int start, int length) : QObject(edit), start_(start), length_(length) {
    setObjectName(QString::fromLatin1(kPendingName));
    ++g_waiting;
  }
  ~PendingPaste() override { --g_waiting; }
  PendingPaste(const PendingPaste&) = delete;
  PendingPaste& operator=(const PendingPaste&) = delete;

  void Start(QLineEdit* edit, Selection selection) {
    auto done = [this, edit](ClipboardText got) {
      // `edit` is this object's parent: alive while this object is.
      const int start = start_, length = length_;
      delete this;  // the transfer ends with it; `done` may destroy it
      if (got.outcome != TransferOutcome::Taken) {
        if (Application* app = TheApplication()) app->Event_PasteNotTaken(got.outcome);
        return;
      }
      // Only the bytes that can make the characters the field takes are
      // converted: at most four for each.
      Insert(edit, ToQ(got.text.View().substr(0, PasteBytes(edit))), start, length);
    };
    transfer_ = FetchSelectionText(selection, nullptr, std::move(done), PasteBytes(edit));
    if (!transfer_) delete this;
  }

  // `text` in place of `length` UTF-16 units from `start`, cut to what the
  // field holds.
  static void Insert(QLineEdit* edit, const QString& text, int start, int length) {
    if (edit->isReadOnly()) return;
    // The place asked for, within the field's text as it is now.
    const int size = int(edit->text().size());
    const int from = std::clamp(start, 0, size);
    const int to = std::clamp(start + length, from, size);
    const QString fitted = FitIn(edit, text, from, to);
    // Nothing to paste and nothing to replace: the toolkit leaves the field
    // as it is, its undo history included.
    if (fitted.isEmpty() && to == from) return;
    if (to > from)
      edit->setSelection(from, to - from);
    else
      edit->setCursorPosition(from);
    edit->insert(fitted);
  }

 private:
  int start_;
  int length_;
  std::unique_ptr<TextTransfer> transfer_;
};

// A new paste gives up the one still waiting.
void GiveUpWaitingPaste(QLineEdit* edit) {
  delete edit->findChild<QObject*>(QString::fromLatin1(kPendingName), Qt::FindDirectChildrenOnly);
}

// Pastes `selection`'s text in place of `length` UTF-16 units from `start`.
// Another X11 program's text is read by the layer (the toolkit reads it
// synchronously); the program's own, and other platforms', is the
// toolkit's, inserted at once, cut as another program's is. With nothing
// copied or selected anywhere, nothing happens.
void Paste(QLineEdit* edit, Selection selection, int start, int length) {
  switch (HolderOf(selection)) {
    case SelectionHolder::Nobody:
      return;
    case SelectionHolder::AnotherProgram:
      (new PendingPaste(edit, start, length))->Start(edit, selection);
      return;
    case SelectionHolder::Toolkit:
      PendingPaste::Insert(edit, QGuiApplication::clipboard()->text(ToolkitMode(selection)), start, length);
      return;
  }
}

}  // namespace

void PasteInto(QLineEdit* edit) {
  if (!edit || edit->isReadOnly()) return;
  GiveUpWaitingPaste(edit);
  const bool selected = edit->hasSelectedText();
  const int start = selected ? edit->selectionStart() : edit->cursorPosition();
  const int length = selected ? int(edit->selectedText().size()) : 0;
  Paste(edit, Selection::Clipboard, start, length);
}

// As the toolkit's release does: the field's selection given up, the text
// inserted at the cursor.
bool PastePrimary(QLineEdit* edit) {
  // Where the toolkit pastes nothing, nothing is taken over.
  if (edit->isReadOnly() || !QGuiApplication::clipboard()->supportsSelection()) return false;
  GiveUpWaitingPaste(edit);
  edit->deselect();
  Paste(edit, Selection::Primary, edit->cursorPosition(), 0);
  return true;
}

int PastesWaiting() { return g_waiting; }

}  // namespace fw::detail
