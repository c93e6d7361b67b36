// A window's top-level widget: its size from the client area's, its frame
// kind, its place when shown again, its modal loops and the deferred
// destruction of a closed window.
#include <QEventLoop>
#include <QLayout>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>

#include "framework/ScopedValue.h"
#include "framework/controls/ControlImpl.h"
#include "framework/menus/MenuView.h"
#include "framework/Seams.h"
#include "framework/windows/WindowImpl.h"

namespace fw {

namespace detail {

namespace {

// Deletes a closed window when control is back in the event loop.
class Reaper : public QObject {
 public:
  explicit Reaper(Window* w) : w_(w) {}
  ~Reaper() override { delete w_; }

 private:
  Window* w_;
};

constexpr int kTestModalTimeoutMs = 5000;

}  // namespace

}  // namespace detail

int Window::Impl::ChromeTop() const {
  if (!top) return 0;
  QLayout* l = top->layout();
  QWidget* bar = l ? l->menuBar() : nullptr;
  if (!bar || bar->isWindow()) return 0;
  if (bar->isHidden() && bar->testAttribute(Qt::WA_WState_ExplicitShowHide)) return 0;
  // The same height as the layout gives it.
  int h = bar->heightForWidth(std::max(width, bar->minimumWidth()));
  if (h < 0) h = bar->sizeHint().height();
  h = std::max(h, bar->minimumSizeHint().height());
  return std::min(h, bar->maximumHeight());
}

void Window::Impl::FitTopLevel() {
  if (!top) return;
  Window& w = owner;
  width = std::clamp(width, std::min(w.minW_, w.maxW_), w.maxW_);
  height = std::clamp(height, std::min(w.minH_, w.maxH_), w.maxH_);
  const int chrome = ChromeTop();
  const ScopedValue guard(fitting, true);
  if (!w.resizeable_) {
    top->setFixedSize(width, height + chrome);
  } else {
    top->setMinimumSize(w.minW_, w.minH_ + chrome);
    top->setMaximumSize(w.maxW_, w.maxH_ + chrome);
    top->resize(width, height + chrome);
  }
  if (content && content->size() != QSize(width, height) && !top->isVisible()) content->resize(width, height);
}

void Window::Impl::ApplyFlags() {
  if (!top || top->isVisible()) return;  // new flags would hide it
  Window& w = owner;
  Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
  switch (w.kind_) {
    case WindowKind::Document:
      flags |= Qt::Window;
      break;
    case WindowKind::Floating:
      // A tool window of the program: the window manager keeps it above the
      // program's own windows (it is transient for the program's group), not
      // above other programs' windows.
      flags |= Qt::Tool;
      break;
    case WindowKind::MovableModal:
    case WindowKind::Sheet:
      flags |= Qt::Dialog;
      break;
  }
  if (w.CloseButton) flags |= Qt::WindowCloseButtonHint;
  if (w.MinimizeButton && w.kind_ == WindowKind::Document) flags |= Qt::WindowMinimizeButtonHint;
  if (w.MaximizeButton && w.kind_ == WindowKind::Document && w.resizeable_) flags |= Qt::WindowMaximizeButtonHint;
  if (top->windowFlags() != flags) top->setWindowFlags(flags);
}

void Window::Impl::InstallMenusIfNone() {
  if (menusInstalled || owner.menuBar_) return;
  // The floating and document windows without a bar offer the menus on a
  // right click; dialogs do not.
  if (owner.kind_ != WindowKind::Document && owner.kind_ != WindowKind::Floating) return;
  menusInstalled = true;
  detail::InstallContextMenu(top);
}

void Window::Impl::PrepareShow() {
  ApplyFlags();
  InstallMenusIfNone();
  FitTopLevel();
  KeepPlace();
}

void Window::Impl::KeepPlace() {
  // Qt asks the window manager for a position only once the program has set
  // one that differs from the last known; otherwise a window mapped again is
  // placed as a new one (openbox centres it), and a window moved by the user,
  // or placed by the program where it already was, jumps. Setting the
  // native window's geometry, even unchanged, makes the place a requested one.
  // Checked with Qt 6.4.2 (Debian 12); guarded by
  // PlacedWhileHidden.ShownAtThePlaceSetEvenWhenUnchanged and
  // HideShowTest.ComesBackWhereTheUserLeftIt (tests/display/test_window_manager.cpp).
  if (!top || top->isVisible() || !shownBefore) return;
  if (QWindow* native = top->windowHandle()) native->setGeometry(top->geometry());
}

void Window::Impl::ContentResized(int w, int h) {
  if (fitting || !top || !top->isVisible()) return;
  if (w == width && h == height) return;
  // The user (or the window system) resized the window.
  width = w;
  height = h;
  detail::LayOutChildren(owner, nullptr);
  if (owner.Resizing) owner.Resizing();
}

void Window::Impl::EndModalLoops() {
  for (QEventLoop* loop : loops) loop->quit();
}

void Window::Impl::RunModal() {
  ++modalDepth;
  owner.SetVisible(true);
  if (const auto& handler = detail::ModalHandler()) {
    handler(owner);
  } else if (top && top->isVisible() && !owner.closed_) {
    QEventLoop loop;
    loops.push_back(&loop);
    if (detail::TestMode()) {
      QTimer::singleShot(detail::kTestModalTimeoutMs, &loop, [&loop, this] {
        std::fprintf(stderr, "warning: modal window \"%s\" left open with no test handler\n", owner.title_.c_str());
        loop.quit();
      });
    }
    loop.exec(QEventLoop::DialogExec);
    loops.erase(std::find(loops.begin(), loops.end(), &loop));
  }
  --modalDepth;
  if (modalDepth == 0 && destroyPending) {
    destroyPending = false;
    DestroyWhenIdle();
  }
}

void Window::Impl::DestroyWhenIdle() {
  if (modalDepth > 0) {
    destroyPending = true;
    return;
  }
  (new detail::Reaper(&owner))->deleteLater();
}

}  // namespace fw
