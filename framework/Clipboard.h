// The system clipboard's text.
#pragma once

#include "framework/Text.h"
#include "framework/TextBuffer.h"

namespace fw {

class Clipboard {
 public:
  Clipboard() = default;
  // The text, fetched from the system on each call: a caller keeps it.
  String Text() const;
  // The same, as the bytes the system holds, shared rather than copied.
  TextBuffer TextBytes() const;
  // Whether the clipboard offers text, without fetching it (it may be large).
  bool TextAvailable() const;
  void SetText(const String& text);
  void Close() {}
};

}  // namespace fw
