// Check boxes (Action for every change of value, by a click or by code) and
// radio buttons (grouped by parent; Action for a click that turns one on).
#include <QCheckBox>
#include <QRadioButton>
#include <QSignalBlocker>

#include "framework/Controls.h"
#include "framework/Window.h"
#include "framework/detail/ControlImpl.h"
#include "framework/detail/QtText.h"

namespace fw {

namespace {
QCheckBox* CheckOf(const Control& c) { return static_cast<QCheckBox*>(c.widget()); }
QRadioButton* RadioOf(const Control& c) { return static_cast<QRadioButton*>(c.widget()); }
}  // namespace

CheckBox::CheckBox(Window& w, Control* parent, String name, Rect r)
    : Control(w, parent, std::move(name), r, new QCheckBox) {
  QObject::connect(CheckOf(*this), &QCheckBox::toggled, geometry().events.get(), [this](bool checked) {
    if (checked == value_) return;
    value_ = checked;
    if (Action) Action();
  });
}

void CheckBox::SetValue(bool v) {
  if (v == value_) return;
  value_ = v;
  {
    const QSignalBlocker block(CheckOf(*this));
    CheckOf(*this)->setChecked(v);
  }
  if (Action) Action();
}

void CheckBox::SetCaption(const String& c) {
  caption_ = c;
  CheckOf(*this)->setText(detail::CaptionText(c));
}

RadioButton::RadioButton(Window& w, Control* parent, String name, Rect r)
    : Control(w, parent, std::move(name), r, new QRadioButton) {
  QRadioButton* b = RadioOf(*this);
  // The layer groups the buttons itself, so that SetValueAlone can keep two on.
  b->setAutoExclusive(false);
  QObject::connect(b, &QRadioButton::clicked, geometry().events.get(), [this] {
    if (value_) {
      Apply();  // a click on the button that is on leaves it on
      return;
    }
    SetValue(true);
    if (Action) Action();
  });
}

void RadioButton::Apply() {
  const QSignalBlocker block(RadioOf(*this));
  RadioOf(*this)->setChecked(value_);
}

void RadioButton::SetValue(bool v) {
  if (v) {
    for (const auto& c : ParentWindow().Controls()) {
      auto* other = dynamic_cast<RadioButton*>(c.get());
      if (other && other != this && other->Parent() == Parent() && other->value_) {
        other->value_ = false;
        other->Apply();
      }
    }
  }
  SetValueAlone(v);
}

void RadioButton::SetValueAlone(bool v) {
  value_ = v;
  Apply();
}

void RadioButton::SetCaption(const String& c) {
  caption_ = c;
  RadioOf(*this)->setText(detail::CaptionText(c));
}

}  // namespace fw
