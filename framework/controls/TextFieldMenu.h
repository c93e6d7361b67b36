// Layer internals: the context menu of a one-line text field.
#pragma once

class QLineEdit;
class QMenu;

namespace fw::detail {

// A new context menu for the field, the toolkit's own (the same items, texts
// and states) except that its paste item asks the layer whether the
// clipboard offers text, and pastes through PasteInto: the toolkit fetches
// the whole text to decide, and waits up to 15 s for another program that
// holds the clipboard and hangs. The menu is a child of the field; every
// field shows it (framework/controls/TextWidgetSeal.cpp).
// Checked with Qt 6.4.2 (Debian 12); guarded by TextFieldMenu.SameAsTheToolkits
// (tests/framework_widgets/test_text_field_menu.cpp), which compares it with
// the toolkit's own menu, and ClipboardOffer.HungOwnerHoldsNoTextFieldMenu
// (tests/display/test_clipboard_offer.cpp).
QMenu* NewTextFieldMenu(QLineEdit* edit);

}  // namespace fw::detail
