/*
 * Wraps the text in a shared, immutable string held by owner_, with bytes_ set from it; streaming
 * writes View().
 */
#include "framework/TextBuffer.h"

#include <ostream>

namespace fw {

TextBuffer::TextBuffer(String text) {
  auto owned = std::make_shared<const String>(std::move(text));
  bytes_ = *owned;
  owner_ = std::move(owned);
}

std::ostream& operator<<(std::ostream& os, const TextBuffer& text) { return os << text.View(); }

}  // namespace fw
