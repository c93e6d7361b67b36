// Group boxes and separator lines.
#include <QFrame>
#include <QGroupBox>

#include "framework/controls/Controls.h"
#include "framework/toolkit/QtText.h"

namespace fw {

GroupBox::GroupBox(Window& w, Control* parent, String name, Rect r)
    : Control(w, parent, std::move(name), r, new QGroupBox) {}

void GroupBox::SetCaption(const String& c) {
  caption_ = c;
  // The caption keeps the program's text as given; only the group box's shown title passes through
  // detail::CaptionText.
  static_cast<QGroupBox*>(widget())->setTitle(detail::CaptionText(c));
}

namespace {
QFrame* MakeLine(const Rect& r) {
  auto* line = new QFrame;
  // The longer side picks the orientation: a 2 by 40 rectangle draws a vertical line, while a 40
  // by 2 or a square one draws a horizontal line.
  line->setFrameShape(r.height > r.width ? QFrame::VLine : QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}
}  // namespace

Separator::Separator(Window& w, Control* parent, String name, Rect r)
    : Control(w, parent, std::move(name), r, MakeLine(r)) {}

}  // namespace fw
