// Left-pads a text with spaces to a width, so that numbers in list cells line
// up and sort by value when the list sorts on the cell texts.
#pragma once

#include "framework/text/Text.h"

// A text longer than the width comes back unchanged.
fw::String pouralpha(const fw::String& text, int width);
