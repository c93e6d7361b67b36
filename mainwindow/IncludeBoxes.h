// The include check boxes of both forms: the standard form's are the ones the
// statistics read, the nano form's follow them. One guard serves both, so
// that the program's own giving back of a refused click is never handled as
// a change.
#pragma once

#include "framework/controls/Controls.h"

namespace includeboxes {

// A change is refused while a count runs: while the form's own progress bar
// shows (progressShown), or while the program takes nothing in, unless what
// runs is a rerun of the statistics alone (a further rerun takes the change
// up when it ends). A refused box gets its old value back.

// A change of a standard form's box: unless refused, copied to the nano
// form's box and the statistics computed again.
void StandardBoxChanged(fw::CheckBox& box, fw::CheckBox& nanoBox, bool progressShown);
// A change of a nano form's box: unless refused, handed to the standard
// form's box, which handles it as its own.
void NanoBoxChanged(fw::CheckBox& box, fw::CheckBox& standardBox, bool progressShown);

}  // namespace includeboxes
