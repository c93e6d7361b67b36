// Layer internals: the steps of an atomic save, apart from the choice of
// file, so that tests can put a failing device between the data and the file.
#pragma once

#include <string_view>

#include "framework/SaveFile.h"

class QIODevice;
class QSaveFile;

namespace fw::detail {

// Writes every byte to sink, piece by piece, checking each write. Returns an
// empty text on success, else the reason.
String WriteChecked(QIODevice& sink, std::string_view bytes);

// Opens target when it is not open yet, writes bytes through sink (the target
// itself, or a device that forwards to it) and commits the target only when
// every write succeeded; otherwise cancels it, so the old file stays whole.
// `shownPath` names the file in the error text.
SaveResult SaveThrough(QSaveFile& target, QIODevice& sink, std::string_view bytes,
                       const String& shownPath);

}  // namespace fw::detail
