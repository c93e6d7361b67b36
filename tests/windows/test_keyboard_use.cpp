// The program used from the keyboard alone, keys pressed as a person
// presses them: buttons pressed with Space, the results table walked with
// the arrow keys, the menus opened with Alt+letter and F10, help with F1.
#include <gtest/gtest.h>

#include <string>

#include "core/App.h"
#include "core/MenuBar1.h"
#include "framework/run/Application.h"
#include "framework/Testing.h"
#include "mainwindow/FPR.h"
#include "mainwindow/fnano.h"
#include "punctuation/Fponctuation.h"
#include "texts/Module1.h"
#include "../support/UserKeys.h"

namespace {

class KeyboardUse : public ::testing::Test {
 protected:
  void TearDown() override {
    userkeys::CloseMenus();
    fw::testing::TakeOpenedDocuments();
    fw::testing::TakeMessages();
  }
};

TEST_F(KeyboardUse, SpaceOnTheFocusedPlusButtonAddsARow) {
  FponctuationWindow& p = Fponctuation();
  ASSERT_TRUE(userkeys::ShowActive(p));
  const int rows = p.Listbox1->ListCount();
  ASSERT_TRUE(userkeys::TabTo(p, "BBPlus"));
  userkeys::Press("Space");
  EXPECT_TRUE(p.edition);
  EXPECT_EQ(p.Listbox1->ListCount(), rows + 1);
  p.PBAnnuler->Push();
  p.Hide();
}

TEST_F(KeyboardUse, SpaceOnTheFocusedClearButtonEmptiesTheSearches) {
  FPRWindow& w = FPR();
  ASSERT_TRUE(userkeys::ShowActive(w));
  w.TextField3->SetText("65");
  ASSERT_TRUE(userkeys::TabTo(w, "BBeffacer"));
  userkeys::Press("Space");
  EXPECT_EQ(w.TextField3->Text(), "");
}

// The arrow keys move the selection as a click on the next row would: the
// row's character and code fill the search fields.
TEST_F(KeyboardUse, ArrowKeysInTheResultsTableFillTheSearchFields) {
  FPRWindow& w = FPR();
  fw::DragItem item;
  item.TextAvailable = true;
  item.Text = "abbccc";
  ASSERT_TRUE(w.Canvas5->Drop(item));
  ASSERT_TRUE(fw::ProcessEventsUntil([&] { return !w.t1->Running(); }, 60000));
  ASSERT_EQ(w.LBcaracteres->ListCount(), 3);
  ASSERT_TRUE(userkeys::ShowActive(w));
  ASSERT_TRUE(userkeys::TabTo(w, "LBcaracteres"));

  struct Step {
    const char* key;
    int row;
  };
  for (const Step& s : {Step{"Down", 0}, Step{"Down", 1}, Step{"Down", 2}, Step{"Up", 1}, Step{"Home", 0}}) {
    SCOPED_TRACE(s.key);
    userkeys::Press(s.key);
    ASSERT_EQ(w.LBcaracteres->ListIndex(), s.row);
    const fw::String character = w.LBcaracteres->Cell(s.row, 1);
    EXPECT_EQ(w.textfield2->Text(), character);
    EXPECT_EQ(w.TextField3->Text(), fw::Str(fw::Asc(character)));
    EXPECT_EQ(w.STintrouvable->Text(), "");
    EXPECT_FALSE(w.cellcliquee);
  }
}

struct MenuKey {
  const char* key;
  fw::String (*title)();
};

void PrintTo(const MenuKey& k, std::ostream* os) { *os << k.key; }

class MenuKeys : public KeyboardUse, public ::testing::WithParamInterface<MenuKey> {};

// Alt and the letter marked in a title open its menu; F10 opens the first.
TEST_P(MenuKeys, TheKeyOpensItsMenu) {
  FPRWindow& w = FPR();
  ASSERT_TRUE(userkeys::ShowActive(w));
  userkeys::Press(GetParam().key);
  EXPECT_EQ(userkeys::OpenMenuTitle(), GetParam().title());
}

// A title's first plain letter not taken on its left: the accented capital
// of "Édition" is no key of every keyboard, so that menu takes its "d"
// and "Fenêtre" its "e".
const MenuKey kMenuKeys[] = {
    {"Alt+F", &Module1::Fichier}, {"Alt+D", &Module1::Edition}, {"Alt+R", &Module1::LMremplacerajouter},
    {"Alt+E", &Module1::Fenetre}, {"Alt+A", &Module1::LMaide},  {"F10", &Module1::Fichier},
};

INSTANTIATE_TEST_SUITE_P(MainWindow, MenuKeys, ::testing::ValuesIn(kMenuKeys), [](const auto& info) {
  std::string name = info.param.key;
  std::erase(name, '+');
  return name;
});

// The nano form has no menu bar: F10 opens the menus it offers on a right
// click, whose letters then open each one.
TEST_F(KeyboardUse, F10OnTheNanoFormOpensItsRightClickMenus) {
  fnanoWindow& n = fnano();
  ASSERT_TRUE(userkeys::ShowActive(n));
  userkeys::Press("F10");
  const std::string items = userkeys::OpenMenuItems();
  EXPECT_EQ(items.rfind(Module1::Fichier() + "|" + Module1::Edition(), 0), 0u) << items;
  userkeys::Press("F");
  EXPECT_EQ(userkeys::OpenMenuTitle(), Module1::Fichier());
  userkeys::CloseMenus();
  n.Hide();
}

TEST_F(KeyboardUse, F1OpensTheHelpDocument) {
  FPRWindow& w = FPR();
  ASSERT_TRUE(userkeys::ShowActive(w));
  fw::testing::TakeOpenedDocuments();
  fw::testing::TakeMessages();
  userkeys::Press("F1");
  // The document where it is installed; else the message that it is missing.
  const auto opened = fw::testing::TakeOpenedDocuments();
  const auto messages = fw::testing::TakeMessages();
  if (opened.empty()) {
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], Module1::LFLeFichierdaideestintrouvable());
  } else {
    EXPECT_EQ(opened.size(), 1u);
  }
}

}  // namespace
