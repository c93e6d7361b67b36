// Layer internals: the text of a message box.
#pragma once

#include "framework/text/Text.h"

class QMessageBox;

namespace fw::detail {

// Puts the text in the box: a word too wide for the box (a list name or a
// path with no space) is made breakable, so that it wraps instead of being
// cut at the box's edge; assistive tools are given the text as it is.
void SetBoxText(QMessageBox& box, const String& text);

}  // namespace fw::detail
