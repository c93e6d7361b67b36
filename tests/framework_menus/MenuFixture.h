// A small menu bar built from a table, like the program's, and an
// application object that records its enabling passes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/run/Application.h"
#include "framework/menus/Menu.h"

namespace menutest {

struct ItemRow {
  const char* parent;  // "" : the bar itself; "FenetreMenu/couleur" : a sub-menu
  const char* name;
  const char* text;
  const char* shortcut;
  bool autoEnable;
};

// fileMenu, EditMenu, FenetreMenu (with the sub-menu couleur) and aideMenu.
const std::vector<ItemRow>& SampleRows();
std::unique_ptr<fw::MenuBar> BuildBar(const std::vector<ItemRow>& rows);

class RecordingApp : public fw::Application {
 public:
  void Event_EnableMenuItems() override {
    ++passes;
    log.push_back("pass");
    if (onEnable) onEnable();
  }
  // A handler that logs its name and counts.
  void Bind(const std::string& name) {
    AddMenuHandler(name, [this, name] {
      log.push_back(name);
      return true;
    });
  }

  int passes = 0;
  std::vector<std::string> log;
  std::function<void()> onEnable;
};

}  // namespace menutest
