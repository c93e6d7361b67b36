// Layer internals: the accessible interface of the layer's popups.
#pragma once

class QComboBox;

namespace fw::detail {

// Makes assistive tools read the popup's given accessible name as its name
// and its selected row as its value. Call before the popup is first shown.
void MarkLayerPopup(QComboBox* combo);

}  // namespace fw::detail
