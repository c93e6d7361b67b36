// Windows: the four kinds on Qt top-level widgets, the client area in
// screen coordinates, the lock emulation of the top controls, modal shows and
// closing.
#include "framework/windows/Window.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QIcon>
#include <QMainWindow>
#include <QPixmap>
#include <QVBoxLayout>
#include <algorithm>

#include "framework/ScopedValue.h"
#include "framework/controls/AccessibleNames.h"
#include "framework/controls/ControlImpl.h"
#include "framework/menus/MenuView.h"
#include "framework/drawing/PictureImpl.h"
#include "framework/toolkit/QtText.h"
#include "framework/drawing/QtValues.h"
#include "framework/run/Run.h"
#include "framework/Seams.h"
#include "framework/windows/TopLevel.h"
#include "framework/windows/WindowImpl.h"

namespace fw {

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
  // Checked with Qt 6.4.2 (Debian 12); guarded by Activation.NoControlTakesTheFocusUnlessGivenIt
  // (tests/display/test_window_manager.cpp).
  impl_->content->setFocus(Qt::OtherFocusReason);
}

int Window::MouseX() const { return impl_->content->mapFromGlobal(QCursor::pos()).x(); }
int Window::MouseY() const { return impl_->content->mapFromGlobal(QCursor::pos()).y(); }

}  // namespace fw
