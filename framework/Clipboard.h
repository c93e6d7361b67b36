// The system clipboard's text.
#pragma once

#include "framework/Text.h"

namespace fw {

class Clipboard {
 public:
  Clipboard() = default;
  // The text, fetched from the system on each call: a caller keeps it.
  String Text() const;
  // Whether the clipboard offers text, without fetching it (it may be large).
  bool TextAvailable() const;
  void SetText(const String& text);
  void Close() {}
};

}  // namespace fw
