// Layer internals: the text of a drag or of the clipboard, as UTF-8 bytes.
#pragma once

#include <QMimeData>

#include "framework/text/Text.h"
#include "framework/text/TextBuffer.h"

namespace fw::detail {

// Whether mime offers text (its formats only: the text is not fetched).
bool OffersText(const QMimeData& mime);
// Whether mime offers text in a text form of its own, not only as the
// addresses of a file list (which OffersText counts too).
bool OffersTextForm(const QMimeData& mime);

// The text that mime offers, taken once as the UTF-8 bytes it holds, shared
// and not copied (no detour through UTF-16); through Qt's own conversion only
// when no form of it comes as bytes. Empty when it offers no text.
TextBuffer TextOfMime(const QMimeData& mime);

// Counts one fetch of a text, by whichever transfer.
void NoteTextFetch();

// Text fetches since the start (a test reads it to see that a path does not
// fetch the text).
long TextFetches();

}  // namespace fw::detail
