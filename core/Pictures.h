// The program's pictures, files of the resource folder. Each accessor loads
// its file on first use and keeps the picture for the rest of the run; while
// the file is missing or unreadable it returns a null picture and tries again
// at the next call.
#pragma once

#include "framework/files/FolderItem.h"
#include "framework/drawing/Picture.h"

fw::Picture icone64();     // "icone64.png": the About window's icon
fw::Picture Loupegris();   // "Loupegris.png": grey magnifier
fw::Picture loupenoir2();  // "Loupenoir2.png": magnifier of the black scheme
fw::Picture pointgris();   // "pointgris.png": grey grip
fw::Picture pointnoir2();  // "pointnoir 2.tiff": grip of the black scheme
fw::Picture bleu1();       // "bleu1.png": first welcome panel
fw::Picture bleu2();       // "bleu2.png": second welcome panel

namespace pictures {
// The cache step of every accessor: returns the slot when it holds a picture,
// else loads `fileName` from `folder` into it (a null folder or file leaves
// the slot empty).
fw::Picture LoadCached(fw::Picture& slot, const fw::FolderItem& folder, const fw::String& fileName);
}  // namespace pictures
