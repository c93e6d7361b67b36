// The keyboard focus after a mouse click on the main window's small buttons
// ("-", "+" and the clear button): a click presses the button and leaves the
// focus where it was, so that the next key goes where the user was typing;
// Tab still reaches each button and Space presses it. After a count no
// control of either form keeps the focus.
#include <gtest/gtest.h>

#include <string>

#include "core/App.h"
#include "core/MenuBar1.h"
#include "core/t.h"
#include "framework/run/Application.h"
#include "framework/controls/Controls.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"
#include "../support/UserKeys.h"

namespace {

class ClickFocus : public ::testing::Test {
 protected:
  void TearDown() override {
    if (FenetreNano().Checked()) App().Standard();
    fnano().Hide();
  }

  static void Count(fw::Canvas& zone, const fw::String& text) {
    fw::DragItem item;
    item.TextAvailable = true;
    item.Text = text;
    ASSERT_TRUE(zone.Drop(item));
    ASSERT_TRUE(fw::ProcessEventsUntil([] { return !FPR().t1->Running(); }, 60000));
  }

  static std::string FocusedName(const fw::Window& w) {
    const fw::Control* f = userkeys::Focused(w);
    return f ? f->Name() : "(none)";
  }
};

// Typing in the character search field, a click on the clear button empties
// both fields, and the next character typed goes into the field again.
TEST_F(ClickFocus, ClearButtonLeavesTheFocusInTheSearchField) {
  FPRWindow& w = FPR();
  Count(*w.Canvas5, "abc");
  ASSERT_TRUE(userkeys::ShowActive(w));
  userkeys::Click(*w.textfield2);
  ASSERT_EQ(FocusedName(w), "textfield2");
  userkeys::Press("A");
  ASSERT_EQ(w.textfield2->Text(), "a");
  ASSERT_EQ(w.TextField3->Text(), "97");

  userkeys::Click(*w.BBeffacer);
  EXPECT_EQ(w.textfield2->Text(), "");
  EXPECT_EQ(w.TextField3->Text(), "");
  EXPECT_EQ(FocusedName(w), "textfield2");
  userkeys::Press("B");
  EXPECT_EQ(w.textfield2->Text(), "b");
  EXPECT_EQ(w.TextField3->Text(), "98");
}

// "-" then "+", with the mouse or from the keyboard (Tab to the button, then
// Space): back on the standard form, no control has the focus, so Space
// presses nothing that switches the form again.
struct FormSwitch {
  const char* name;
  void (*press)(fw::Window& form, fw::Control& button);
};

void PrintTo(const FormSwitch& s, std::ostream* os) { *os << s.name; }

class MinusThenPlus : public ClickFocus, public ::testing::WithParamInterface<FormSwitch> {};

TEST_P(MinusThenPlus, SpaceKeepsTheStandardForm) {
  FPRWindow& w = FPR();
  ASSERT_TRUE(userkeys::ShowActive(w));
  GetParam().press(w, *w.BevelButton1);
  ASSERT_TRUE(FenetreNano().Checked());
  fnanoWindow& n = fnano();
  ASSERT_TRUE(userkeys::ShowActive(n));
  GetParam().press(n, *n.BevelButton1);
  ASSERT_TRUE(FenetreStandard().Checked());
  ASSERT_TRUE(userkeys::ShowActive(w));
  EXPECT_EQ(FocusedName(w), "(none)");
  userkeys::Press("Space");
  EXPECT_TRUE(FenetreStandard().Checked());
  EXPECT_FALSE(FenetreNano().Checked());
}

INSTANTIATE_TEST_SUITE_P(, MinusThenPlus,
                         ::testing::Values(FormSwitch{"Mouse", [](fw::Window&, fw::Control& b) { userkeys::Click(b); }},
                                           FormSwitch{"Keyboard",
                                                      [](fw::Window& form, fw::Control& b) {
                                                        ASSERT_TRUE(userkeys::TabTo(form, b.Name().c_str()));
                                                        userkeys::Press("Space");
                                                      }}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each button, clicked, does its work without taking the focus; reached by
// Tab, Space presses it.
struct SmallButton {
  const char* name;
  bool nano;  // on the nano form, else the standard form
  const char* control;
  bool switchesForm;
};

void PrintTo(const SmallButton& b, std::ostream* os) { *os << b.name; }

class SmallButtons : public ClickFocus, public ::testing::WithParamInterface<SmallButton> {
 protected:
  fw::Window& Form() const {
    if (!GetParam().nano) return FPR();
    App().Nano();
    return fnano();
  }
  static fw::Control& Button(const fw::Window& w, const char* name) {
    for (const auto& c : w.Controls())
      if (c->Name() == name) return *c;
    ADD_FAILURE() << "no control " << name;
    return *w.Controls().front();
  }
  // Whether the button did its work: the form switched, or the search
  // field emptied.
  static bool Pressed(const SmallButton& b) {
    if (b.switchesForm) return b.nano ? FenetreStandard().Checked() : FenetreNano().Checked();
    return FPR().TextField3->Text().empty();
  }
};

TEST_P(SmallButtons, ClickPressesWithoutTakingTheFocus) {
  const SmallButton& b = GetParam();
  fw::Window& w = Form();
  FPR().TextField3->SetText("65");
  ASSERT_TRUE(userkeys::ShowActive(w));
  fw::Control& button = Button(w, b.control);
  userkeys::Click(button);
  EXPECT_TRUE(Pressed(b));
  // A form switched away gives its focus back when shown again.
  if (b.switchesForm) {
    if (b.nano)
      App().Nano();
    else
      App().Standard();
    ASSERT_TRUE(userkeys::ShowActive(w));
  }
  EXPECT_FALSE(button.HasFocus());
}

TEST_P(SmallButtons, TabReachesItAndSpacePressesIt) {
  const SmallButton& b = GetParam();
  fw::Window& w = Form();
  FPR().TextField3->SetText("65");
  ASSERT_TRUE(userkeys::ShowActive(w));
  ASSERT_TRUE(userkeys::TabTo(w, b.control));
  userkeys::Press("Space");
  EXPECT_TRUE(Pressed(b));
}

// A button that Tab reached shows that it has the focus.
TEST_P(SmallButtons, TabFocusShows) {
  const SmallButton& b = GetParam();
  fw::Window& w = Form();
  ASSERT_TRUE(userkeys::ShowActive(w));
  fw::Control& button = Button(w, b.control);
  const std::vector<unsigned> plain = userkeys::Looks(button);
  ASSERT_TRUE(userkeys::TabTo(w, b.control));
  EXPECT_NE(userkeys::Looks(button), plain);
}

INSTANTIATE_TEST_SUITE_P(MainWindow, SmallButtons,
                         ::testing::Values(SmallButton{"Minus", false, "BevelButton1", true},
                                           SmallButton{"Clear", false, "BBeffacer", false},
                                           SmallButton{"Plus", true, "BevelButton1", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A box of the nano form reached by Tab loses the focus when a count ends,
// as the standard form's controls do.
TEST_F(ClickFocus, CountEndClearsTheFocusOnTheNanoForm) {
  App().Nano();
  fnanoWindow& n = fnano();
  ASSERT_TRUE(userkeys::ShowActive(n));
  ASSERT_TRUE(userkeys::TabTo(n, "CBinvisibles"));
  Count(*n.Canvas5, "abc");
  EXPECT_EQ(FocusedName(n), "(none)");
}

}  // namespace
