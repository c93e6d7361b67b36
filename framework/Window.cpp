// Windows: the four kinds on Qt top-level widgets, the client area in
// screen coordinates, the lock emulation of the top controls, modal shows,
// closing and the deferred destruction of closed windows.
#include "framework/Window.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QIcon>
#include <QLayout>
#include <QMouseEvent>
#include <QMainWindow>
#include <QPixmap>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cstdio>

#include "framework/Controls.h"
#include "framework/ScopedValue.h"
#include "framework/detail/AccessibleNames.h"
#include "framework/detail/ControlImpl.h"
#include "framework/detail/Drops.h"
#include "framework/detail/MenuView.h"
#include "framework/detail/PictureImpl.h"
#include "framework/detail/QtText.h"
#include "framework/detail/QtValues.h"
#include "framework/detail/Run.h"
#include "framework/detail/Seams.h"
#include "framework/detail/TopLevel.h"
#include "framework/detail/WindowImpl.h"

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

ContentArea::ContentArea(Window& w) : owner(&w) {}

void ContentArea::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (owner) owner->impl().ContentResized(e->size().width(), e->size().height());
}

void ContentArea::mousePressEvent(QMouseEvent* e) {
  // A press on the bare client area (not one let through by a control).
  if (owner && owner->MouseDown && e->button() == Qt::LeftButton) {
    const QPoint p = e->position().toPoint();
    if (!OnChildControl(this, p) && owner->MouseDown(p.x(), p.y())) {
      e->accept();
      return;
    }
  }
  e->ignore();
}

void ContentArea::dragEnterEvent(QDragEnterEvent* e) { dragMoveEvent(e); }

void ContentArea::dragMoveEvent(QDragMoveEvent* e) {
  // A drag over a control that is not a drop zone goes to the window's zone.
  Canvas* zone = owner ? DropCanvasOf(*owner) : nullptr;
  if (!zone) {
    e->ignore();
    return;
  }
  DragMoveTo(*zone, this, e);
}

void ContentArea::dropEvent(QDropEvent* e) {
  Canvas* zone = owner ? DropCanvasOf(*owner) : nullptr;
  if (!zone) {
    e->ignore();
    return;
  }
  DropOn(*zone, this, e);
}

Canvas* DropCanvasOf(const Window& w) {
  for (const auto& c : w.Controls()) {
    auto* canvas = dynamic_cast<Canvas*>(c.get());
    if (canvas && (canvas->AcceptsText() || !canvas->AcceptedFileTypes().empty())) return canvas;
  }
  return nullptr;
}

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

// ---- Window::Impl ----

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

// ---- Window ----

namespace {
int g_windowsMade = 0;
}  // namespace

namespace detail {
int WindowsMade() { return g_windowsMade; }
}  // namespace detail

Window::Window(WindowKind kind) : kind_(kind), impl_(std::make_unique<Impl>(*this)) {
  ++g_windowsMade;
  Impl& d = *impl_;
  d.content = new detail::ContentArea(*this);
  if (kind == WindowKind::Document) {
    auto* main = new detail::TopLevel<QMainWindow>(*this, false);
    main->setCentralWidget(d.content);
    d.top = main;
  } else {
    QWidget* top = nullptr;
    if (kind == WindowKind::Floating)
      top = new detail::TopLevel<QWidget>(*this, false);
    else
      top = new detail::TopLevel<QDialog>(*this, true);
    auto* layout = new QVBoxLayout(top);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(d.content);
    d.top = top;
  }
  d.top->setAttribute(Qt::WA_DeleteOnClose, false);
  if (kind == WindowKind::MovableModal) d.top->setWindowModality(Qt::ApplicationModal);
  d.ApplyFlags();
  d.FitTopLevel();
  ClearFocus();  // no control has the focus until the program gives it one
}

