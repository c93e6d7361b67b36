// The system clipboard's text.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/text/Text.h"
#include "framework/text/TextBuffer.h"
#include "framework/transfer/TransferOutcome.h"

namespace fw {

// The clipboard's text as the bytes the system holds, shared rather than
// copied.
struct ClipboardText {
  TextBuffer text;
  // Taken (the text empty when the clipboard holds no text), or why the
  // text did not come whole: another program's text that did not come whole
  // is neither an empty clipboard nor a text to count.
  TransferOutcome outcome = TransferOutcome::Taken;
};

// A transfer of the clipboard's text under way. Destroying it gives the
// transfer up without a word.
class TextTransfer {
 public:
  virtual ~TextTransfer() = default;
};

class Clipboard {
 public:
  using Progress = std::function<void(std::uint64_t received, std::uint64_t expected)>;
  using Done = std::function<void(ClipboardText)>;

  Clipboard() = default;
  // Starts taking the text and returns at once: the text of another program
  // arrives while the event loop runs. `progress` (bytes received, bytes
  // announced or 0) and then `done` (once, unless the transfer is destroyed
  // first; `done` may destroy it) run from the event loop. Escape pressed in
  // any of the program's windows gives the transfer up (Cancelled).
  std::unique_ptr<TextTransfer> FetchText(Progress progress, Done done) const;
  // The text as the toolkit holds it now, fetched on each call: on X11 only
  // the program's own text (another program's comes through FetchText).
  String Text() const;
  ClipboardText TextBytes() const;
  // Whether the clipboard offers text, without fetching it (it may be large).
  bool TextAvailable() const;
  void SetText(const String& text);
  void Close() {}
};

}  // namespace fw
