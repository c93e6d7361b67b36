// Check boxes (Action for every change of value, by the user or by code) and
// radio buttons (grouped by parent; Action when the user turns one on, by a
// click, the keyboard or an assistive tool).
#include <QCheckBox>
#include <QRadioButton>
#include <QSignalBlocker>

#include "framework/controls/Controls.h"
#include "framework/windows/Window.h"
#include "framework/controls/AccessibleNames.h"
#include "framework/controls/ControlImpl.h"
#include "framework/toolkit/QtText.h"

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
  detail::NameControlsByCaptionLabels(ParentWindow());
}

RadioButton::RadioButton(Window& w, Control* parent, String name, Rect r)
    : Control(w, parent, std::move(name), r, new QRadioButton) {
  QRadioButton* b = RadioOf(*this);
  // Exclusive for Qt, so that the arrow keys move through the group and
  // assistive tools announce a radio button; the values are the layer's own
  // (Apply), so that SetValueAlone can keep two on.
  b->setAutoExclusive(true);
  // Every way the user changes the button (a click, the space bar, an arrow
  // key, an assistive tool's press or toggle) comes here; the layer's own
  // writes are silent.
  QObject::connect(b, &QRadioButton::toggled, geometry().events.get(), [this](bool checked) {
    if (checked && !value_) {
      SetValue(true);
      if (Action) Action();
      return;
    }
    Apply();  // nothing else changes the value: the button shows it again
  });
}

void RadioButton::Apply() {
  QRadioButton* b = RadioOf(*this);
  const QSignalBlocker block(b);
  // Not exclusive while the layer writes, which may leave two on or none.
  b->setAutoExclusive(false);
  b->setChecked(value_);
  b->setAutoExclusive(true);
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
  detail::NameControlsByCaptionLabels(ParentWindow());
}

}  // namespace fw
