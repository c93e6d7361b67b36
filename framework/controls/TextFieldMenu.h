// Layer internals: the context menu of a one-line text field.
#pragma once

class QLineEdit;

namespace fw::detail {

// Gives the field the toolkit's own context menu (the same items, texts and
// states) except that its paste item asks the layer whether the clipboard
// offers text: the toolkit fetches the whole text to decide, and waits up to
// 15 s for another program that holds the clipboard and hangs.
// Checked with Qt 6.4.2 (Debian 12); guarded by TextFieldMenu.SameAsTheToolkits
// (tests/framework_widgets/test_text_field_menu.cpp), which compares it with
// the toolkit's own menu, and ClipboardOffer.HungOwnerHoldsNoTextFieldMenu
// (tests/display/test_clipboard_offer.cpp).
void UseTextFieldMenu(QLineEdit* edit);

}  // namespace fw::detail
