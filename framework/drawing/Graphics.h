// A drawing surface: a list cell, a canvas or a printed page.
#pragma once

#include "framework/drawing/Color.h"
#include "framework/text/Text.h"

class QPainter;

namespace fw {

class Graphics {
 public:
  // Wraps a painter whose origin is the surface's top-left corner.
  Graphics(QPainter& painter, int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  Color ForeColor() const { return fore_; }
  void SetForeColor(Color c) { fore_ = c; }
  String TextFont = "System";
  double TextSize = 12;
  bool Bold = false;

  void FillRect(int x, int y, int w, int h);
  void DrawRect(int x, int y, int w, int h);
  void DrawLine(int x1, int y1, int x2, int y2);
  // y is the text's baseline.
  void DrawString(const String& text, int x, int y);
  double StringWidth(const String& text);
  double TextAscent();

  QPainter& painter() { return painter_; }

 private:
  void ApplyFont();
  QPainter& painter_;
  int width_;
  int height_;
  Color fore_{0};
};

}  // namespace fw
