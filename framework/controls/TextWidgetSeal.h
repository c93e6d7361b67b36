// Layer internals: every widget that takes text takes another program's text
// the layer's way only.
#pragma once

class QApplication;

namespace fw::detail {

// From now on every widget of `app` that takes text, in any window and
// whenever it is made (the toolkit's dialogs make some only when a button is
// pressed), pastes through the layer's reader, which never stops the event
// loop: the paste keys (Ctrl+V, Shift+Insert), the context menu's Coller and
// the middle button's paste of the text last selected. Such a widget takes
// no drop. Call once, when the toolkit is made.
void SealTextWidgets(QApplication& app);

}  // namespace fw::detail
