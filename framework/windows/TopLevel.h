// Layer internals: the top-level widget of a window, whatever its kind: the
// close box goes through Window::Close, activation and minimising raise the
// window's events, hiding ends its modal loops, Return and Escape press its
// default and cancel buttons.
#pragma once

#include <QCloseEvent>
#include <QEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QWindowStateChangeEvent>

#include "framework/menus/MenuView.h"
#include "framework/windows/WindowImpl.h"

namespace fw::detail {

template <class Base>
class TopLevel : public Base, public TopLevelLink {
 public:
  TopLevel(Window& w, bool isDialog) : isDialog_(isDialog) { owner = &w; }

 protected:
  void closeEvent(QCloseEvent* e) override {
    // The window decides (CancelClose) and is destroyed through its own path.
    e->ignore();
    if (!owner) return;
    if (owner->Closed())
      this->hide();  // a window kept by its owner after a close and shown again
    else
      owner->Close();
  }

  void changeEvent(QEvent* e) override {
    Base::changeEvent(e);
    if (!owner) return;
    if (e->type() == QEvent::ActivationChange) {
      if (this->isActiveWindow()) {
        if (owner->Activate) owner->Activate();
      } else if (owner->Deactivate) {
        owner->Deactivate();
      }
    } else if (e->type() == QEvent::WindowStateChange) {
      const auto* se = static_cast<QWindowStateChangeEvent*>(e);
      const bool nowMinimized = this->windowState() & Qt::WindowMinimized;
      if (nowMinimized && !(se->oldState() & Qt::WindowMinimized)) {
        if (!owner->MinimizeButton) {
          // Iconified by the window manager although the window has no such
          // box (some managers offer it to every window): back at once, since
          // a window without a task-bar entry could never be brought back.
          QTimer::singleShot(0, this, [this] { this->showNormal(); });
          return;
        }
        if (owner->Minimize) owner->Minimize();
      }
    }
  }

  void hideEvent(QHideEvent* e) override {
    Base::hideEvent(e);
    if (owner && !e->spontaneous()) owner->impl().EndModalLoops();
  }

  bool focusNextPrevChild(bool next) override {
    if (owner && FocusNextControl(*owner, next)) return true;
    return Base::focusNextPrevChild(next);
  }

  void keyPressEvent(QKeyEvent* e) override {
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (owner && mods == Qt::NoModifier && HandleButtonKey(*owner, e->key(), isDialog_)) {
      e->accept();
      return;
    }
    if (mods == Qt::NoModifier && e->key() == Qt::Key_F10 && OpenMenusFromKeyboard(this)) {
      e->accept();
      return;
    }
    Base::keyPressEvent(e);
  }

 private:
  bool isDialog_;
};

}  // namespace fw::detail
