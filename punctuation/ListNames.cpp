#include "punctuation/ListNames.h"

#include <algorithm>
#include <functional>
#include <map>

#include "punctuation/ListFiles.h"
#include "texts/Module1.h"

namespace listnames {

namespace {

struct Model {
  std::vector<fw::String> names{Module1::LFdefaut()};
  int startupRow = 0;
  int nextId = 1;
  std::map<int, std::function<void()>> listeners;
  std::map<int, fw::PopupMenu*> popups;  // the popups that show the names
  int refilling = 0;
};

Model& M() {
  static Model* model = new Model;  // lives to the end of the run
  return *model;
}

void Changed() {
  // A listener may drop its link while being told: call from a copy.
  auto listeners = M().listeners;
  for (auto& [id, callback] : listeners)
    if (M().listeners.count(id)) callback();
}

int AddListener(std::function<void()> callback) {
  const int id = M().nextId++;
  M().listeners[id] = std::move(callback);
  return id;
}

}  // namespace

const std::vector<fw::String>& Names() { return M().names; }
int Count() { return int(M().names.size()); }

void Reload() {
  std::vector<fw::String> names = listfiles::NomsDesListes();
  std::sort(names.begin(), names.end(),
            [](const fw::String& a, const fw::String& b) { return fw::TextSortsBefore(a, b); });
  names.insert(names.begin(), Module1::LFdefaut());
  M().names = std::move(names);
  if (M().startupRow >= Count()) M().startupRow = 0;
  Changed();
}

int Insert(const fw::String& name) {
  auto& names = M().names;
  const auto at = std::find_if(names.begin() + 1, names.end(),
                               [&](const fw::String& other) { return fw::TextSortsBefore(name, other); });
  const int row = int(at - names.begin());
  names.insert(at, name);
  if (M().startupRow >= row && M().startupRow > 0) ++M().startupRow;
  Changed();
  return row;
}

void Remove(int row) {
  if (row <= 0 || row >= Count()) return;
  M().names.erase(M().names.begin() + row);
  if (M().startupRow == row)
    M().startupRow = 0;
  else if (M().startupRow > row)
    --M().startupRow;
  Changed();
}

int Find(const fw::String& name) {
  for (int row = 0; row < Count(); ++row)
    if (fw::TextEquals(M().names[std::size_t(row)], name)) return row;
  return -1;
}

fw::String StoredName(const fw::String& name) {
  return fw::TextEquals(name, Module1::LFdefaut()) ? fw::String() : name;
}

int RowOfStored(const fw::String& stored) {
  if (stored.empty()) return 0;
  const int row = Find(stored);
  return row > 0 ? row : 0;
}

int StartupRow() { return M().startupRow; }
void SetStartupRow(int row) {
  M().startupRow = row >= 0 && row < Count() ? row : 0;
  for (auto& [id, popup] : M().popups) {
    ++M().refilling;
    popup->SetListIndex(M().startupRow);
    --M().refilling;
  }
}

bool Refilling() { return M().refilling > 0; }

namespace {

// Replaces the rows of a popup by the names.
void Fill(fw::PopupMenu& popup) {
  const int selected = popup.ListIndex();
  const fw::String selectedName = selected >= 0 ? popup.List(selected) : fw::String();
  ++M().refilling;
  popup.DeleteAllRows();
  for (const fw::String& name : M().names) popup.AddRow(name);
  int row = selected >= 0 ? Find(selectedName) : StartupRow();
  popup.SetListIndex(row >= 0 ? row : 0);
  --M().refilling;
}

}  // namespace

Link::~Link() {
  if (id_) {
    M().listeners.erase(id_);
    M().popups.erase(id_);
  }
}

Link::Link(Link&& other) noexcept : id_(other.id_) { other.id_ = 0; }

Link& Link::operator=(Link&& other) noexcept {
  if (this != &other) {
    if (id_) {
      M().listeners.erase(id_);
      M().popups.erase(id_);
    }
    id_ = other.id_;
    other.id_ = 0;
  }
  return *this;
}

Link ShowIn(fw::PopupMenu& popup) {
  ++M().refilling;
  popup.DeleteAllRows();  // the start-up row is selected, not a row it had
  --M().refilling;
  Fill(popup);
  Link link;
  link.id_ = AddListener([&popup] { Fill(popup); });
  M().popups[link.id_] = &popup;
  return link;
}

}  // namespace listnames
