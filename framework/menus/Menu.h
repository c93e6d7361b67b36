// Menus: a tree of items with a name, a text, a keyboard shortcut ("Cmd+O",
// which means Ctrl+O here), a check mark, an enabled state and automatic
// enabling. A text "-" makes a separator. The application runs an enabling
// pass before a menu opens and before a shortcut is matched (see
// Application); a chosen item runs the handler registered under its name,
// compared without regard to case.
#pragma once

#include <memory>
#include <vector>

#include "framework/text/Text.h"

namespace fw {

class MenuItem {
 public:
  // Help: the item that opens the help document; the F1 key chooses it too.
  enum class Role { Normal, Preferences, About, Help };

  MenuItem();
  virtual ~MenuItem();
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  String Name;
  bool AutoEnable = true;
  Role ItemRole = Role::Normal;

  const String& Text() const { return text_; }
  void SetText(const String& t);
  // "Cmd+O", "Cmd+?", or "" for none.
  const String& KeyboardShortcut() const { return shortcut_; }
  void SetKeyboardShortcut(const String& s);
  bool IsSeparator() const { return text_ == "-"; }

  bool Checked() const { return checked_; }
  void SetChecked(bool v);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  bool Visible() const { return visible_; }
  void SetVisible(bool v);

  // Children (the items of a menu, or a sub-menu).
  void Append(std::unique_ptr<MenuItem> item);
  int Count() const { return int(children_.size()); }
  MenuItem& Item(int i) const { return *children_[std::size_t(i)]; }
  MenuItem* Parent() const { return parent_; }
  // A direct child by name (exact), or nullptr.
  MenuItem* Child(const String& name) const;
  // An item of the whole tree below this one by name (exact), or nullptr.
  MenuItem* Lookup(const String& name) const;

  // Calls f on this item and every item below it, depth first.
  template <class F>
  void ForEach(F&& f) {
    f(*this);
    for (auto& c : children_) c->ForEach(f);
  }

  // Layer internals: the shared action that every window's menu shows.
  struct Impl;
  Impl* impl() const { return impl_.get(); }

 private:
  void Changed();
  String text_;
  String shortcut_;
  bool checked_ = false;
  bool enabled_ = true;
  bool visible_ = true;
  MenuItem* parent_ = nullptr;
  std::vector<std::unique_ptr<MenuItem>> children_;
  std::unique_ptr<Impl> impl_;
};

// A menu bar: its children are the menus.
class MenuBar : public MenuItem {};

}  // namespace fw
