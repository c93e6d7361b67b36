// The beginning of a counted text as it is appended to the window titles:
// leading blanks are skipped, each run of blanks after a character becomes
// one ordinary space, and the rule stops at the first character after which
// (with its space, if any) more than 8 units have been appended, so at most
// 10 units. A blank is a character below code 33, 160 or 12288.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "framework/Text.h"

bool IsTitleBlank(char32_t code);

// A title without the blanks at its ends (the title begins with a space and
// the text's words end with one): the name proposed for its archive.
fw::String TrimTitleBlanks(std::string_view title);

// The units to append, in order: each a character (rebuilt from its code, so
// an invalid byte sequence gives U+FFFD) or a space. yieldCheck is called
// while long runs of blanks are skipped.
std::vector<fw::String> TitleUnits(std::string_view text,
                                   const std::function<void()>& yieldCheck = {});
