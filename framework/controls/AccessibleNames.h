// Layer internals: the names assistive tools announce for the controls.
#pragma once

namespace fw {
class Control;
class Label;
class Window;
}  // namespace fw

namespace fw::detail {

// The caption label of a check box or radio button that has no caption of
// its own: among the labels of its window, those whose left edge lies from
// the box's left edge to a few pixels past its right edge and whose vertical
// middle lies within the box's height; the one whose left edge is nearest the
// box's left edge (the first made on a tie). Window coordinates, as placed,
// whatever control each lies in. nullptr when none.
const Label* CaptionLabelOf(const Control& box);

// Gives every captionless check box and radio button of the window its
// caption label's text as accessible name (a control with a caption is
// named by it, one given a name by the program keeps that name). Run whenever a control is added, a label's text or a
// caption changes, or a control is placed by code.
void NameControlsByCaptionLabels(Window& window);

}  // namespace fw::detail
