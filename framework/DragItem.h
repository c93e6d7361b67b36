// What a drag brings: text, a file, or both. Only its first item is kept.
#pragma once

#include "framework/FolderItem.h"
#include "framework/Text.h"

namespace fw {

struct DragItem {
  bool TextAvailable = false;
  String Text;
  bool FolderItemAvailable = false;
  FolderItem File;
};

}  // namespace fw
