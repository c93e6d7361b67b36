// Event handlers of the standard form of the main window.
#include "core/App.h"
#include "core/PrefsFolder.h"
#include "framework/files/FolderItem.h"
#include "framework/files/SaveFile.h"
#include "mainwindow/Closing.h"
#include "mainwindow/DropZone.h"
#include "mainwindow/FPR.h"
#include "mainwindow/IncludeBoxes.h"
#include "mainwindow/fnano.h"
#include "punctuation/Fponctuation.h"

// --- Drop zone -------------------------------------------------------------

void FPRWindow::Canvas5_DropObject(fw::DragItem& item, int) { dropzone::Receive(item); }

// The standard and nano forms call the same dropzone helpers, each with its own canvas, so a drop
// acts the same in either.
bool FPRWindow::Canvas5_DragOver(int, int, const fw::DragItem&, int) { return dropzone::DragOver(*Canvas5); }

bool FPRWindow::Canvas5_MouseDown(int, int) { return dropzone::MouseDown(); }

// --- Include check boxes ---------------------------------------------------

void FPRWindow::CBinvisibles_Action() {
  // Passes this form's progress visibility; while it shows, the click is refused and undone.
  includeboxes::StandardBoxChanged(*CBinvisibles, *fnano().CBinvisibles, ProgressBar1->Visible());
}

void FPRWindow::CBponctuation_Action() {
  includeboxes::StandardBoxChanged(*CBponctuation, *fnano().CBponctuation, ProgressBar1->Visible());
}

// --- Form buttons ----------------------------------------------------------

void FPRWindow::BevelButton1_Action() {
  // The FenetreNano check tells which form is in force, so the same button switches to the other
  // one.
  if (FenetreNano().Checked())
    App().Standard();
  else
    App().Nano();
}

// The button opens the punctuation window when it is hidden; otherwise it hands over to that
// window's Pourcancelclose.
void FPRWindow::BevelButton2_Action() {
  if (!Fponctuation().Visible())
    App().OuvrirFponctuation();
  else
    Fponctuation().Pourcancelclose();
}

// --- Welcome panels --------------------------------------------------------

void FPRWindow::CBneplus_Action() {
  // The marker "Acc" in the preferences folder: present, the welcome panels
  // stay hidden at later starts.
  const fw::FolderItem marker = DossierPreferences().Child("Acc");
  // Checked writes an empty marker file; unchecked deletes the marker only if it exists, so
  // unchecking with no marker does nothing.
  if (CBneplus->Value())
    fw::SaveFile(marker.Path(), "");
  else if (marker.Exists())
    marker.Delete();
}

// --- Window events ---------------------------------------------------------

void FPRWindow::Event_Open() {
  // Both tables get their six columns, 0 to 5, right-aligned.
  for (int column = 0; column < 6; ++column) {
    LBcaracteres->SetColumnAlignment(column, fw::Align::Right);
    ListBox1->SetColumnAlignment(column, fw::Align::Right);
  }
  dropzone::Configure(*Canvas5);
  BevelButton2->SetTextColor(fw::Color(0xF51077));
}

// The button appears pressed only while the window is active and the punctuation menu item is
// checked; deactivation always releases it.
void FPRWindow::Event_Activate() { BevelButton2->SetValue(fenetreponctuation().Checked()); }

void FPRWindow::Event_Deactivate() { BevelButton2->SetValue(false); }

// Both search fields are locked to the bottom edge again at each resize step.
void FPRWindow::Event_Resizing() {
  textfield2->LockBottom = true;
  TextField3->LockBottom = true;
}

// Both forms send closing through closing::, so either one closes the program the same way.
bool FPRWindow::Event_CancelClose(bool) { return closing::CloseRequested(); }

void FPRWindow::Event_Close() { closing::Closed(); }
