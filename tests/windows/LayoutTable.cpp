/*
 * Checks a built window against a table of rows, one row per control, and gives other tests a
 * control's bounds by name. Check takes the rows in order and reads each control two ways. It
 * reads the control at that position in the window's list to confirm creation order. It also looks
 * the control up by name, and IsKind, LocksOf and TextOf turn that control into values a row can
 * be compared with.
 */
#include "LayoutTable.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/controls/Controls.h"
#include "framework/listbox/ListBox.h"

namespace layout_table {

namespace {

// Each kind is tested by dynamic_cast, so a control of a class derived from the named one also
// matches; the final false is reached only for a value outside the enumerators.
bool IsKind(const fw::Control* c, Kind k) {
  switch (k) {
    case Kind::Label:
      return dynamic_cast<const fw::Label*>(c) != nullptr;
    case Kind::TextField:
      return dynamic_cast<const fw::TextField*>(c) != nullptr;
    case Kind::CheckBox:
      return dynamic_cast<const fw::CheckBox*>(c) != nullptr;
    case Kind::PushButton:
      return dynamic_cast<const fw::PushButton*>(c) != nullptr;
    case Kind::BevelButton:
      return dynamic_cast<const fw::BevelButton*>(c) != nullptr;
    case Kind::Canvas:
      return dynamic_cast<const fw::Canvas*>(c) != nullptr;
    case Kind::ListBox:
      return dynamic_cast<const fw::ListBox*>(c) != nullptr;
    case Kind::ProgressBar:
      return dynamic_cast<const fw::ProgressBar*>(c) != nullptr;
    case Kind::PopupMenu:
      return dynamic_cast<const fw::PopupMenu*>(c) != nullptr;
  }
  return false;
}

// Labels and fields give their text, boxes and buttons their caption; any other control gives an
// empty string.
std::string TextOf(const fw::Control* c) {
  if (auto* l = dynamic_cast<const fw::Label*>(c)) return l->Text();
  if (auto* f = dynamic_cast<const fw::TextField*>(c)) return f->Text();
  if (auto* b = dynamic_cast<const fw::CheckBox*>(c)) return b->Caption();
  if (auto* p = dynamic_cast<const fw::PushButton*>(c)) return p->Caption();
  if (auto* v = dynamic_cast<const fw::BevelButton*>(c)) return v->Caption();
  return {};
}

// Sides in the fixed order L, T, R, B: a control locked left and top gives "LT", one with no locks
// "", as Row::locks is written.
std::string LocksOf(const fw::Control* c) {
  std::string s;
  if (c->LockLeft) s += 'L';
  if (c->LockTop) s += 'T';
  if (c->LockRight) s += 'R';
  if (c->LockBottom) s += 'B';
  return s;
}

}  // namespace

void Check(const fw::Window& w, std::span<const Row> rows) {
  // Fatal when the counts differ, so the loop never indexes past the window's controls.
  ASSERT_EQ(w.Controls().size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    SCOPED_TRACE(r.name);
    EXPECT_EQ(w.Controls()[i]->Name(), r.name) << "creation order";
    // Looked up by name rather than position, so a control out of order still has its other fields
    // checked.
    const fw::Control* c = w.ControlByName(r.name);
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(IsKind(c, r.kind));
    EXPECT_EQ(c->Left(), r.rect.left);
    EXPECT_EQ(c->Top(), r.rect.top);
    EXPECT_EQ(c->Width(), r.rect.width);
    EXPECT_EQ(c->Height(), r.rect.height);
    if (r.parent) {
      ASSERT_NE(c->Parent(), nullptr);
      EXPECT_EQ(c->Parent()->Name(), r.parent);
    } else {
      EXPECT_EQ(c->Parent(), nullptr);
    }
    EXPECT_EQ(LocksOf(c), r.locks);
    EXPECT_EQ(c->TabIndex, r.tab);
    EXPECT_EQ(c->Visible(), r.visible);
    // A negative textSize or a null text skips that check for the row.
    if (r.textSize >= 0) {
      EXPECT_EQ(c->TextSize(), r.textSize);
    }
    if (r.text) {
      EXPECT_EQ(TextOf(c), r.text);
    }
  }
}

fw::Rect BoundsOf(const fw::Window& w, const char* name) {
  const fw::Control* c = w.ControlByName(name);
  // A missing name adds a non-fatal failure and returns a default rect, so the calling test goes
  // on.
  if (!c) {
    ADD_FAILURE() << "no control " << name;
    return {};
  }
  return c->Bounds();
}

}  // namespace layout_table
