// ProgressBar: 64-bit maximum and value, scaled into Qt's int range; a
// maximum of 0 or less shows a busy bar.
#include <QProgressBar>
#include <algorithm>
#include <limits>

#include "framework/controls/Controls.h"

namespace fw {

namespace {
QProgressBar* BarOf(const Control& c) { return static_cast<QProgressBar*>(c.widget()); }
constexpr std::int64_t kScaledRange = 1'000'000;
}  // namespace

ProgressBar::ProgressBar(Window& w, Control* parent, String name, Rect r)
    : Control(w, parent, std::move(name), r, new QProgressBar) {
  BarOf(*this)->setTextVisible(false);
  Apply();
}

void ProgressBar::SetMaximum(std::int64_t m) {
  maximum_ = m;
  Apply();
}

void ProgressBar::SetValue(std::int64_t v) {
  value_ = v;
  Apply();
}

void ProgressBar::Apply() {
  QProgressBar* bar = BarOf(*this);
  if (maximum_ <= 0) {
    bar->setRange(0, 0);  // no known end
    return;
  }
  const std::int64_t value = std::clamp<std::int64_t>(value_, 0, maximum_);
  if (maximum_ <= std::numeric_limits<int>::max()) {
    bar->setRange(0, int(maximum_));
    bar->setValue(int(value));
  } else {
    bar->setRange(0, int(kScaledRange));
    bar->setValue(int(static_cast<long double>(value) * kScaledRange / static_cast<long double>(maximum_)));
  }
}

}  // namespace fw
