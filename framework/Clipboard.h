// The system clipboard's text.
#pragma once

#include "framework/Text.h"

namespace fw {

class Clipboard {
 public:
  Clipboard() = default;
  String Text() const;
  bool TextAvailable() const { return !Text().empty(); }
  void SetText(const String& text);
  void Close() {}
};

}  // namespace fw
