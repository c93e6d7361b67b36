// Closing either form of the main window ends the application, once the
// punctuation window has been put away.
#pragma once

namespace closing {

// The close request of a main form: marks the quit as asked for, puts the
// punctuation window away; True (refused) while it is still shown.
bool CloseRequested();
// The close of a main form: the application ends with code 0.
void Closed();

}  // namespace closing
