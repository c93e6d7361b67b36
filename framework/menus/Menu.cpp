// Menu items and their shared Qt actions.
#include "framework/menus/Menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <unordered_set>

#include "framework/run/Application.h"
#include "framework/menus/MenuItemImpl.h"

namespace fw {

namespace {

// Every live item, so that their Qt objects can be released before the
// toolkit goes away. Never destroyed: items may outlive static destruction.
std::unordered_set<MenuItem*>& LiveItems() {
  static auto* items = new std::unordered_set<MenuItem*>;
  return *items;
}

int g_batchDepth = 0;
std::vector<MenuItem*>& PendingItems() {
  static auto* items = new std::vector<MenuItem*>;
  return *items;
}

// '&' marks a mnemonic in Qt texts; the program's texts mean it literally.
QString EscapeMnemonic(const String& text) { return QString::fromStdString(text).replace(u'&', QStringLiteral("&&")); }

bool IsMenuTitle(const MenuItem& item) { return dynamic_cast<const MenuBar*>(item.Parent()) != nullptr; }

// A menu title with its mnemonic (Alt+letter opens the menu): the first
// letter of the title that no title to its left has taken, without regard to
// case; none when every letter is taken.
QString TitleWithMnemonic(const MenuItem& title) {
  const MenuItem& bar = *title.Parent();
  QString taken;
  for (int i = 0; i < bar.Count(); ++i) {
    const MenuItem& sibling = bar.Item(i);
    const QString text = QString::fromStdString(sibling.Text());
    qsizetype at = -1;
    for (qsizetype k = 0; k < text.size(); ++k) {
      // A letter or digit of the plain alphabet: one key on every keyboard.
      const QChar ch = text.at(k).toLower();
      const bool plain = (ch >= u'a' && ch <= u'z') || (ch >= u'0' && ch <= u'9');
      if (plain && !taken.contains(ch)) {
        at = k;
        taken += ch;
        break;
      }
    }
    if (&sibling != &title) continue;
    QString marked = EscapeMnemonic(sibling.Text());
    if (at >= 0) marked.insert(at + text.left(at).count(u'&'), u'&');
    return marked;
  }
  return EscapeMnemonic(title.Text());
}

void SyncAction(MenuItem& item);

// A title's text changed: the mnemonics of the titles to its right may move.
void SyncTitlesAfter(const MenuItem& title) {
  const MenuItem& bar = *title.Parent();
  bool after = false;
  for (int i = 0; i < bar.Count(); ++i) {
    MenuItem& sibling = bar.Item(i);
    if (after) {
      MenuItem::Impl& impl = *sibling.impl();
      if (impl.action) impl.action->setText(TitleWithMnemonic(sibling));
      if (impl.menu) impl.menu->setTitle(TitleWithMnemonic(sibling));
    }
    if (&sibling == &title) after = true;
  }
}

void SyncAction(MenuItem& item) {
  MenuItem::Impl& impl = *item.impl();
  const bool title = IsMenuTitle(item);
  if (QAction* a = impl.action) {
    a->setSeparator(item.IsSeparator());
    // A separator with a text is drawn as a titled section: it keeps none.
    QString text = item.IsSeparator() ? QString() : title ? TitleWithMnemonic(item) : EscapeMnemonic(item.Text());
    // Shown only: QMenu draws what follows a tab as the shortcut column.
    const QString keys = detail::ShortcutDisplayText(impl.shortcut);
    if (!keys.isEmpty() && item.Count() == 0) text += u'\t' + keys;
    a->setText(text);
    a->setCheckable(item.Checked());
    a->setChecked(item.Checked());
    a->setEnabled(item.Enabled());
    a->setVisible(item.Visible());
  }
  if (QMenu* m = impl.menu) m->setTitle(title ? TitleWithMnemonic(item) : EscapeMnemonic(item.Text()));
  if (title) SyncTitlesAfter(item);
}

void ReleaseQtObjects(MenuItem::Impl& impl) {
  delete impl.action.data();
  // A widget cannot be deleted once the toolkit is gone; it dies with the process.
  if (QCoreApplication::instance()) delete impl.menu.data();
  impl.bars.clear();
}

}  // namespace

MenuItem::MenuItem() : impl_(std::make_unique<Impl>()) { LiveItems().insert(this); }

MenuItem::~MenuItem() {
  LiveItems().erase(this);
  if (impl_->pendingSync) std::erase(PendingItems(), this);
  ReleaseQtObjects(*impl_);
}

void MenuItem::Changed() {
  if (g_batchDepth > 0) {
    if (!impl_->pendingSync) {
      impl_->pendingSync = true;
      PendingItems().push_back(this);
    }
    return;
  }
  SyncAction(*this);
}

void MenuItem::SetText(const String& t) {
  if (text_ == t) return;
  text_ = t;
  Changed();
}

void MenuItem::SetKeyboardShortcut(const String& s) {
  shortcut_ = s;
  impl_->shortcut = detail::ParseShortcut(s);
  Changed();
}

void MenuItem::SetChecked(bool v) {
  if (checked_ == v) return;
  checked_ = v;
  Changed();
}

void MenuItem::SetEnabled(bool v) {
  if (enabled_ == v) return;
  enabled_ = v;
  Changed();
}

void MenuItem::SetVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  Changed();
}

