// The searches by code of both windows: each row of their lists carries the
// code it shows as its tag, so a search finds a code without reading a padded
// display cell back as a number.
#pragma once

#include "framework/listbox/ListBox.h"

// The most characters a field for one character or its code holds: the
// search fields of both windows and the cells of a row being added. Room for
// a code's digits, for the punctuation window's "not found" written into
// them, and for a few characters more that a search leaves alone.
inline constexpr int kCharacterFieldLength = 64;

// The first row of `list` tagged with `code`; -1 when none, or when `code` is
// not a whole number in the range of character codes.
int FindCodeRow(const fw::ListBox& list, double code);
