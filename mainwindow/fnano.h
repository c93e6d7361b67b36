// The nano form of the main window: a small floating window with the drop
// zone, the include check boxes, the progress and the totals.
#pragma once

#include "framework/controls/Controls.h"
#include "framework/windows/Window.h"

class fnanoWindow : public fw::Window {
 public:
  fnanoWindow();

  fw::Canvas* Canvas5 = nullptr;
  fw::CheckBox* CBinvisibles = nullptr;
  fw::ProgressBar* ProgressBar1 = nullptr;
  fw::BevelButton* BevelButton1 = nullptr;
  fw::CheckBox* CBponctuation = nullptr;
  fw::Label* STinfosr = nullptr;
  fw::Label* STCBponctuation = nullptr;
  fw::Label* STencours = nullptr;
  fw::Label* STCBinvisibles = nullptr;
  fw::Label* STinfos = nullptr;

  // Event handlers.
  void Canvas5_DropObject(fw::DragItem& item, int action);
  bool Canvas5_DragOver(int x, int y, const fw::DragItem& item, int action);
  bool Canvas5_MouseDown(int x, int y);
  void CBinvisibles_Action();
  void CBponctuation_Action();
  void BevelButton1_Action();
  void Event_Activate();
  bool Event_CancelClose(bool appQuitting);
  void Event_Close();
};

// The nano main window, created hidden from its layout on first use.
fnanoWindow& fnano();
