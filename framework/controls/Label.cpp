// Label: plain text (never markup), carriage returns as line breaks.
#include <QLabel>

#include "framework/controls/Controls.h"
#include "framework/controls/TextRoom.h"
#include "framework/windows/Window.h"
#include "framework/controls/AccessibleNames.h"
#include "framework/toolkit/QtText.h"
#include "framework/drawing/QtValues.h"
#include "framework/controls/ControlImpl.h"

namespace fw {

namespace {
QLabel* LabelOf(const Control& c) { return static_cast<QLabel*>(c.widget()); }
}  // namespace

Label::Label(Window& w, Control* parent, String name, Rect r) : Control(w, parent, std::move(name), r, new QLabel) {
  QLabel* l = LabelOf(*this);
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->setWordWrap(false);
  l->setFocusPolicy(Qt::NoFocus);
  // Its own roles: inside a button (a check box's caption label) it would take
  // the button's roles and draw in the button's text colour, not its own.
  l->setForegroundRole(QPalette::WindowText);
  l->setBackgroundRole(QPalette::Window);
  SetTextColor(textColor_);
}

void Label::SetText(const String& t) {
  text_ = t;
  QLabel* l = LabelOf(*this);
  l->setText(detail::DisplayText(t));
  // Assistive tools hear the text without the breaks that let it wrap.
  if (GivenAccessibleName().empty()) {
    const String heard = WithoutBreaks(t);
    const QString name = heard.size() == t.size() ? QString() : detail::DisplayText(heard);
    if (l->accessibleName() != name) l->setAccessibleName(name);
  }
  detail::NameControlsByCaptionLabels(ParentWindow());  // it may caption a box
}

void Label::SetTextColor(Color c) {
  textColor_ = c;
  detail::SetPaletteColor(widget(), QPalette::WindowText, c);
}

void Label::SetTextAlign(Align a) {
  align_ = a;
  LabelOf(*this)->setAlignment(detail::HorizontalAlignment(a) | Qt::AlignTop);
}

void Label::SetMultiLine(bool v) {
  multiLine_ = v;
  LabelOf(*this)->setWordWrap(v);
}

void Label::SetUnderline(bool v) {
  underline_ = v;
  QFont f = widget()->font();
  f.setUnderline(v);
  widget()->setFont(f);
}

void Label::SetBold(bool v) {
  bold_ = v;
  QFont f = widget()->font();
  f.setBold(v);
  widget()->setFont(f);
}

}  // namespace fw
