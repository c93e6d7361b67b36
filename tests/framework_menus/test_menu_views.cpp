// What the user sees and does: menu bars of several windows sharing one
// action per item, menus that run the enabling pass when they open, keyboard
// shortcuts in every window, the right-click menus.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "framework/menus/MenuView.h"
#include "tests/framework_menus/MenuFixture.h"

namespace {

using menutest::BuildBar;
using menutest::RecordingApp;
using menutest::SampleRows;

// The action of an item (named after it) among the actions of a bar or menu.
QAction* FindAction(const QWidget* root, const char* name) {
  // Depth-first over the actions, going into each action's sub-menu. The match is on objectName,
  // which the tests expect to be the item's Name; the first match is returned, or nullptr when
  // there is none.
  for (QAction* a : root->actions()) {
    if (a->objectName() == QString::fromUtf8(name)) return a;
    if (QMenu* m = a->menu()) {
      if (QAction* found = FindAction(m, name)) return found;
    }
  }
  return nullptr;
}

// qobject_cast yields nullptr when the window has no QMenuBar, for example after a null bar was
// installed.
QMenuBar* BarOf(QMainWindow& w) { return qobject_cast<QMenuBar*>(w.menuWidget()); }

class MenuViews : public ::testing::Test {
 protected:
  void SetUp() override {
    app.SetMenuBar(bar.get());
    // Both windows show the same fw::MenuBar; the windows are declared after bar and app, so they
    // are destroyed first.
    for (QMainWindow* w : {&first, &second}) {
      w->setCentralWidget(new QWidget);
      fw::detail::InstallMenuBar(w, bar.get());
      w->show();
    }
  }
  fw::MenuItem& Item(const char* name) { return *bar->Lookup(name); }

