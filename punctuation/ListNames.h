// The names of the punctuation lists, in popup order: row 0 the built-in
// list, then the saved lists sorted by name (without regard to case or
// accents). One model serves every popup that offers the
// lists (the punctuation window's and the preferences window's), so that a
// row number names the same list in each.
//
// A saved list is its file: its name is the file's name, compared exactly
// (the case-blind order is for display only), and the built-in list is known
// by its row alone, never by its name, since a list file may bear that name.
#pragma once

#include <memory>
#include <vector>

#include "framework/controls/Controls.h"
#include "framework/text/Text.h"

namespace listnames {

// The names, row 0 the built-in list's.
const std::vector<fw::String>& Names();
int Count();
// What the popups show for a row: its name, except that a saved list whose
// name reads as the built-in list's (in any case) is marked as the user's,
// so that the two rows, and a screen reader's reading of them, differ.
fw::String Label(int row);
// The labels of every row, in order.
std::vector<fw::String> Labels();

// Rebuilds the names from the lists folder (the built-in list first).
void Reload();
// Adds a saved list's name at its sorted place; returns its row.
int Insert(const fw::String& name);
// Removes the saved list at that row (row 0 is never removed).
void Remove(int row);
// The row of the saved list of exactly that name (-1 when none).
int Find(const fw::String& name);

// The name kept in the files that remember a list (the last-list file, the
// preferences file): the built-in list is kept as the empty name, as files
// written before it had a visible name keep it, and so any other language's
// name for it reads back as the built-in list.
fw::String StoredName(int row);
// The row of a name read from such a file (0, the built-in list, for the
// empty name and for a name that no saved list bears exactly).
int RowOfStored(const fw::String& stored);

// The row chosen at opening as the start-up list.
int StartupRow();
void SetStartupRow(int row);

// While true, a popup is being refilled by the model: its Change handler
// should ignore the change.
bool Refilling();

// A popup that shows the names: filled at once (with the start-up row
// selected) and refilled at every change of the names (the selection keeps
// its name when the name is still there, else goes to row 0, the built-in
// list), until the link is destroyed. Keep the link as long as the popup lives.
class Link {
 public:
  Link() = default;
  ~Link();
  Link(Link&& other) noexcept;
  Link& operator=(Link&& other) noexcept;
  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;

 private:
  friend Link ShowIn(fw::PopupMenu& popup);
  int id_ = 0;
};
[[nodiscard]] Link ShowIn(fw::PopupMenu& popup);

}  // namespace listnames
