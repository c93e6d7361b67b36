// Layer internals: pasting into a one-line text field without waiting for
// another program.
#pragma once

class QLineEdit;

namespace fw::detail {

// Pastes the clipboard's text into `edit` as the toolkit's paste does (the
// selection replaced, through the field's validation and length limit, its
// change signals raised), except that another program's text is read by the
// layer's reader while the event loop runs, and inserted where the cursor or
// the selection was when the paste was asked, as soon as what the field can
// take has come. A paste given up before that (the owner silent, stopped,
// too slow or gone, a text too large, Escape) inserts nothing and is told
// to the application (Event_PasteNotTaken); a new paste gives up the one
// still waiting. The program's own text is inserted at once; with nothing
// copied or selected anywhere, nothing happens.
void PasteInto(QLineEdit* edit);

// The middle button's paste into `edit`, on its release: another X11
// program's primary selection (the text last selected) pasted as PasteInto
// pastes, where it was clicked (the button's press placed the cursor there).
// Returns whether the paste was taken over from the toolkit: always, but
// where the toolkit pastes nothing (a read-only field, no primary selection).
// The program's own selection is inserted at once.
bool PastePrimary(QLineEdit* edit);

// Pastes asked and still waiting for their text.
int PastesWaiting();

}  // namespace fw::detail
