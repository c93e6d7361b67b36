// The searches by code of both windows: each row of their lists carries the
// code it shows as its tag, so a search finds a code without reading a padded
// display cell back as a number.
#pragma once

#include "framework/ListBox.h"

// The first row of `list` tagged with `code`; -1 when none, or when `code` is
// not a whole number in the range of character codes.
int FindCodeRow(const fw::ListBox& list, double code);