void MenuItem::Append(std::unique_ptr<MenuItem> item) {
  if (!item) return;
  MenuItem& child = *item;
  child.parent_ = this;
  children_.push_back(std::move(item));
  if (impl_->menu) {
    impl_->menu->addAction(detail::ActionOf(child));
  } else if (impl_->action) {
    detail::MenuOf(*this);  // a shown item becomes a sub-menu
    SyncAction(*this);      // a sub-menu shows no shortcut
  }
  std::erase_if(impl_->bars, [](const QPointer<QMenuBar>& b) { return b.isNull(); });
  for (const auto& bar : impl_->bars) {
    detail::MenuOf(child);
    bar->addAction(detail::ActionOf(child));
  }
}

MenuItem* MenuItem::Child(const String& name) const {
  for (const auto& c : children_) {
    if (c->Name == name) return c.get();
  }
  return nullptr;
}

MenuItem* MenuItem::Lookup(const String& name) const {
  for (const auto& c : children_) {
    if (c->Name == name) return c.get();
    if (MenuItem* found = c->Lookup(name)) return found;
  }
  return nullptr;
}

}  // namespace fw

namespace fw::detail {

QAction* ActionOf(MenuItem& item) {
  MenuItem::Impl& impl = *item.impl();
  if (impl.action) return impl.action;
  auto* a = new QAction();
  a->setObjectName(QString::fromStdString(item.Name));
  a->setMenuRole(QAction::NoRole);  // Preferences and About stay where they are
  impl.action = a;
  QObject::connect(a, &QAction::triggered, a, [&item] {
    SyncAction(item);  // Qt has flipped the check mark of a checkable action
    if (Application* app = TheApplication()) app->ChooseMenuItem(item);
  });
  SyncAction(item);
  if (item.Count() > 0) MenuOf(item);
  return a;
}

QMenu* MenuOf(MenuItem& item) {
  MenuItem::Impl& impl = *item.impl();
  if (impl.menu) return impl.menu;
  auto* m = new QMenu();
  impl.menu = m;
  QObject::connect(m, &QMenu::aboutToShow, m, &RunEnablingPass);
  for (int i = 0; i < item.Count(); ++i) m->addAction(ActionOf(item.Item(i)));
  ActionOf(item)->setMenu(m);
  SyncAction(item);
  return m;
}

void AttachMenuBarView(MenuItem& bar, QMenuBar* view) {
  for (int i = 0; i < bar.Count(); ++i) {
    MenuItem& top = bar.Item(i);
    MenuOf(top);
    view->addAction(ActionOf(top));
  }
  auto& bars = bar.impl()->bars;
  std::erase_if(bars, [](const QPointer<QMenuBar>& b) { return b.isNull(); });
  bars.emplace_back(view);
}

MenuUpdateBatch::MenuUpdateBatch() { ++g_batchDepth; }

MenuUpdateBatch::~MenuUpdateBatch() {
  if (--g_batchDepth > 0) return;
  std::vector<MenuItem*> items;
  items.swap(PendingItems());
  for (MenuItem* item : items) {
    item->impl()->pendingSync = false;
    SyncAction(*item);
  }
}

void RunEnablingPass() {
  if (Application* app = TheApplication()) app->EnablingPass();
}

void ReleaseAllMenuViews() {
  for (MenuItem* item : LiveItems()) ReleaseQtObjects(*item->impl());
}

}  // namespace fw::detail
