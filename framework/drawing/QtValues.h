// Layer internals: the layer's colours and alignments as Qt takes them.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

#include "framework/drawing/Color.h"
#include "framework/controls/Control.h"

namespace fw::detail {

inline QColor ToQColor(Color c) { return QColor(c.Red(), c.Green(), c.Blue()); }

// The horizontal part of a Qt alignment (Default is left).
inline Qt::Alignment HorizontalAlignment(Align a) {
  switch (a) {
    case Align::Center:
      return Qt::AlignHCenter;
    case Align::Right:
      return Qt::AlignRight;
    default:
      return Qt::AlignLeft;
  }
}

// Sets one colour role of a widget's own palette while it is enabled; the
// disabled state keeps the toolkit's colour, so that a disabled control is
// drawn dimmed whatever colours the program gives it.
inline void SetPaletteColor(QWidget* w, QPalette::ColorRole role, Color c) {
  QPalette pal = w->palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive}) pal.setColor(group, role, ToQColor(c));
  w->setPalette(pal);
}

}  // namespace fw::detail
