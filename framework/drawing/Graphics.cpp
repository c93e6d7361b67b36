// Drawing on a painter: rectangles, lines and text in the fore colour, with
// the font named by TextFont ("System": the layer's font) at TextSize pixels.
#include "framework/drawing/Graphics.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "framework/toolkit/QtText.h"
#include "framework/drawing/QtValues.h"

namespace fw {

using detail::ToQColor;

Graphics::Graphics(QPainter& painter, int width, int height) : painter_(painter), width_(width), height_(height) {}

void Graphics::ApplyFont() {
  QFont f = QApplication::font();
  if (!TextFont.empty() && TextFont != "System") f.setFamilies({detail::ToQ(TextFont)});
  const int px = TextSize > 0 ? int(std::lround(TextSize)) : detail::kDefaultTextPixels;
  f.setPixelSize(std::max(1, px));
  f.setBold(Bold);
  painter_.setFont(f);
}

void Graphics::FillRect(int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return;
  painter_.fillRect(QRect(x, y, w, h), ToQColor(fore_));
}

void Graphics::DrawRect(int x, int y, int w, int h) {
  if (w <= 0 || h <= 0) return;
  // The outline lies inside the w x h rectangle.
  painter_.save();
  painter_.setPen(QPen(ToQColor(fore_), 0));
  painter_.setBrush(Qt::NoBrush);
  painter_.drawRect(QRect(x, y, w - 1, h - 1));
  painter_.restore();
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2) {
  painter_.save();
  painter_.setPen(QPen(ToQColor(fore_), 0));
  painter_.drawLine(x1, y1, x2, y2);
  painter_.restore();
}

void Graphics::DrawString(const String& text, int x, int y) {
  ApplyFont();
  painter_.setPen(ToQColor(fore_));
  painter_.drawText(QPointF(x, y), detail::OneLineText(text));
}

double Graphics::StringWidth(const String& text) {
  ApplyFont();
  return QFontMetricsF(painter_.font(), painter_.device()).horizontalAdvance(detail::OneLineText(text));
}

double Graphics::TextAscent() {
  ApplyFont();
  return QFontMetricsF(painter_.font(), painter_.device()).ascent();
}

}  // namespace fw
