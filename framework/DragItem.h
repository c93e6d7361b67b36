// What a drag brings: text, a file, or both. Only its first item is kept.
#pragma once

#include "framework/FolderItem.h"
#include "framework/Text.h"
#include "framework/TextBuffer.h"

namespace fw {

struct DragItem {
  bool TextAvailable = false;
  TextBuffer Text;  // the dragged bytes, shared, not copied
  bool FolderItemAvailable = false;
  FolderItem File;
};

}  // namespace fw
