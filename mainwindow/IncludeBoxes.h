// The include check boxes of both forms: the standard form's are the ones the
// statistics read, the nano form's follow them. One guard serves both, so
// that the program's own giving back of a refused click is never handled as
// a change.
#pragma once

#include "framework/Controls.h"

namespace includeboxes {

// A change of a standard form's box: refused while busy (the box gets its old
// value back), otherwise copied to the nano form's box and the statistics
// computed again.
void StandardBoxChanged(fw::CheckBox& box, fw::CheckBox& nanoBox, bool busy);
// A change of a nano form's box: refused while busy, otherwise handed to the
// standard form's box, which handles it as its own.
void NanoBoxChanged(fw::CheckBox& box, fw::CheckBox& standardBox, bool busy);

}  // namespace includeboxes