Window::~Window() {
  detail::ForgetImplicit(this);
  Impl& d = *impl_;
  d.EndModalLoops();
  if (d.top) {
    if (auto* link = dynamic_cast<detail::TopLevelLink*>(d.top.data())) link->owner = nullptr;
    // Sheets shown within this window are children of its widget: they
    // belong to their own windows and must outlive it.
    const QObjectList children = d.top->children();
    for (QObject* child : children) {
      auto* w = qobject_cast<QWidget*>(child);
      if (w && w->isWindow() && dynamic_cast<detail::TopLevelLink*>(w)) {
        w->hide();
        w->setParent(nullptr, w->windowFlags());
      }
    }
  }
  if (d.content) d.content->owner = nullptr;
  // No event of a control may reach the program while the window goes.
  for (auto& c : controls_) c->geometry().events.reset();
  while (!controls_.empty()) controls_.pop_back();  // children before parents
  delete d.top.data();
}

QWidget* Window::widget() const { return impl_->top; }

void Window::AdoptControl(std::unique_ptr<Control> c) {
  controls_.push_back(std::move(c));
  detail::NameControlsByCaptionLabels(*this);  // a new box, or a new caption label
}

Control* Window::ControlByName(const String& name) const {
  for (const auto& c : controls_)
    if (c->Name() == name) return c.get();
  return nullptr;
}

Control* Window::ControlAt(int x, int y) const {
  QWidget* area = impl_->content;
  for (QWidget* w = area ? area->childAt(QPoint(x, y)) : nullptr; w && w != area; w = w->parentWidget()) {
    for (const auto& c : controls_)
      if (c->widget() == w) return c.get();
  }
  return nullptr;
}

void Window::RaiseOpen() {
  if (impl_->opened) return;
  impl_->opened = true;
  impl_->InstallMenusIfNone();
  if (Open) Open();
}

void Window::SetTitle(const String& t) {
  title_ = t;
  impl_->top->setWindowTitle(detail::OneLineText(t));
}

void Window::SetIcon(const Picture& p) {
  icon_ = p;
  impl_->top->setWindowIcon(p.IsNull() ? QIcon() : QIcon(QPixmap::fromImage(p.impl()->image)));
}

int Window::Left() const { return impl_->top->geometry().x(); }
int Window::Top() const { return impl_->top->geometry().y() + impl_->ChromeTop(); }
int Window::Width() const { return impl_->width; }
int Window::Height() const { return impl_->height; }

void Window::SetLeft(int v) {
  QRect g = impl_->top->geometry();
  g.moveLeft(v);
  impl_->top->setGeometry(g);
}

void Window::SetTop(int v) {
  QRect g = impl_->top->geometry();
  g.moveTop(v - impl_->ChromeTop());
  impl_->top->setGeometry(g);
}

namespace {
void Resize(Window::Impl& d, int w, int h) {
  const int oldW = d.width, oldH = d.height;
  d.width = w;
  d.height = h;
  d.FitTopLevel();
  if (d.width != oldW || d.height != oldH) detail::LayOutChildren(d.owner, nullptr);
}
}  // namespace

void Window::SetWidth(int v) { Resize(*impl_, v, impl_->height); }
void Window::SetHeight(int v) { Resize(*impl_, impl_->width, v); }

void Window::SetMinSize(int w, int h) {
  minW_ = std::max(0, w);
  minH_ = std::max(0, h);
  Resize(*impl_, impl_->width, impl_->height);
}

void Window::SetMaxSize(int w, int h) {
  maxW_ = std::max(1, w);
  maxH_ = std::max(1, h);
  Resize(*impl_, impl_->width, impl_->height);
}

void Window::SetResizeable(bool v) {
  resizeable_ = v;
  impl_->ApplyFlags();
  Resize(*impl_, impl_->width, impl_->height);
}

void Window::SetBackColor(Color c) {
  backColor_ = c;
  SetHasBackColor(hasBackColor_);
}

void Window::Apply(const Settings& s) {
  if (s.title) SetTitle(*s.title);
  SetMinSize(s.minWidth, s.minHeight);
  SetMaxSize(s.maxWidth, s.maxHeight);
  SetWidth(s.width);
  SetHeight(s.height);
  SetResizeable(s.resizeable);
  CloseButton = s.closeButton;
  MinimizeButton = s.minimizeButton;
  MaximizeButton = s.maximizeButton;
  if (s.backColor) SetBackColor(*s.backColor);
  SetHasBackColor(s.backColor.has_value());
}

