// Layer internals: the look every window shares, set once when the toolkit
// starts (by RunApplication and by the test helper).
#pragma once

namespace fw::detail {

// Text size, in pixels, of a control whose size is 0 (the layer's default).
constexpr int kDefaultTextPixels = 13;

// Settles the environment that Qt reads when the application object is
// created; call it before creating the QApplication. Qt's own event
// dispatcher is chosen over GLib's: GLib's main loop does not allow the
// counting fiber to switch stacks inside one of its dispatches (a modal loop
// opened on the fiber then aborts the process).
void PrepareToolkitEnvironment();

// Fusion style with its own palette (the desktop's theme changes nothing) and
// a fixed base font sized in pixels, so that metrics and colours are the same
// on every machine.
void SetUpToolkitLook();

}  // namespace fw::detail