  std::unique_ptr<fw::MenuBar> bar = BuildBar(SampleRows());
  RecordingApp app;
  QMainWindow first;
  QMainWindow second;
};

TEST_F(MenuViews, BarsShowTheMenusInOrder) {
  QStringList titles;
  for (QAction* a : BarOf(first)->actions()) {
    ASSERT_NE(a->menu(), nullptr) << "top-level items are menus";
    // The text keeps its '&' mnemonic marker, which is what the expected titles compare against.
    titles << a->text();
  }
  // Each title marks the letter that opens it with Alt: its first one that
  // no title to its left has taken.
  EXPECT_EQ(titles, (QStringList{"&Fichier", "&Edition", "Fe&nêtre", "&Aide"}));
  QAction* couleur = FindAction(BarOf(first), "couleur");
  ASSERT_NE(couleur, nullptr);
  ASSERT_NE(couleur->menu(), nullptr);
  EXPECT_EQ(couleur->text(), "Aide");
  EXPECT_EQ(couleur->menu()->actions().size(), 2);
  QAction* separator = FindAction(BarOf(first), "separatora");
  EXPECT_TRUE(separator->isSeparator());
  EXPECT_TRUE(separator->text().isEmpty()) << "a separator with a text is drawn as a titled section";
}

TEST_F(MenuViews, ShortcutsAreShownAsTextOnly) {
  struct Case {
    const char* item;
    const char* text;
  } cases[] = {
      {"fichierOuvrirunearchive", "Ouvrir une archive\tCtrl+O"},
      {"aideatessarune", "Aide à Tessarune\tCtrl+?"},
      {"FenetreStandard", "Fenêtre standard"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    QAction* a = FindAction(BarOf(first), c.item);
    ASSERT_NE(a, nullptr);
    // The shortcut appears only in the text, after a tab, with Cmd written as Ctrl; an item
    // without a shortcut has no tab.
    EXPECT_EQ(a->text(), QString::fromUtf8(c.text));
    // With no QKeySequence on the action, Qt never fires it from the keyboard. Keys go through the
    // framework, which runs the enabling pass first (see MenuKeys).
    EXPECT_TRUE(a->shortcut().isEmpty()) << "the toolkit must not choose items by itself";
  }
}

TEST_F(MenuViews, EveryWindowShowsTheSameStateOfAnItem) {
  // Each change of the item, and what the actions of both bars show after it.
  struct Case {
    const char* item;
    std::function<void(fw::MenuItem&)> change;
    std::function<bool(const QAction&)> shown;
  } cases[] = {
      {"fenetrecouleurgris", [](fw::MenuItem& i) { i.SetChecked(true); },
       [](const QAction& a) { return a.isChecked(); }},
      {"fenetrecouleurgris", [](fw::MenuItem& i) { i.SetChecked(false); },
       [](const QAction& a) { return !a.isChecked() && !a.isCheckable(); }},
      {"FenetreStandard", [](fw::MenuItem& i) { i.SetText("Standard & co"); },
       [](const QAction& a) { return a.text() == "Standard && co"; }},
      {"fichierOuvrirunearchive", [](fw::MenuItem& i) { i.SetKeyboardShortcut("Cmd+K"); },
       [](const QAction& a) { return a.text() == "Ouvrir une archive\tCtrl+K"; }},
      {"EditCopy", [](fw::MenuItem& i) { i.SetEnabled(false); }, [](const QAction& a) { return !a.isEnabled(); }},
      {"EditPaste", [](fw::MenuItem& i) { i.SetVisible(false); }, [](const QAction& a) { return !a.isVisible(); }},
  };
  // Cases run in order on the shared bar, so each change stays in place for the cases after it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // Only the model item is changed; the actions of both bars must follow on their own.
    c.change(Item(c.item));
    QAction* a1 = FindAction(BarOf(first), c.item);
    QAction* a2 = FindAction(BarOf(second), c.item);
    ASSERT_NE(a1, nullptr);
    EXPECT_EQ(a1, a2) << "one shared action per item";
    // Unchecking also makes the action non-checkable, a '&' in the text is doubled so Qt shows it
    // literally, and a new shortcut rewrites the part after the tab.
    EXPECT_TRUE(c.shown(*a1));
  }
}

TEST_F(MenuViews, TheEnablingPassReachesTheActions) {
  app.onEnable = [&] { Item("FichierSauvegarderlesrésultats").SetEnabled(true); };
  app.EnablingPass();
  // Checked in the second window's bar: the pass updates the one shared action, so every bar shows
  // the result.
  EXPECT_TRUE(FindAction(BarOf(second), "FichierSauvegarderlesrésultats")->isEnabled());
  EXPECT_FALSE(FindAction(BarOf(second), "EditionToutSélectionner")->isEnabled());
  EXPECT_TRUE(FindAction(BarOf(second), "EditCopy")->isEnabled());
}

TEST_F(MenuViews, OpeningAMenuRunsTheEnablingPass) {
  // Enabled beforehand so that the pass run by opening the menu is what disables it (AutoEnable
  // off, no event).
  Item("EditionToutSélectionner").SetEnabled(true);
  QMenu* edit = FindAction(BarOf(first), "EditMenu")->menu();
  edit->popup(first.geometry().center());
  EXPECT_EQ(app.passes, 1);
  EXPECT_FALSE(FindAction(edit, "EditionToutSélectionner")->isEnabled());
  // Hidden so the popup does not stay open into the next test.
  edit->hide();
}

TEST_F(MenuViews, ChoosingAnActionRunsThePassThenTheHandler) {
  app.Bind("fenetrecouleurgris");
  app.Bind("fichierSauvegarderlesrésultats");
  Item("fenetrecouleurgris").SetChecked(true);
  QAction* gris = FindAction(BarOf(first), "fenetrecouleurgris");
  // Triggering a checkable QAction would normally toggle its check mark; the framework keeps the
  // item's own state.
  gris->trigger();
  EXPECT_EQ(app.log, (std::vector<std::string>{"pass", "fenetrecouleurgris"}));
  EXPECT_TRUE(gris->isChecked()) << "the handler, not the toolkit, sets check marks";

  app.log.clear();
  QAction* save = FindAction(BarOf(first), "FichierSauvegarderlesrésultats");
  save->setEnabled(true);  // shown enabled, but the pass at the choice disables it
  save->trigger();
  // The pass at the choice disables the save item, so the handler bound for it never runs.
  EXPECT_EQ(app.log, (std::vector<std::string>{"pass"}));
}

TEST_F(MenuViews, AnItemAppendedLaterAppearsInEveryBar) {
  auto extra = std::make_unique<fw::MenuItem>();
  extra->Name = "extraItem";
  extra->SetText("Extra");
  // Appended to the model after the bars were installed; both bars must pick up the new item.
  Item("FenetreMenu").Append(std::move(extra));
  auto menu = std::make_unique<fw::MenuItem>();
  menu->Name = "extraMenu";
  menu->SetText("Plus");
  // A menu appended to the bar gets a QMenu even though it has no items yet.
  bar->Append(std::move(menu));
  for (QMainWindow* w : {&first, &second}) {
    EXPECT_NE(FindAction(BarOf(*w), "extraItem"), nullptr);
    ASSERT_NE(FindAction(BarOf(*w), "extraMenu"), nullptr);
    EXPECT_NE(FindAction(BarOf(*w), "extraMenu")->menu(), nullptr);
  }
}

TEST_F(MenuViews, ANullBarRemovesTheWindowsBar) {
  fw::detail::InstallMenuBar(&first, nullptr);
  // Events are processed before the check, so any work queued by the install has run.
  fw::ProcessEvents();
  EXPECT_EQ(first.menuWidget(), nullptr);
  // Removing the first window's bar leaves the second window's bar and its shared actions in
  // place.
  EXPECT_NE(FindAction(BarOf(second), "EditCopy"), nullptr);
}

// Keyboard shortcuts work in every window, through the enabling pass.
class MenuKeys : public MenuViews {
 protected:
  void SetUp() override {
    MenuViews::SetUp();
    // A text field in the first window, for the cases where keys could be taken by the field
    // itself.
    field = new QLineEdit("abc", first.centralWidget());
    field->show();
    floating.setWindowFlags(Qt::Tool);
    // Two levels below a tool window that has no menu bar: shortcuts must still be found from
    // there.
    inner = new QWidget(new QWidget(&floating));
    // Gives the bar-less window the right-click menu tested at the end.
    fw::detail::InstallContextMenu(&floating);
    floating.show();
    app.Bind("fichierOuvrirunearchive");
    app.Bind("fichierSauvegarderlesrésultats");
    app.Bind("aideatessarune");
  }

