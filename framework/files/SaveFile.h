// The one way the program writes a file: atomically. The content goes to a
// temporary file beside the target, every write is checked, and only a
// complete write replaces the target; on any failure the old file is left
// whole and the kind of failure is returned.
#pragma once

#include <string_view>

#include "framework/files/FileError.h"
#include "framework/text/Text.h"

namespace fw {

struct SaveResult {
  bool ok = false;
  FileError failure = FileError::None;  // why, when !ok; the application words it
  explicit operator bool() const { return ok; }
};

SaveResult SaveFile(const String& path, std::string_view bytes);

}  // namespace fw
