/*
 * Moves the character search field's left edge with the grip canvas Canvas7. The handlers keep the
 * mouse's window X in Xd, set on entry and on mouse down. Each drag step copies the field's and
 * the grip's position into a grip::State, runs DragStep and writes the result back. The east-west
 * pointer marks the grip as active. Once a step reports that the mouse has left the grip, the
 * pointer is reset, and later drags do nothing until MouseEnter sets the arrow again.
 */
#include "mainwindow/Grip.h"

#include <algorithm>

#include "framework/controls/Controls.h"
#include "mainwindow/FPR.h"

namespace grip {

State DragStep(State s, int mouseX) {
  if (!s.active) return s;
  const int dx = mouseX - s.xd;
  // For example, with fieldLeft 54, width 25, gripLeft 44, xd 47 and mouseX 40, dx is -7, giving
  // 47, 32 and 37.
  s.fieldLeft = std::max(16, std::min(54, s.fieldLeft + dx));
  s.fieldWidth = std::min(63, std::max(25, s.fieldWidth - dx));
  s.gripLeft = std::max(6, std::min(44, s.gripLeft + dx));
  s.xd = mouseX;
  // The mouse at 40 lies within 37 to 43, so the grip stays active.
  if (mouseX > s.gripLeft + kGripWidth || mouseX < s.gripLeft) s.active = false;
  return s;
}

}  // namespace grip

void FPRWindow::Canvas7_MouseEnter() {
  Canvas7->SetCursor(fw::MouseCursor::ArrowEastWest);
  Xd = MouseX();
}

void FPRWindow::Canvas7_MouseExit() { Canvas7->SetCursor(fw::MouseCursor::StandardPointer); }

bool FPRWindow::Canvas7_MouseDown(int x, int) {
  // Xd is in window coordinates: the canvas-local x plus the grip's left, matching MouseX() used
  // by the drag.
  Xd = x + Canvas7->Left();
  return true;
}

void FPRWindow::Canvas7_MouseDrag(int, int) { GripDragTo(MouseX()); }

void FPRWindow::GripDragTo(int mouseX) {
  // The grip counts as active only while its pointer is the east-west arrow set on entry.
  grip::State s{textfield2->Left(), textfield2->Width(), Canvas7->Left(), Xd,
                Canvas7->Cursor() == fw::MouseCursor::ArrowEastWest};
  if (!s.active) return;
  s = grip::DragStep(s, mouseX);
  textfield2->SetLeft(s.fieldLeft);
  textfield2->SetWidth(s.fieldWidth);
  Canvas7->SetLeft(s.gripLeft);
  Xd = s.xd;
  if (!s.active) Canvas7->SetCursor(fw::MouseCursor::StandardPointer);
}
