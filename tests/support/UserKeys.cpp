/*
 * Turns the keys and clicks a test names into Qt test events on the program's widgets, and reads
 * back what a user would see. Press, Click, ClickCell and ChooseInOpenMenu process events after
 * sending theirs, so the effects have run before the next call looks at focus, menus or pixels.
 * The menu helpers work on QApplication::activePopupWidget, so they see only the menu open now,
 * and they compare item texts with the & marks and the tab-separated shortcut stripped.
 */
#include "UserKeys.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QImage>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>
#include <algorithm>

#include "framework/run/Application.h"
#include "framework/controls/Controls.h"

namespace userkeys {

bool ShowActive(fw::Window& w) {
  w.Show();
  QWidget* top = w.widget()->window();
  top->raise();
  top->activateWindow();
  // Returns the wait's result, so a window that raise and activateWindow leave inactive gives
  // false.
  return QTest::qWaitForWindowActive(top);
}

void Press(const std::string& keys) {
  const QKeySequence seq = QKeySequence::fromString(QString::fromStdString(keys), QKeySequence::PortableText);
  if (seq.isEmpty()) return;
  // Only the first combination of a sequence is pressed: "Ctrl+K, Ctrl+C" presses Ctrl+K alone,
  // and an unparseable name presses nothing.
  const QKeyCombination combo = seq[0];
  // An open popup menu takes keys before the focus widget, then the active window.
  QWidget* target = QApplication::activePopupWidget();
  if (!target) target = QApplication::focusWidget();
  if (!target) target = QApplication::activeWindow();
  if (!target) {
    // A key lost here would let a check that nothing happened pass.
    ADD_FAILURE() << "no window of the program takes the keys \"" << keys
                  << "\": the toolkit holds no active window";
    return;
  }
  QTest::keyClick(target, combo.key(), combo.keyboardModifiers());
  fw::ProcessEvents();
}

void Click(fw::Control& c) {
  QWidget* w = c.widget();
  QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
  fw::ProcessEvents();
}

void ClickCell(fw::ListBox& list, int row, int column) {
  auto* view = qobject_cast<QAbstractItemView*>(list.widget());
  if (!view) view = list.widget()->findChild<QAbstractItemView*>();
  if (!view) return;
  const QModelIndex cell = view->model()->index(row, column);
  // Scrolled and processed first, so visualRect gives a point inside the viewport.
  view->scrollTo(cell);
  fw::ProcessEvents();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(cell).center());
  fw::ProcessEvents();
}

std::vector<unsigned> Looks(const fw::Control& c) {
  // Drawn as part of its window, as the screen shows it: a widget drawn
  // alone leaves out its own graphics effect (a disabled field's dimming).
  const QWidget* w = c.widget();
  QWidget* top = w->window();
  // The control's rectangle in its window's coordinates, since grab takes an area of the top
  // widget.
  const QRect area(w->mapTo(top, QPoint(0, 0)), w->size());
  const QImage image = top->grab(area).toImage().convertToFormat(QImage::Format_ARGB32);
  std::vector<unsigned> pixels;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) pixels.push_back(image.pixel(x, y));
  return pixels;
}

fw::Control* Focused(const fw::Window& w) {
  const QWidget* focus = QApplication::focusWidget();
  if (!focus) return nullptr;
  fw::Control* best = nullptr;
  for (const auto& c : w.Controls()) {
    QWidget* cw = c->widget();
    // The innermost control holding the focus widget.
    if (cw == focus || cw->isAncestorOf(focus)) {
      // A later match replaces best only when it lies inside best, so nested controls give the
      // innermost one.
      if (!best || best->widget()->isAncestorOf(cw)) best = c.get();
    }
  }
  return best;
}

bool TabTo(const fw::Window& w, const char* name) {
  // One check per control plus one, so a name never reached ends in false instead of looping for
  // ever.
  for (std::size_t i = 0; i <= w.Controls().size(); ++i) {
    const fw::Control* f = Focused(w);
    if (f && f->Name() == name) return true;
    Press("Tab");
  }
  return false;
}

std::string OpenMenuTitle() {
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return {};
  QString title = menu->title();
  // Removes each & not followed by another: "Save && &Quit" gives "Save & Quit".
  return title.remove(QRegularExpression(QStringLiteral("&(?!&)")))
      .replace(QStringLiteral("&&"), QStringLiteral("&"))
      .toStdString();
}

std::string OpenMenuItems() {
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return {};
  QStringList texts;
  for (QAction* a : menu->actions())
    if (!a->isSeparator()) texts << a->text().section(u'\t', 0, 0).remove(u'&');
  return texts.join(u'|').toStdString();
}

bool ChooseInOpenMenu(const std::vector<std::string>& texts) {
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return false;
  for (QAction* a : menu->actions()) {
    // Disabled items are skipped, so a matching but disabled item gives false.
    if (a->isSeparator() || !a->isEnabled()) continue;
    const std::string text = a->text().section(u'\t', 0, 0).remove(u'&').toStdString();
    if (std::find(texts.begin(), texts.end(), text) == texts.end()) continue;
    menu->setActiveAction(a);
    QTest::keyClick(menu, Qt::Key_Return);
    fw::ProcessEvents();
    return true;
  }
  return false;
}

void CloseMenus() {
  // Closing one popup may leave another active, so the loop runs until none is left.
  while (QWidget* popup = QApplication::activePopupWidget()) {
    popup->close();
    fw::ProcessEvents();
  }
}

}  // namespace userkeys
