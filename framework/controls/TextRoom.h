// What a control's text needs on screen, against the room the control gives
// it: the layouts place texts at fixed sizes, and a text wider or taller than
// its room is cut. Tests walk the windows with it.
#pragma once

#include <string_view>

#include "framework/controls/Control.h"
#include "framework/text/Text.h"

namespace fw {

struct TextRoom {
  // In pixels, measured with the font the control draws its text in: the
  // text's extent (a label of several lines wrapped at its width), and the
  // room the control leaves it (its size less a box's or a button's frame).
  int neededWidth = 0, neededHeight = 0;
  int roomWidth = 0, roomHeight = 0;
  bool Fits() const { return neededWidth <= roomWidth && neededHeight <= roomHeight; }
};

// The text of a label or the caption of a check box, radio button, push
// button or bevel button; a control without such a text (or with an empty
// one) needs nothing.
TextRoom TextRoomOf(const Control& c);

// The text with a break allowed after each character as a reader sees it (a
// zero-width space after each grapheme: a letter with its accents, an emoji
// sequence, a flag): a word wider than the room it is shown in, such as a
// list name with no space, then wraps instead of being cut. Assistive tools
// are given the text without the breaks (WithoutBreaks).
String BreakableAnywhere(std::string_view s);
// The text without the breaks BreakableAnywhere put in.
String WithoutBreaks(std::string_view s);

}  // namespace fw
