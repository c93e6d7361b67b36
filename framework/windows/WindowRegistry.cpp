// The registry of implicit window instances: one live window per class.
#include <algorithm>
#include <map>
#include <vector>

#include "framework/windows/Window.h"
#include "framework/run/Run.h"
#include "framework/windows/WindowImpl.h"

namespace fw::detail {

namespace {
// A function-local static map keyed by type index, so at most one window is registered per class;
// it is built on first use, so it exists before any static object that may need it.
std::map<std::type_index, Window*>& Registry() {
  static std::map<std::type_index, Window*> registry;
  return registry;
}

// Implicit windows closed while the program quits: still registered.
std::vector<Window*>& KeptByQuit() {
  // Holds each window at most once, because KeepWhileQuitting checks for it before pushing.
  static std::vector<Window*> kept;
  return kept;
}
}  // namespace

void RefuseNewWindowWhileQuitting() {
  if (QuitBegun()) throw QuitInProgress{};
}

// Returns false, recording nothing, unless a quit has begun and w is registered. Otherwise it adds
// w once and returns true.
bool KeepWhileQuitting(Window* w) {
  if (!QuitBegun() || !IsImplicit(w)) return false;
  if (std::find(KeptByQuit().begin(), KeptByQuit().end(), w) == KeptByQuit().end()) KeptByQuit().push_back(w);
  return true;
}

// Swapping the list out first is needed: ForgetImplicit erases from KeptByQuit, and it would
// change that vector while this loop runs over it.
void ReleaseWindowsKeptByQuit() {
  std::vector<Window*> kept;
  kept.swap(KeptByQuit());
  for (Window* w : kept) {
    ForgetImplicit(w);
    w->impl().DestroyWhenIdle();
  }
}

Window* FindImplicit(std::type_index type) {
  auto it = Registry().find(type);
  return it == Registry().end() ? nullptr : it->second;
}

// Replaces any window already registered for the type without deleting it.
void RegisterImplicit(std::type_index type, Window* w) { Registry()[type] = w; }

// Scans every entry, so it removes all types that point to w, not just the first.
void ForgetImplicit(Window* w) {
  std::erase(KeptByQuit(), w);
  auto& registry = Registry();
  for (auto it = registry.begin(); it != registry.end();) {
    if (it->second == w)
      it = registry.erase(it);
    else
      ++it;
  }
}

// Copies the windows and clears both lists before any delete, so no list entry points to a deleted
// window while the deletions run.
void DestroyImplicitWindows() {
  std::vector<Window*> windows;
  for (const auto& entry : Registry()) windows.push_back(entry.second);
  Registry().clear();
  KeptByQuit().clear();
  for (Window* w : windows) delete w;
}

bool IsImplicit(const Window* w) {
  for (const auto& entry : Registry())
    if (entry.second == w) return true;
  return false;
}

}  // namespace fw::detail
