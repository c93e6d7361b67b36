// The registry of implicit window instances: one live window per class.
#include <map>

#include "framework/Window.h"
#include "framework/detail/WindowImpl.h"

namespace fw::detail {

namespace {
// The map is a function-local static, so it is built on first use, whatever order other files'
// statics start up in.
std::map<std::type_index, Window*>& Registry() {
  static std::map<std::type_index, Window*> registry;
  return registry;
}
}  // namespace

// Gives null when no window is registered for the type.
Window* FindImplicit(std::type_index type) {
  auto it = Registry().find(type);
  return it == Registry().end() ? nullptr : it->second;
}

// A second registration for a type replaces the first window, which is then no longer found.
void RegisterImplicit(std::type_index type, Window* w) { Registry()[type] = w; }

void ForgetImplicit(Window* w) {
  auto& registry = Registry();
  // Erases every entry holding w, so a window held under several types is wholly forgotten.
  for (auto it = registry.begin(); it != registry.end();) {
    if (it->second == w)
      it = registry.erase(it);
    else
      ++it;
  }
}

bool IsImplicit(const Window* w) {
  for (const auto& entry : Registry())
    if (entry.second == w) return true;
  return false;
}

}  // namespace fw::detail