void Window::SetHasBackColor(bool v) {
  hasBackColor_ = v;
  QWidget* content = impl_->content;
  QPalette pal = content->palette();
  if (v) {
    pal.setColor(QPalette::Window, detail::ToQColor(backColor_));
  } else {
    pal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
  }
  content->setPalette(pal);
  content->setAutoFillBackground(v);
}

bool Window::Visible() const { return impl_->top && impl_->top->isVisible(); }

void Window::SetVisible(bool v) {
  if (v) {
    impl_->PrepareShow();
    impl_->top->show();
    impl_->shownBefore = true;
    if (kind_ == WindowKind::Floating) {
      detail::MakeTransientForGroup(impl_->top);
      impl_->top->raise();
    }
  } else {
    impl_->top->hide();
  }
}

void Window::SetMenuBar(MenuBar* bar) {
  menuBar_ = bar;
  if (kind_ != WindowKind::Document) return;  // the others keep the right-click menus
  detail::InstallMenuBar(impl_->top, bar);
  impl_->menusInstalled = bar != nullptr || impl_->menusInstalled;
  impl_->FitTopLevel();
}

namespace {
void SetModality(QWidget* top, Qt::WindowModality m) {
  if (top->windowModality() == m) return;
  if (top->isVisible()) top->hide();  // Qt takes a new modality at the next show
  top->setWindowModality(m);
}
}  // namespace

void Window::ShowModalWithin(Window& parent) {
  QWidget* top = impl_->top;
  QWidget* parentTop = parent.widget();
  if (parentTop && parentTop != top && top->parentWidget() != parentTop) {
    top->hide();
    top->setParent(parentTop, top->windowFlags());
  }
  SetModality(top, Qt::WindowModal);
  // Like a sheet: centred under the parent's title bar.
  const int x = parent.Left() + (parent.Width() - impl_->width) / 2;
  SetLeft(x);
  SetTop(parent.Top());
  impl_->RunModal();
}

void Window::ShowModal() {
  SetModality(impl_->top, Qt::ApplicationModal);
  impl_->RunModal();
}

bool Window::Close() {
  if (closed_) return true;
  Impl& d = *impl_;
  if (d.closing) return false;
  const ScopedValue closing(d.closing, true);
  // A handler stopped short by the quit (it asked for a window that would
  // have to be built) neither refuses the close nor holds the quit up.
  bool refused = false;
  try {
    refused = CancelClose && CancelClose(detail::QuitBegun());
  } catch (const QuitInProgress&) {
  }
  if (refused) return false;
  try {
    if (CloseEvent) CloseEvent();
  } catch (const QuitInProgress&) {
  }
  closed_ = true;
  d.top->hide();
  d.EndModalLoops();
  // Code still running while the program quits reaches this window, closed,
  // rather than a new one.
  if (detail::KeepWhileQuitting(this)) return true;
  // The accessor makes a fresh window from now on; the layer owns (and so
  // destroys) only the windows that the accessors made.
  const bool owned = detail::IsImplicit(this);
  detail::ForgetImplicit(this);
  if (owned) d.DestroyWhenIdle();
  return true;
}

void Window::BringToFront() {
  SetVisible(true);
  if (QWidget* top = impl_->top) {
    if (top->isMinimized()) top->showNormal();
    top->raise();
    top->activateWindow();
  }
  // Left under the window just raised, the question would hold the program
  // up out of sight.
  QWidget* waiting = QApplication::activeModalWidget();
  if (waiting && waiting != impl_->top && waiting->isVisible()) {
    waiting->raise();
    waiting->activateWindow();
  }
}

void Window::ClearFocus() {
  // The client area itself holds the focus: Qt gives an activated window's
  // focus back to the widget that had it last, and with none to the first
  // control, which the window did not ask for.
  impl_->content->setFocus(Qt::OtherFocusReason);
}

int Window::MouseX() const { return impl_->content->mapFromGlobal(QCursor::pos()).x(); }
int Window::MouseY() const { return impl_->content->mapFromGlobal(QCursor::pos()).y(); }

}  // namespace fw
