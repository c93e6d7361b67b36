// A window's layout as a table of controls, checked against the built window.
#pragma once

#include <span>

#include "framework/windows/Window.h"

namespace layout_table {

enum class Kind { Label, TextField, CheckBox, PushButton, BevelButton, Canvas, ListBox, ProgressBar, PopupMenu };

struct Row {
  const char* name;
  Kind kind;
  fw::Rect rect;       // window coordinates
  const char* parent;  // nullptr: the window itself
  const char* locks;   // sides kept: "LTRB"
  int tab;
  bool visible;
  double textSize;   // -1: not checked
  const char* text;  // text or caption; nullptr: not checked
};

// Checks every row against the window's control of that name, and that the
// window holds exactly these controls, created in the table's order.
void Check(const fw::Window& w, std::span<const Row> rows);

// Window coordinates of a control, for position checks.
fw::Rect BoundsOf(const fw::Window& w, const char* name);

}  // namespace layout_table
