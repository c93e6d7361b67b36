// Every window as a user meets it, with the fonts the program runs with:
// nothing sticks out of its window or is cut, every control has a name for
// assistive tools, every control a mouse can operate is reached by Tab in
// reading order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/App.h"
#include "dialogs/Fimpression.h"
#include "dialogs/fPreferences.h"
#include "dialogs/fapropos.h"
#include "dialogs/favertissement.h"
#include "framework/run/Application.h"
#include "framework/controls/TextRoom.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"
#include "punctuation/Fenregistrer.h"
#include "punctuation/Fponctuation.h"
#include "../support/UserKeys.h"

namespace {

struct WindowCase {
  const char* name;
  fw::Window& (*window)();
  // The controls that Tab visits, in order, once the window is shown as it
  // opens.
  std::vector<const char*> tabOrder;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

const WindowCase kWindows[] = {
    {"FPR",
     []() -> fw::Window& { return FPR(); },
     {"CBponctuation", "CBinvisibles", "BevelButton1", "LBcaracteres", "CBneplus", "textfield2", "TextField3",
      "BBeffacer", "BevelButton2"}},
    {"fnano", []() -> fw::Window& { return fnano(); }, {"CBponctuation", "CBinvisibles", "BevelButton1"}},
    {"Fponctuation",
     []() -> fw::Window& { return Fponctuation(); },
     {"PopupMenu1", "BBPlus", "BBMoins", "Listbox1", "TextField2", "TextField3"}},
    {"fPreferences",
     []() -> fw::Window& { return fPreferences(); },
     {"RBstandard", "RBnano", "RBnoir", "RBgris", "RBafficherHT", "RBcacherHT", "RBremplacer", "RBajouter",
      "RBdonnerlechoix", "RButiliseeendernier", "RBchoisirlisteponct", "PopupMenu1", "PushButton1"}},
    {"Fimpression",
     []() -> fw::Window& { return Fimpression(); },
     {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6", "PushButton2", "PushButton1"}},
    {"fapropos", []() -> fw::Window& { return fapropos(); }, {}},
    {"favertissement", []() -> fw::Window& { return favertissement(); }, {"PushButton1", "pbremplacer", "pbajouter"}},
    // Asked about the built-in list, which cannot be saved under its name.
    {"Fenregistrer",
     []() -> fw::Window& { return Fenregistrer(); },
     {"PBnepasenregistrer", "PBAnnuler", "PBenregistrersous"}},
};

bool IsDecoration(const fw::Control& c) {
  return dynamic_cast<const fw::Label*>(&c) || dynamic_cast<const fw::Canvas*>(&c) ||
         dynamic_cast<const fw::GroupBox*>(&c) || dynamic_cast<const fw::Separator*>(&c);
}

bool IsOperable(const fw::Control& c) { return !IsDecoration(c) && !dynamic_cast<const fw::ProgressBar*>(&c); }

std::string Describe(const fw::Rect& r) {
  // Appended piece by piece: gcc 12 at -O3 warns (-Wrestrict) on a literal
  // joined in front of a string.
  std::string text(1, '(');
  for (int v : {r.left, r.top, r.width, r.height}) {
    if (text.size() > 1) text += ", ";
    text += std::to_string(v);
  }
  return text += ')';
}

bool Inside(const fw::Rect& inner, const fw::Rect& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width &&
         inner.top + inner.height <= outer.top + outer.height;
}

class EveryWindow : public ::testing::TestWithParam<WindowCase> {};

// A control past the client area, or past the control it lies in, is cut
// by the window's edge or by that control's.
TEST_P(EveryWindow, EveryControlLiesInsideItsWindowAndTheControlItLiesIn) {
  const fw::Window& w = GetParam().window();
  const fw::Rect client{0, 0, w.Width(), w.Height()};
  for (const auto& c : w.Controls()) {
    const fw::Rect r = c->Bounds();
    EXPECT_TRUE(Inside(r, client)) << c->Name() << " " << Describe(r) << " in a window of " << w.Width() << " x "
                                   << w.Height();
    if (const fw::Control* parent = c->Parent()) {
      EXPECT_TRUE(Inside(r, parent->Bounds()))
          << c->Name() << " " << Describe(r) << " in " << parent->Name() << " " << Describe(parent->Bounds());
    }
  }
}

// Measured with the font each text is drawn in: a label wraps its lines at
// its width, a box or a button shows its caption beside its indicator or
// inside its frame.
TEST_P(EveryWindow, EveryTextFitsItsControl) {
  const fw::Window& w = GetParam().window();
  for (const auto& c : w.Controls()) {
    const fw::TextRoom room = fw::TextRoomOf(*c);
    EXPECT_TRUE(room.Fits()) << c->Name() << " needs " << room.neededWidth << " x " << room.neededHeight << " and has "
                             << room.roomWidth << " x " << room.roomHeight;
  }
}

TEST_P(EveryWindow, EveryControlHasANameForAssistiveTools) {
  const fw::Window& w = GetParam().window();
  for (const auto& c : w.Controls()) {
    if (IsDecoration(*c)) continue;
    EXPECT_FALSE(c->AccessibleName().empty()) << c->Name();
  }
}

TEST_P(EveryWindow, TabVisitsEveryControlAMouseCanOperateInReadingOrder) {
  const WindowCase& wc = GetParam();
  fw::Window& w = wc.window();
  for (const auto& c : w.Controls()) {
    if (IsOperable(*c)) {
      EXPECT_TRUE(c->AcceptFocus()) << c->Name();
    }
  }
  if (wc.tabOrder.empty()) return;
  ASSERT_TRUE(userkeys::ShowActive(w));
  // From the last control, Tab goes round to the first and on.
  w.ControlByName(wc.tabOrder.back())->SetFocus();
  std::vector<std::string> visited;
  for (std::size_t i = 0; i < wc.tabOrder.size(); ++i) {
    userkeys::Press("Tab");
    const fw::Control* focused = userkeys::Focused(w);
    visited.push_back(focused ? focused->Name() : "(none)");
  }
  EXPECT_EQ(visited, std::vector<std::string>(wc.tabOrder.begin(), wc.tabOrder.end()));
  w.Hide();
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindow, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
