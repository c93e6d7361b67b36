// Menu handlers bound by name, the enabling pass, and choosing items by menu
// and by shortcut.
#include <gtest/gtest.h>

#include "tests/framework_menus/MenuFixture.h"

namespace {

using menutest::BuildBar;
using menutest::RecordingApp;
using menutest::SampleRows;

// Fixture with a fresh bar built from the sample rows, installed as the menu bar of a
// RecordingApp, so enabled states and bindings set by one test never reach the next.
class MenuDispatch : public ::testing::Test {
 protected:
  void SetUp() override { app.SetMenuBar(bar.get()); }
  // EXPECT_NE is used instead of ASSERT_NE because gtest's ASSERT macros only work in functions
  // returning void, and this one returns a reference; the failure message carries the name that
  // was not found.
  fw::MenuItem& Item(const char* name) {
    fw::MenuItem* item = bar->Lookup(name);
    EXPECT_NE(item, nullptr) << name;
    return *item;
  }

  // Declared before app, so it is destroyed after it: the app never outlives the bar whose raw
  // pointer it was given in SetUp.
  std::unique_ptr<fw::MenuBar> bar = BuildBar(SampleRows());
  RecordingApp app;
};

// Each RecordingApp registers itself when constructed, and registration behaves as a stack: the
// inner object takes over, and once it is destroyed the fixture's app is current again.
TEST_F(MenuDispatch, TheNewestApplicationObjectIsTheRegisteredOne) {
  EXPECT_EQ(fw::TheApplication(), &app);
  {
    RecordingApp other;
    EXPECT_EQ(fw::TheApplication(), &other);
  }
  EXPECT_EQ(fw::TheApplication(), &app);
}

TEST_F(MenuDispatch, HandlersAreFoundWithoutRegardToCase) {
  // The item's name and the name its handler was bound under.
  struct Case {
    const char* item;
    const char* bound;
  } cases[] = {
      {"fichierOuvrirunearchive", "fichierOuvrirunearchive"},
      {"FichierSauvegarderlesrésultats", "fichierSauvegarderlesrésultats"},
      {"FichierCompterlecontenudup", "fichierCompterlecontenudup"},
      {"EditionToutSélectionner", "editionToutSélectionner"},
      {"FenetreStandard", "fenetrestandard"},
      {"fenetrecouleurnoir", "FENETRECOULEURNOIR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // A fresh app for each case, so its log holds only this case's entries and no binding from an
    // earlier case can match.
    RecordingApp local;
    local.SetMenuBar(bar.get());
    // Every item is enabled during the pass, so only name matching decides whether the handler
    // runs.
    local.onEnable = [this] { bar->ForEach([](fw::MenuItem& i) { i.SetEnabled(true); }); };
    local.Bind(c.bound);
    EXPECT_TRUE(local.HasMenuHandler(c.item));
    EXPECT_TRUE(local.ChooseMenuItem(Item(c.item)));
    // Choosing always logs the enabling pass first, then the handler, which logs the name it was
    // bound under rather than the item's name: item "FenetreStandard" logs "fenetrestandard".
    EXPECT_EQ(local.log, (std::vector<std::string>{"pass", c.bound}));
  }
}

TEST_F(MenuDispatch, ItemsWithoutAHandlerDoNothing) {
  app.Bind("fichierOuvrirunearchive");
  // One letter short of a bound name does not match: names compare whole, and only case is
  // ignored.
  EXPECT_FALSE(app.HasMenuHandler("fichierOuvrirunearchiv"));
  EXPECT_FALSE(app.ChooseMenuItem(Item("FenetreStandard")));
  EXPECT_FALSE(app.ChooseMenuItem(Item("separatora")));
  EXPECT_FALSE(app.ChooseMenuItem(Item("fileMenu")));  // a menu is not chosen
  // Each of the three calls still runs the enabling pass, even for the separator and the menu,
  // hence three "pass" entries and no handler name.
  EXPECT_EQ(app.log, (std::vector<std::string>{"pass", "pass", "pass"}));
}

TEST_F(MenuDispatch, BindingANameAgainReplacesItsHandler) {
  int first = 0, second = 0;
  app.AddMenuHandler("FenetreStandard", [&] { return ++first > 0; });
  // This name differs from the first only in case, so it replaces that handler; choosing runs only
  // the newer one.
  app.AddMenuHandler("fenetreSTANDARD", [&] { return ++second > 0; });
  EXPECT_TRUE(app.ChooseMenuItem(Item("FenetreStandard")));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

// The pass: every item disabled, the AutoEnable ones enabled, then the
// application's event, whose settings stand.
TEST_F(MenuDispatch, EnablingPassStartsFromAutoEnableAndTheEventHasTheLastWord) {
  enum class Event { Nothing, Enables, Disables };
  struct Case {
    const char* item;
    bool enabledBefore;
    Event event;
    bool enabledAfter;
  } cases[] = {
      {"fichierOuvrirunearchive", false, Event::Nothing, true},  // AutoEnable on
      {"fichierOuvrirunearchive", true, Event::Disables, false},
      {"FichierSauvegarderlesrésultats", true, Event::Nothing, false},  // AutoEnable off
      {"FichierSauvegarderlesrésultats", false, Event::Enables, true},
      {"aideatessarune", true, Event::Nothing, false},
      {"fenetrecouleurgris", false, Event::Nothing, true},  // in the sub-menu
      {"couleur", true, Event::Disables, false},
  };
  // All cases share the fixture's bar, so each one sets its own starting state before running the
  // pass.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    fw::MenuItem& item = Item(c.item);
    item.SetEnabled(c.enabledBefore);
    app.onEnable = [&] {
      // Checked inside the event: by then the automatic step has set the item to exactly its
      // AutoEnable flag, whatever enabledBefore was.
      EXPECT_EQ(item.Enabled(), item.AutoEnable) << "the event runs after the automatic step";
      // With Event::Nothing the automatic result stands. For example,
      // "FichierSauvegarderlesrésultats" starts enabled, has AutoEnable off and gets no event, so
      // it ends disabled.
      if (c.event != Event::Nothing) item.SetEnabled(c.event == Event::Enables);
    };
    app.EnablingPass();
    EXPECT_EQ(item.Enabled(), c.enabledAfter);
  }
}

TEST_F(MenuDispatch, ADisabledItemCannotBeChosen) {
  app.Bind("fichierSauvegarderlesrésultats");
  fw::MenuItem& save = Item("FichierSauvegarderlesrésultats");
  save.SetEnabled(true);  // the pass decides, not the state before it
  // The pass disables the item (AutoEnable off, no event), so both the menu choice and the
  // shortcut fail, leaving only two "pass" entries.
  EXPECT_FALSE(app.ChooseMenuItem(save));
  EXPECT_FALSE(app.TriggerShortcut("Cmd+S"));
  EXPECT_EQ(app.log, (std::vector<std::string>{"pass", "pass"}));

  // Once the event enables the item, the same shortcut reaches the handler.
  app.onEnable = [&] { save.SetEnabled(true); };
  EXPECT_TRUE(app.TriggerShortcut("Cmd+S"));
  EXPECT_EQ(app.log.back(), "fichierSauvegarderlesrésultats");
}

TEST_F(MenuDispatch, AnItemInADisabledMenuCannotBeChosen) {
  app.Bind("fenetrecouleurnoir");
  // The event disables the sub-menu that holds the item, and that alone stops the item from being
  // chosen.
  app.onEnable = [&] { Item("couleur").SetEnabled(false); };
  EXPECT_FALSE(app.ChooseMenuItem(Item("fenetrecouleurnoir")));
  Item("fenetrecouleurnoir").SetVisible(false);
  // The event may be cleared to nullptr; the pass must accept having none.
  app.onEnable = nullptr;
  // The item is hidden, so it still cannot be chosen even though no event disables anything.
  EXPECT_FALSE(app.ChooseMenuItem(Item("fenetrecouleurnoir")));  // hidden
}

TEST_F(MenuDispatch, ShortcutsRunThePassFirstAndMatchTheNotation) {
  app.Bind("aideatessarune");
  app.Bind("fichierOuvrirunearchive");
  // The help item has AutoEnable off, so it needs this event; the open item is enabled by the
  // automatic step.
  app.onEnable = [&] { Item("aideatessarune").SetEnabled(true); };
  struct Case {
    const char* shortcut;
    bool chosen;
    const char* handler;
  } cases[] = {
      {"Cmd+?", true, "aideatessarune"},
      {"cmd+o", true, "fichierOuvrirunearchive"},
      {"Cmd+Shift+O", false, ""},
      {"Cmd+X", false, ""},
      {"", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shortcut);
    // The log is cleared for each case, so a failed case's entries do not count against the next
    // one.
    app.log.clear();
    // Matching ignores case ("cmd+o"), but an extra Shift, a key no item has, or an empty string
    // chooses nothing.
    EXPECT_EQ(app.TriggerShortcut(c.shortcut), c.chosen);
    // The log is checked only when an item is chosen; whether the pass runs for a key that matches
    // nothing is not tested here.
    if (c.chosen) {
      EXPECT_EQ(app.log, (std::vector<std::string>{"pass", c.handler}));
    }
  }
}

}  // namespace
