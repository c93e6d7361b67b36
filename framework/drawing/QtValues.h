// Layer internals: the layer's colours, and its default text size, as Qt takes
// them.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

#include "framework/drawing/Color.h"

namespace fw::detail {

// Text size, in pixels, of a control whose size is 0 (the layer's default).
constexpr int kDefaultTextPixels = 13;

inline QColor ToQColor(Color c) { return QColor(c.Red(), c.Green(), c.Blue()); }

// Sets one colour role of a widget's own palette while it is enabled; the
// disabled state keeps the toolkit's colour, so that a disabled control is
// drawn dimmed whatever colours the program gives it.
inline void SetPaletteColor(QWidget* w, QPalette::ColorRole role, Color c) {
  QPalette pal = w->palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive}) pal.setColor(group, role, ToQColor(c));
  w->setPalette(pal);
}

}  // namespace fw::detail
