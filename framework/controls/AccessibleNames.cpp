// Accessible names of the check boxes and radio buttons whose caption is a
// separate label laid beside them (the layout the main forms use: the box is
// drawn without text and a label, often larger or bolder, sits on its right).
#include "framework/controls/AccessibleNames.h"

#include <QWidget>

#include "framework/controls/Controls.h"
#include "framework/windows/Window.h"
#include "framework/toolkit/QtText.h"

namespace fw::detail {

namespace {

// How far past the box's right edge its caption label may start.
constexpr int kCaptionGap = 8;

// The caption of a check box or radio button; nullptr for other controls.
const String* CaptionOfToggle(const Control& c) {
  if (auto* b = dynamic_cast<const CheckBox*>(&c)) return &b->Caption();
  if (auto* r = dynamic_cast<const RadioButton*>(&c)) return &r->Caption();
  return nullptr;
}

}  // namespace

const Label* CaptionLabelOf(const Control& box) {
  const Rect b = box.Bounds();
  const Label* best = nullptr;
  int bestLeft = 0;
  for (const auto& owned : box.ParentWindow().Controls()) {
    const auto* label = dynamic_cast<const Label*>(owned.get());
    if (!label) continue;
    const Rect l = label->Bounds();
    const int middle = l.top + l.height / 2;
    if (middle < b.top || middle >= b.top + b.height) continue;
    if (l.left < b.left || l.left > b.left + b.width + kCaptionGap) continue;
    if (!best || l.left < bestLeft) {
      best = label;
      bestLeft = l.left;
    }
  }
  return best;
}

void NameControlsByCaptionLabels(Window& window) {
  for (const auto& owned : window.Controls()) {
    const String* caption = CaptionOfToggle(*owned);
    if (!caption || !owned->GivenAccessibleName().empty()) continue;
    QString name;  // empty: the caption names the control
    if (caption->empty()) {
      if (const Label* label = CaptionLabelOf(*owned)) name = DisplayText(label->Text());
    }
    QWidget* w = owned->widget();
    // Setting the name tells assistive tools it changed: only when it did.
    if (w && w->accessibleName() != name) w->setAccessibleName(name);
  }
}

}  // namespace fw::detail
