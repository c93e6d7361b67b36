// The keys a window answers itself: Tab and Shift+Tab move the focus in
// reading order, Return and Escape press the default and cancel buttons.
#include <QApplication>
#include <algorithm>
#include <vector>

#include "framework/controls/Controls.h"
#include "framework/windows/WindowImpl.h"

namespace fw {

namespace detail {

namespace {

// The controls in reading order, as a person scans the window: line by line
// from the top, each line from the left. A control joins the line of the
// control above it in this order when its vertical middle lies within that
// control's height, so controls a few pixels apart on one row stay together.
std::vector<Control*> InReadingOrder(std::vector<Control*> controls) {
  std::stable_sort(controls.begin(), controls.end(),
                   [](const Control* a, const Control* b) { return a->Top() < b->Top(); });
  std::vector<Control*> out;
  out.reserve(controls.size());
  std::size_t start = 0;
  while (start < controls.size()) {
    const Control* first = controls[start];
    std::size_t end = start + 1;
    while (end < controls.size()) {
      const Control* c = controls[end];
      const int middle = c->Top() + c->Height() / 2;
      if (middle >= first->Top() + first->Height()) break;
      ++end;
    }
    std::stable_sort(controls.begin() + std::ptrdiff_t(start), controls.begin() + std::ptrdiff_t(end),
                     [](const Control* a, const Control* b) { return a->Left() < b->Left(); });
    out.insert(out.end(), controls.begin() + std::ptrdiff_t(start), controls.begin() + std::ptrdiff_t(end));
    start = end;
  }
  return out;
}

}  // namespace

bool FocusNextControl(Window& w, bool forward) {
  std::vector<Control*> candidates;
  for (const auto& c : w.Controls())
    if (c->AcceptFocus() && c->widget()->isVisible() && c->widget()->isEnabled()) candidates.push_back(c.get());
  const std::vector<Control*> order = InReadingOrder(std::move(candidates));
  if (order.empty()) return false;
  const QWidget* focus = QApplication::focusWidget();
  int at = -1;
  for (int i = 0; i < int(order.size()); ++i) {
    QWidget* cw = order[std::size_t(i)]->widget();
    if (focus && (focus == cw || cw->isAncestorOf(focus))) at = i;
  }
  const int n = int(order.size());
  const int next = at < 0 ? (forward ? 0 : n - 1) : (at + (forward ? 1 : n - 1)) % n;
  order[std::size_t(next)]->widget()->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

bool HandleButtonKey(Window& w, int key, bool isDialog) {
  const bool isReturn = key == Qt::Key_Return || key == Qt::Key_Enter;
  const bool isEscape = key == Qt::Key_Escape;
  if (!isReturn && !isEscape) return false;
  for (const auto& c : w.Controls()) {
    auto* b = dynamic_cast<PushButton*>(c.get());
    if (!b || !(isReturn ? b->Default() : b->Cancel())) continue;
    if (!b->widget()->isVisible() || !b->widget()->isEnabled()) continue;
    b->Push();
    return true;
  }
  // A dialog answers these keys only through its buttons.
  return isDialog;
}

}  // namespace detail

}  // namespace fw
