// Layer internals: the accessible interface of the layer's popups.
#pragma once

class QComboBox;

namespace fw::detail {

// Makes assistive tools read the popup's given accessible name as its name
// and its selected row as its value and its read-only text. Call before the popup is first shown.
void MarkLayerPopup(QComboBox* combo);

// Tells assistive tools, from the event loop, the row the popup shows when
// it differs from the last one told. Call after every change of rows or
// selection.
void TellShownRow(QComboBox* combo);

}  // namespace fw::detail