  QLineEdit* field = nullptr;
  QWidget floating;  // a window without a bar, like the nano form
  QWidget* inner = nullptr;
};

TEST_F(MenuKeys, AShortcutRunsThePassThenTheHandlerInAnyWindow) {
  struct Case {
    QWidget* target;
    int key;
    Qt::KeyboardModifiers mods;
    std::vector<std::string> log;
  } cases[] = {
      {field, Qt::Key_O, Qt::ControlModifier, {"pass", "fichierOuvrirunearchive"}},
      {inner, Qt::Key_O, Qt::ControlModifier, {"pass", "fichierOuvrirunearchive"}},
      // Disabled by the pass (AutoEnable off): the pass runs, nothing else,
      // once although the key travels up the parents.
      {field, Qt::Key_S, Qt::ControlModifier, {"pass"}},
      {inner, Qt::Key_S, Qt::ControlModifier, {"pass"}},
      {inner, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier, {}},
      {inner, Qt::Key_O, Qt::NoModifier, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.key) + (c.target == field ? " field" : " floating"));
    app.log.clear();
    // The key goes to the target and travels up its parents. The expected logs show a single pass
    // even then, and no pass at all when the key matches no shortcut (Ctrl+Shift+O, plain O).
    QTest::keyClick(c.target, Qt::Key(c.key), c.mods);
    EXPECT_EQ(app.log, c.log);
  }
}

TEST_F(MenuKeys, CmdQuestionMarkMatchesWithOrWithoutShift) {
  app.onEnable = [&] { Item("aideatessarune").SetEnabled(true); };
  for (auto mods : {Qt::ControlModifier | Qt::ShiftModifier, Qt::KeyboardModifiers(Qt::ControlModifier)}) {
    app.log.clear();
    // Both a Shift+Ctrl and a plain Ctrl '?' must reach the help handler.
    QTest::keyClick(inner, Qt::Key_Question, mods);
    EXPECT_EQ(app.log, (std::vector<std::string>{"pass", "aideatessarune"}));
  }
}

