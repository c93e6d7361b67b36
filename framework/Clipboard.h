// The system clipboard's text.
#pragma once

#include "framework/Text.h"
#include "framework/TextBuffer.h"

namespace fw {

// The clipboard's text as the bytes the system holds, shared rather than
// copied.
struct ClipboardText {
  TextBuffer text;          // empty when the clipboard holds no text
  bool incomplete = false;  // a text was offered but could not be taken whole
                            // (no memory for it, or its owner stopped sending)
};

class Clipboard {
 public:
  Clipboard() = default;
  // The text, fetched from the system on each call: a caller keeps it.
  String Text() const;
  ClipboardText TextBytes() const;
  // Whether the clipboard offers text, without fetching it (it may be large).
  bool TextAvailable() const;
  void SetText(const String& text);
  void Close() {}
};

}  // namespace fw
