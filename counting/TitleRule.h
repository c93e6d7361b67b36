// The beginning of a counted text as it is appended to the window titles:
// leading blanks are skipped, each run of blanks after a character becomes
// one ordinary space, and the rule stops at the first character after which
// (with its space, if any) more than 8 units have been appended, so at most
// 10 units. A blank is a character below code 33, 160 or 12288.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "framework/text/Text.h"

bool IsTitleBlank(char32_t code);

// A title without the blanks at its ends (the title begins with a space and
// the text's words end with one): the name proposed for its archive.
fw::String TrimTitleBlanks(std::string_view title);

// The name proposed for saving the results under `title`: one file name, as
// the save dialog reads its name field, not a path. The title's outer blanks
// go, then "/" and control characters (which a file name cannot hold, or
// would hide) become "-", a straight double quote (which the dialog reads as
// quoting names) becomes an apostrophe, the leading dots, "~" and blanks go
// (a hidden file, a way out of the folder shown, a home folder), and the name
// is cut to fit a file name with `extension`. `untitled` when nothing is left.
// The title itself is not changed.
fw::String ProposedArchiveName(std::string_view title, const fw::String& untitled, std::string_view extension);

// The units to append, in order: each a character (rebuilt from its code, so
// an invalid byte sequence gives U+FFFD) or a space. yieldCheck is called
// while long runs of blanks are skipped.
std::vector<fw::String> TitleUnits(std::string_view text, const std::function<void()>& yieldCheck = {});
