// The standard form of the main window: drop zone, progress, totals, the
// ranked results table and its searches, the include check boxes, the
// welcome panels. It owns the counting thread t1.
#pragma once

#include <memory>

#include "core/t.h"
#include "framework/controls/Controls.h"
#include "framework/listbox/ListBox.h"
#include "framework/menus/Menu.h"
#include "framework/windows/Window.h"

class FPRWindow : public fw::Window {
 public:
  FPRWindow();
  ~FPRWindow() override;

  // Properties.
  bool textchangebloque = false;  // guard of the two search fields
  int Xd = 0;                     // last mouse X seen by the grip
  bool cellcliquee = false;       // a table click is writing the search field

  // The counting thread (the single instance of t).
  std::unique_ptr<t> t1;

  // Controls, in creation order.
  fw::ProgressBar* ProgressBar1 = nullptr;
  fw::BevelButton* BevelButton1 = nullptr;
  fw::Canvas* Canvas5 = nullptr;
  fw::ListBox* ListBox1 = nullptr;
  fw::TextField* textfield2 = nullptr;
  fw::Canvas* Canvas3 = nullptr;
  fw::TextField* TextField3 = nullptr;
  fw::Canvas* Canvas4 = nullptr;
  fw::CheckBox* CBinvisibles = nullptr;
  fw::Label* STCBinvisibles = nullptr;
  fw::CheckBox* CBponctuation = nullptr;
  fw::Label* STencours = nullptr;
  fw::BevelButton* BBeffacer = nullptr;
  fw::Canvas* Canvas6 = nullptr;
  fw::Label* STintrouvable = nullptr;
  fw::Label* STinfosr = nullptr;
  fw::Canvas* Canvas7 = nullptr;
  fw::Label* STCBponctuation = nullptr;
  fw::ListBox* LBcaracteres = nullptr;
  fw::Label* STinfos = nullptr;
  fw::Canvas* Canvasaccueil1 = nullptr;
  fw::Label* LAaccueil1 = nullptr;
  fw::Label* LABfenetreponct = nullptr;
  fw::BevelButton* BevelButton2 = nullptr;
  fw::Canvas* CanvasAccueil2 = nullptr;
  fw::Label* LAaccueil2 = nullptr;
  fw::CheckBox* CBneplus = nullptr;
  fw::Label* LAneplus = nullptr;

  // Menu items of the window's menu bar that its handlers read.
  fw::MenuItem& fenetrecouleurnoir();
  fw::MenuItem& fenetreponctuation();
  fw::MenuItem& FenetreNano();

  // Empties both search fields without searching.
  void Effacerrecherches();
  // Hides the two welcome panels.
  void Accueilinvisible();

  // Event handlers.
  void Canvas5_DropObject(fw::DragItem& item, int action);
  bool Canvas5_DragOver(int x, int y, const fw::DragItem& item, int action);
  bool Canvas5_MouseDown(int x, int y);
  void CBinvisibles_Action();
  void CBponctuation_Action();
  void BevelButton1_Action();
  void BevelButton2_Action();
  void CBneplus_Action();
  bool LBcaracteres_CellBackgroundPaint(fw::Graphics& g, int row, int column);
  bool ListBox1_CellBackgroundPaint(fw::Graphics& g, int row, int column);
  bool LBcaracteres_CellTextPaint(fw::Graphics& g, int row, int column, int x, int y);
  bool LBcaracteres_HeaderPressed(int column);
  bool LBcaracteres_CellClick(int row, int column, int x, int y);
  void LBcaracteres_Change();
  void textfield2_TextChange();
  void TextField3_TextChange();
  bool textfield2_MouseDown(int x, int y);
  bool TextField3_MouseDown(int x, int y);
  void textfield2_GotFocus();
  void TextField3_GotFocus();
  void textfield2_LostFocus();
  void TextField3_LostFocus();
  void BBeffacer_Action();
  void Canvas7_MouseEnter();
  void Canvas7_MouseExit();
  bool Canvas7_MouseDown(int x, int y);
  void Canvas7_MouseDrag(int x, int y);
  // One drag step of the grip to the window X mouseX (the drag handler
  // passes the mouse's position).
  void GripDragTo(int mouseX);
  void Event_Open();
  bool Event_CancelClose(bool appQuitting);
  void Event_Close();
  void Event_Activate();
  void Event_Deactivate();
  void Event_Resizing();

 private:
  void Layout();
  void CreateControls();
  void BindEvents();
  // The row whose code reads as `code` (-1: none), and showing a found row.
  int TrouverCode(double code) const;
  void MontrerLigneTrouvee(int row);
  // Searches the character of a row of the table, as a click on it does.
  void ChercherLigne(int row);
};

// The standard main window, created from its layout on first use.
FPRWindow& FPR();
