// The drop zone shared by both forms of the main window: a dropped text goes
// to the counting thread of the standard form, a dropped archive is loaded,
// a click on the bare zone brings the shown form to the front.
#pragma once

#include "framework/controls/Controls.h"

namespace dropzone {

// Registers the accepted kinds of drop (text, files of type "archive") and
// refuses every drop while new input cannot be taken (a count running).
void Configure(fw::Canvas& zone);
// What a drop on either form's zone does.
void Receive(fw::DragItem& item);
// A drag over the zone: the zone takes the focus; the drop stays allowed.
bool DragOver(fw::Canvas& zone);
// A click on the bare zone: runs the script that activates the application.
bool MouseDown();

}  // namespace dropzone
