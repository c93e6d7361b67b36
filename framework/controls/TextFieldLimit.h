// Layer internals: the most characters a one-line text field holds, so that
// no text, however long, reaches the toolkit's field whole.
#pragma once

#include <QString>
#include <cstdint>

class QLineEdit;

namespace fw::detail {

// Makes `edit` hold at most `characters` characters (code points, at most
// kDefaultMaxLength): its text is cut to them now, and an edit that would go
// past them is refused, as typing into a full field is.
void LimitLength(QLineEdit* edit, int characters);
// The most characters `edit` holds.
int LengthLimit(const QLineEdit* edit);

// The first `characters` characters of `text`: a pair of UTF-16 units that
// makes one character is never parted.
QString FirstCharacters(const QString& text, int characters);

// `text`, cut to what `edit` can take in place of its present text from
// `from` to `to` (UTF-16 indexes), as a paste into a field with a maximum
// length is.
QString FitIn(const QLineEdit* edit, const QString& text, int from, int to);

// The most bytes of UTF-8 text a paste into `edit` can use: past them the
// text is cut anyway, so another program's need not be read.
std::uint64_t PasteBytes(const QLineEdit* edit);

}  // namespace fw::detail
