// The nano form of the main window: layout and event handlers.
#include "mainwindow/fnano.h"

#include "core/App.h"
#include "core/MenuBar1.h"
#include "core/Pictures.h"
#include "mainwindow/Closing.h"
#include "mainwindow/DropZone.h"
#include "mainwindow/FPR.h"
#include "mainwindow/IncludeBoxes.h"
#include "framework/windows/Placement.h"
#include "punctuation/Fponctuation.h"
#include "texts/Module1.h"

using fw::placement::LabelStyle;
using fw::placement::Put;
using fw::placement::PutLabel;

// The single nano window comes from ImplicitInstance, so every call returns the same window.
fnanoWindow& fnano() { return fw::ImplicitInstance<fnanoWindow>(); }

// A floating window, which keeps the nano form above ordinary windows.
fnanoWindow::fnanoWindow() : fw::Window(fw::WindowKind::Floating) {
  SetIcon(icone64());
  // The window is 205 by 52 pixels, and it can shrink to 53 by 50.
  Apply({.title = Module1::Sanstitre(),
         .width = 205,
         .height = 52,
         .minWidth = 53,
         .minHeight = 50,
         .backColor = fw::Color(0xFFFFFF)});

  // The canvas fills the window but for one pixel on each side and is locked to all four edges, so
  // it grows with the window and the whole form accepts drops.
  Canvas5 = Put<fw::Canvas>(*this, "Canvas5", nullptr, {1, 1, 203, 50}, "LTRB", 8);
  Canvas5->AcceptTabs = true;
  Canvas5->SetAcceptFocus(false);

  // The check boxes are children of Canvas5 and start checked.
  CBinvisibles = Put<fw::CheckBox>(*this, "CBinvisibles", Canvas5, {6, 25, 47, 22}, "LT", 2);
  CBinvisibles->SetTextSize(9);
  CBinvisibles->SetValue(true);

  // The bar starts hidden; its visibility is what the include-box handlers receive as
  // progressShown, so a box click is refused while it shows.
  ProgressBar1 = Put<fw::ProgressBar>(*this, "ProgressBar1", Canvas5, {62, 25, 109, 21}, "TR", 1);
  ProgressBar1->SetMaximum(100);
  ProgressBar1->SetValue(0);
  ProgressBar1->SetVisible(false);
  ProgressBar1->SetAccessibleName(Module1::LAprogression());

  // The "+" button switches back to the standard form.
  BevelButton1 = Put<fw::BevelButton>(*this, "BevelButton1", Canvas5, {176, 22, 24, 24}, "LT", 3);
  BevelButton1->SetCaption("+");
  BevelButton1->SetTextColor(fw::Color(0x000000));
  BevelButton1->SetAccessibleName(Module1::Standard());  // reachable by Tab too

  CBponctuation = Put<fw::CheckBox>(*this, "CBponctuation", Canvas5, {6, 3, 47, 22}, "TR", 1);
  CBponctuation->SetTextSize(9);
  CBponctuation->SetValue(true);

  // The totals' three lines end at the window's bottom edge.
  STinfosr = PutLabel(*this, "STinfosr", nullptr, {74, 3, 95, 49}, "T", 2, "",
                      LabelStyle{12, true, fw::Color(0x000000), fw::Align::Right});
  // The box's caption ends where the status label begins, which lies on the
  // window beside it rather than inside it.
  STCBponctuation =
      PutLabel(*this, "STCBponctuation", nullptr, {26, 3, 36, 22}, "LT", 9, Module1::LPonct(), LabelStyle{9, false});
  STencours = PutLabel(*this, "STencours", nullptr, {62, 4, 116, 19}, "TR", 0, "", LabelStyle{12, false});
  STCBinvisibles =
      PutLabel(*this, "STCBinvisibles", nullptr, {26, 26, 132, 20}, "LT", 10, Module1::LFinv(), LabelStyle{9, false});
  STinfos =
      PutLabel(*this, "STinfos", nullptr, {62, 3, 34, 49}, "LT", 1, Module1::LFbrutnetdiff(), LabelStyle{12, true});

  // The lambdas capture this, and the window is the lasting implicit instance, so they stay valid
  // for its lifetime.
  Canvas5->DragOver = [this](int x, int y, const fw::DragItem& item, int action) {
    return Canvas5_DragOver(x, y, item, action);
  };
  Canvas5->MouseDown = [this](int x, int y) { return Canvas5_MouseDown(x, y); };
  Canvas5->DropObject = [this](fw::DragItem& item, int action) { Canvas5_DropObject(item, action); };
  // This is the same setup the standard form gives its drop canvas when it opens.
  dropzone::Configure(*Canvas5);
  CBinvisibles->Action = [this] { CBinvisibles_Action(); };
  BevelButton1->Action = [this] { BevelButton1_Action(); };
  CBponctuation->Action = [this] { CBponctuation_Action(); };

  Activate = [this] { Event_Activate(); };
  CancelClose = [this](bool appQuitting) { return Event_CancelClose(appQuitting); };
  CloseEvent = [this] { Event_Close(); };

  // The window is hidden only after all controls and handlers are in place.
  SetVisible(false);
}

// --- Drop zone: as the standard form's -------------------------------------

void fnanoWindow::Canvas5_DropObject(fw::DragItem& item, int) { dropzone::Receive(item); }

bool fnanoWindow::Canvas5_DragOver(int, int, const fw::DragItem&, int) { return dropzone::DragOver(*Canvas5); }

bool fnanoWindow::Canvas5_MouseDown(int, int) { return dropzone::MouseDown(); }

// --- Include check boxes ---------------------------------------------------

void fnanoWindow::CBinvisibles_Action() {
  // A nano box change is handed to the standard form's matching box, which keeps the value the
  // statistics read.
  includeboxes::NanoBoxChanged(*CBinvisibles, *FPR().CBinvisibles, ProgressBar1->Visible());
}

void fnanoWindow::CBponctuation_Action() {
  includeboxes::NanoBoxChanged(*CBponctuation, *FPR().CBponctuation, ProgressBar1->Visible());
}

// --- "+" button and window events -------------------------------------------

void fnanoWindow::BevelButton1_Action() {
  // This uses the same test as the standard form's button, so both buttons switch to whichever
  // form is not in force.
  if (FenetreNano().Checked())
    App().Standard();
  else
    App().Nano();
}

// Clearing the focus on activation leaves no control holding the keyboard.
void fnanoWindow::Event_Activate() { ClearFocus(); }

// Closing the nano form follows the same request and close path as the standard form.
bool fnanoWindow::Event_CancelClose(bool) { return closing::CloseRequested(); }

void fnanoWindow::Event_Close() { closing::Closed(); }
