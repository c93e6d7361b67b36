/*
 * One process-wide Model holds the names, the start-up row, the listeners and the linked popups.
 * Reload, Insert and Remove each copy the old names, change them, move startupRow so that it keeps
 * its list and then call Changed, which refills every linked popup. ShowIn fills a popup and
 * registers a listener and a popup pointer under one id; the Link it returns owns that id and
 * erases both entries when it is destroyed or assigned over. The refilling counter brackets each
 * change that the model makes to a popup, so that Refilling lets the popup's Change handler ignore
 * it.
 */
#include "punctuation/ListNames.h"

#include <algorithm>
#include <functional>
#include <map>

#include "punctuation/ListFiles.h"
#include "texts/Module1.h"

namespace listnames {

namespace {

struct Model {
  // Starts with the built-in list's name, so row 0 exists even before the first Reload.
  std::vector<fw::String> names{Module1::LFdefaut()};
  int startupRow = 0;
  // Ids start at 1 because a Link with id 0 holds no registration.
  int nextId = 1;
  std::map<int, std::function<void(const std::vector<fw::String>&)>> listeners;
  std::map<int, fw::PopupMenu*> popups;  // the popups that show the names
  // A counter, so that brackets may nest; Refilling is true while it is above zero.
  int refilling = 0;
};

Model& M() {
  // Never deleted, so a Link destroyed during static destruction can still erase its entries.
  static Model* model = new Model;  // lives to the end of the run
  return *model;
}

// `before`: the names as they were, so that each popup keeps its list.
void Changed(const std::vector<fw::String>& before) {
  // A listener may drop its link while being told: call from a copy.
  auto listeners = M().listeners;
  // A listener removed by an earlier callback in the same round is skipped by the count check.
  for (auto& [id, callback] : listeners)
    if (M().listeners.count(id)) callback(before);
}

int AddListener(std::function<void(const std::vector<fw::String>&)> callback) {
  const int id = M().nextId++;
  M().listeners[id] = std::move(callback);
  return id;
}

}  // namespace

const std::vector<fw::String>& Names() { return M().names; }
int Count() { return int(M().names.size()); }

fw::String Label(int row) {
  if (row < 0 || row >= Count()) return {};
  const fw::String& name = M().names[std::size_t(row)];
  // Row 0 never gets the mark; a saved list named like the built-in list, say "Défaut", shows as
  // that name followed by LFvotreliste.
  if (row > 0 && fw::TextEquals(name, Module1::LFdefaut())) return name + Module1::LFvotreliste();
  return name;
}

std::vector<fw::String> Labels() {
  std::vector<fw::String> labels;
  labels.reserve(M().names.size());
  for (int row = 0; row < Count(); ++row) labels.push_back(Label(row));
  return labels;
}

void Reload() {
  const std::vector<fw::String> before = M().names;
  std::vector<fw::String> names = listfiles::NomsDesListes();
  std::sort(names.begin(), names.end(),
            [](const fw::String& a, const fw::String& b) { return fw::TextSortsBefore(a, b); });
  // The built-in name is put in front only after sorting, so the sort can never move it.
  names.insert(names.begin(), Module1::LFdefaut());
  M().names = std::move(names);
  // The start-up row is kept by number across a reload and falls back to 0 only when it lies past
  // the new end.
  if (M().startupRow >= Count()) M().startupRow = 0;
  Changed(before);
}

int Insert(const fw::String& name) {
  const std::vector<fw::String> before = M().names;
  auto& names = M().names;
  // Searching from row 1 keeps the new name after the built-in row. With {built-in, "b", "d"},
  // inserting "c" stops at "d", so the result is row 2; an equal name goes after the one already
  // there.
  const auto at = std::find_if(names.begin() + 1, names.end(),
                               [&](const fw::String& other) { return fw::TextSortsBefore(name, other); });
  const int row = int(at - names.begin());
  names.insert(at, name);
  if (M().startupRow >= row && M().startupRow > 0) ++M().startupRow;
  Changed(before);
  return row;
}

void Remove(int row) {
  // Row 0 and out-of-range rows are ignored and no listener is told.
  if (row <= 0 || row >= Count()) return;
  const std::vector<fw::String> before = M().names;
  M().names.erase(M().names.begin() + row);
  // Removing the start-up list falls back to the built-in list; a start-up list below the removed
  // row moves up one.
  if (M().startupRow == row)
    M().startupRow = 0;
  else if (M().startupRow > row)
    --M().startupRow;
  Changed(before);
}

int Find(const fw::String& name) {
  for (int row = 1; row < Count(); ++row)
    if (M().names[std::size_t(row)] == name) return row;
  return -1;
}

fw::String StoredName(int row) { return row > 0 && row < Count() ? M().names[std::size_t(row)] : fw::String(); }

int RowOfStored(const fw::String& stored) {
  if (stored.empty()) return 0;
  const int row = Find(stored);
  return row > 0 ? row : 0;
}

int StartupRow() { return M().startupRow; }
void SetStartupRow(int row) {
  // An out-of-range row becomes 0; each popup's selection is set directly, bracketed so that its
  // Change handler ignores it.
  M().startupRow = row >= 0 && row < Count() ? row : 0;
  for (auto& [id, popup] : M().popups) {
    ++M().refilling;
    popup->SetListIndex(M().startupRow);
    --M().refilling;
  }
}

bool Refilling() { return M().refilling > 0; }

namespace {

// Replaces the rows of a popup by the names and selects `row`.
void Fill(fw::PopupMenu& popup, int row) {
  ++M().refilling;
  popup.DeleteAllRows();
  popup.AddRows(Labels());
  popup.SetListIndex(row >= 0 && row < Count() ? row : 0);
  --M().refilling;
}

// The row that names, among the names now, the list selected among `before`.
int RowNow(int selected, const std::vector<fw::String>& before) {
  // A popup with no selection (a negative index) takes the start-up row.
  if (selected < 0) return StartupRow();
  if (selected == 0 || selected >= int(before.size())) return 0;
  // Found by the old name, so the selection follows its list when rows shift: with {built-in, "a",
  // "c"} and row 2 selected, inserting "b" gives Find("c") = 3.
  const int row = Find(before[std::size_t(selected)]);
  return row > 0 ? row : 0;
}

}  // namespace

Link::~Link() {
  if (id_) {
    M().listeners.erase(id_);
    M().popups.erase(id_);
  }
}

// The moved-from link gets id 0, so its destructor erases nothing.
Link::Link(Link&& other) noexcept : id_(other.id_) { other.id_ = 0; }

Link& Link::operator=(Link&& other) noexcept {
  if (this != &other) {
    // The registration held so far is released before the other's is taken.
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
  Fill(popup, StartupRow());
  Link link;
  link.id_ =
      AddListener([&popup](const std::vector<fw::String>& before) { Fill(popup, RowNow(popup.ListIndex(), before)); });
  // Kept under the listener's id, so that SetStartupRow can reach the popup and ~Link can erase
  // both entries together.
  M().popups[link.id_] = &popup;
  return link;
}

}  // namespace listnames
