// Push buttons (default and cancel buttons answer Return and Escape through
// their window) and bevel buttons (a caption, a pressed look, a text colour).
#include <QPushButton>
#include <QSignalBlocker>

#include "framework/controls/Controls.h"
#include "framework/controls/ControlImpl.h"
#include "framework/toolkit/QtText.h"
#include "framework/drawing/QtValues.h"

namespace fw {

namespace {
QPushButton* ButtonOf(const Control& c) { return static_cast<QPushButton*>(c.widget()); }

// A bevel button shows the pressed look the program sets: a click leaves it.
class BevelWidget : public QPushButton {
 protected:
  void nextCheckState() override {}
};
}  // namespace

PushButton::PushButton(Window& w, Control* parent, String name, Rect r)
    : Control(w, parent, std::move(name), r, new QPushButton) {
  QPushButton* b = ButtonOf(*this);
  // The window handles Return and Escape; no button becomes a default of its own.
  b->setAutoDefault(false);
  QObject::connect(b, &QPushButton::clicked, geometry().events.get(), [this] {
    if (Action) Action();
  });
}

void PushButton::SetCaption(const String& c) {
  caption_ = c;
  ButtonOf(*this)->setText(detail::CaptionText(c));
}

void PushButton::SetDefault(bool v) {
  default_ = v;
  ButtonOf(*this)->setDefault(v);  // the look; the key is handled by the window
}

void PushButton::SetCancel(bool v) { cancel_ = v; }

void PushButton::Push() {
  if (widget()->isEnabled() && Action) Action();
}

BevelButton::BevelButton(Window& w, Control* parent, String name, Rect r)
    : Control(w, parent, std::move(name), r, new BevelWidget) {
  QPushButton* b = ButtonOf(*this);
  b->setAutoDefault(false);
  // Reached by Tab and pressed by Space, but a click leaves the focus where
  // it was: the next key goes where the user was typing.
  b->setFocusPolicy(Qt::TabFocus);
  // Checkable for the pressed look; a click leaves Value as the program set it.
  b->setCheckable(true);
  QObject::connect(b, &QPushButton::clicked, geometry().events.get(), [this] {
    if (Action) Action();
  });
  // An assistive tool's toggle is a choice of the button too: the look goes
  // back to Value, and Action runs as for a click.
  QObject::connect(b, &QPushButton::toggled, geometry().events.get(), [this] {
    {
      const QSignalBlocker block(ButtonOf(*this));
      ButtonOf(*this)->setChecked(value_);
    }
    if (Action) Action();
  });
  SetTextColor(textColor_);
}

void BevelButton::SetCaption(const String& c) {
  caption_ = c;
  ButtonOf(*this)->setText(detail::CaptionText(c));
}

void BevelButton::SetValue(bool v) {
  value_ = v;
  const QSignalBlocker block(ButtonOf(*this));
  ButtonOf(*this)->setChecked(v);
}

void BevelButton::SetTextColor(Color c) {
  textColor_ = c;
  detail::SetPaletteColor(widget(), QPalette::ButtonText, c);
}

void BevelButton::Push() {
  if (widget()->isEnabled() && Action) Action();
}

}  // namespace fw
