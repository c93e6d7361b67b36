// What a drag brings: text, a file, or both. Only its first item is kept.
#pragma once

#include "framework/files/FolderItem.h"
#include "framework/text/Text.h"
#include "framework/text/TextBuffer.h"
#include "framework/transfer/TransferOutcome.h"

namespace fw {

struct DragItem {
  bool TextAvailable = false;
  TextBuffer Text;  // the dragged bytes, shared, not copied
  // How another program's dragged text came: Text is empty when not Taken.
  TransferOutcome TextOutcome = TransferOutcome::Taken;
  bool FolderItemAvailable = false;
  // Null while a drag moves (a file list is read only at the drop), and when
  // the list did not come: FileOutcome says why.
  FolderItem File;
  TransferOutcome FileOutcome = TransferOutcome::Taken;
};

}  // namespace fw
