// The grip left of the character search field: dragged sideways it moves the
// field's left edge, its right edge staying put, within fixed bounds.
#pragma once

namespace grip {

struct State {
  int fieldLeft = 54;
  int fieldWidth = 25;
  int gripLeft = 44;
  int xd = 0;           // the mouse X the next step measures from
  bool active = false;  // the grip's pointer is the east-west arrow
};

constexpr int kGripWidth = 6;

// One drag step to the window X mouseX: nothing while the grip is not
// active; the three values moved by the same amount within their bounds; the
// grip stops acting once the mouse has left it sideways.
State DragStep(State s, int mouseX);

}  // namespace grip
