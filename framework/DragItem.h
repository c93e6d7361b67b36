// What a drag brings: text, a file, or both. Only its first item is kept.
#pragma once

#include "framework/FolderItem.h"
#include "framework/Text.h"
#include "framework/TextBuffer.h"

namespace fw {

// Why a dragged text (or file list) offered by another program did not come
// whole.
enum class DragTextLoss {
  None,
  SourceStopped,  // the program it came from stopped sending it
  TooLarge,       // more than the memory the program can get
  GivenUp,        // given up by the user (Escape) while it arrived
};

struct DragItem {
  bool TextAvailable = false;
  TextBuffer Text;                             // the dragged bytes, shared, not copied
  DragTextLoss TextLoss = DragTextLoss::None;  // Text is empty when not None
  bool FolderItemAvailable = false;
  // Null while a drag moves (a file list is read only at the drop), and when
  // the list did not come: FileLoss says why.
  FolderItem File;
  DragTextLoss FileLoss = DragTextLoss::None;
};

// Whether the text of a drop is still arriving from the program it was
// dragged from (the drop zone gets it once whole).
bool DroppedTextArriving();
// Gives up the text arriving: the drop zone gets nothing.
void GiveUpDroppedText();

}  // namespace fw