TEST_F(MenuKeys, KeysOfItemsThatTakeNoActionReachTheTextField) {
  field->setFocus();
  // Cmd+A: disabled item, the field selects its text itself.
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  // The item is disabled by the pass, so the key is left to the field, which selects its text.
  EXPECT_EQ(field->selectedText(), "abc");
  // Enabled with a handler: the item takes the key.
  field->deselect();
  app.Bind("editionToutSélectionner");
  app.onEnable = [&] { Item("EditionToutSélectionner").SetEnabled(true); };
  app.log.clear();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(app.log, (std::vector<std::string>{"pass", "editionToutSélectionner"}));
  // The item took the key, so the field's own select-all did not run.
  EXPECT_EQ(field->selectedText(), "");
}

TEST_F(MenuKeys, EditItemsWithoutAHandlerCopyAndPasteInTheFocusedField) {
  // The window must be active and the field focused, because the built-in edit actions act on
  // QApplication::focusWidget.
  first.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&first));
  field->setFocus();
  field->selectAll();
  ASSERT_EQ(QApplication::focusWidget(), field);
  // No handler is bound for EditCopy or EditPaste, yet choosing them succeeds: the framework
  // copies from and pastes into the focused field.
  EXPECT_TRUE(app.ChooseMenuItem(Item("EditCopy")));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "abc");
  field->clear();
  EXPECT_TRUE(app.ChooseMenuItem(Item("EditPaste")));
  EXPECT_EQ(field->text(), "abc");
  field->clearFocus();
  EXPECT_FALSE(app.ChooseMenuItem(Item("EditPaste"))) << "no focused field: nothing to do";
}

TEST_F(MenuKeys, ShortcutsWaitWhileAModalDialogIsUp) {
  QDialog dialog;
  dialog.setWindowModality(Qt::ApplicationModal);
  auto* entry = new QLineEdit(&dialog);
  dialog.show();
  // While an application-modal dialog is up, the key runs neither the pass nor a handler.
  QTest::keyClick(entry, Qt::Key_O, Qt::ControlModifier);
  EXPECT_TRUE(app.log.empty());
  dialog.hide();
  // Once the dialog is hidden, the same key works again from the bar-less window.
  QTest::keyClick(inner, Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(app.log, (std::vector<std::string>{"pass", "fichierOuvrirunearchive"}));
}

TEST_F(MenuKeys, ARealKeyPressThroughTheWindowChoosesOnce) {
  first.activateWindow();
  field->setFocus();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&first));
  // Sent to the QWindow, the key goes through Qt's full delivery to the focused field; the log
  // shows it is handled exactly once.
  QTest::keyClick(first.windowHandle(), Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(app.log, (std::vector<std::string>{"pass", "fichierOuvrirunearchive"}));
}

TEST_F(MenuKeys, ARightClickOffersTheMenusOutsideTextFields) {
  auto* field2 = new QLineEdit(&floating);
  const QPoint at(2, 2);
  QContextMenuEvent onInner(QContextMenuEvent::Mouse, at, inner->mapToGlobal(at));
  // sendEvent is synchronous, and the popup is opened without blocking, so it is already the
  // active popup when the call returns.
  QApplication::sendEvent(inner, &onInner);
  auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(popup, nullptr);
  QStringList titles;
  for (QAction* a : popup->actions()) titles << a->text();
  // Each title marks the letter that opens it with Alt: its first one that
  // no title to its left has taken.
  EXPECT_EQ(titles, (QStringList{"&Fichier", "&Edition", "Fe&nêtre", "&Aide"}));
  // The popup reuses the bar's QAction objects rather than copies.
  EXPECT_EQ(popup->actions().front(), FindAction(BarOf(first), "fileMenu"));
  EXPECT_EQ(app.passes, 1) << "the pass runs when the menu opens";
  popup->close();
  // Closed and events processed so that the next activePopupWidget check cannot see this menu.
  fw::ProcessEvents();

  QContextMenuEvent onField(QContextMenuEvent::Mouse, at, field2->mapToGlobal(at));
  // On a text field the field's own context menu opens instead of the program's menus.
  QApplication::sendEvent(field2, &onField);
  auto* own = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(FindAction(own, "fileMenu"), nullptr) << "a text field keeps its own menu";
  own->close();
  fw::ProcessEvents();
}

}  // namespace
