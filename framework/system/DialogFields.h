// Layer internals: the fields of the toolkit's own dialogs.
#pragma once

class QWidget;

namespace fw::detail {

// The toolkit's own dialogs (the file choosers, the print dialog) would take
// a text from another program the toolkit's way, by a drop on one of their
// fields or views or by a paste, read with the event loop stopped for as
// long as the other program takes and without bound. Their fields get the
// layer's paste and menu, and none of their widgets takes a drop; widgets the
// dialog makes later are seen to each time it is shown.
void KeepOtherProgramsTextOut(QWidget* dialog);

}  // namespace fw::detail
