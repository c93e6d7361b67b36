// The toolkit's own dialogs that the program opens (the print dialog, the
// open and save dialogs, the file chooser of the print dialog's "..."
// button), opened the program's way on a real display and driven as a person
// drives them: the buttons that make more widgets pressed, the new folder's
// name editor open. The real dialogs need fw::testing::UseRealFileDialogs.
#pragma once

#include <functional>
#include <string>

#include "framework/files/FolderItem.h"

class QDialog;
class QLineEdit;
class QWidget;

namespace toolkitdialogs {

// How long a wait for a sign of the dialogs (shown, focused, opened) may
// take before the test gives up. Each wait ends on its sign; the bound only
// ends one that never comes. A save dialog's new folder took over 5 s to be
// edited on a machine at a load of 20-36.
inline constexpr int kSignMs = 60000;

// Runs `open`, which shows a modal dialog and returns once it is closed. Once
// the dialog is shown and active, `inside` runs with it from the dialog's
// event loop; the dialog is then cancelled. Returns what `inside` returned
// (whether it found what it looked for); false when no dialog came.
bool Inside(const std::function<void()>& open, const std::function<bool(QDialog&)>& inside);

// The program's ways to the dialogs (each returns once the dialog is closed).
void OpenPrintDialog();                             // fw::OpenPrinter
void OpenOpenDialog(const fw::FolderItem& folder);  // fw::ShowOpenDialog, starting in `folder`
void OpenSaveDialog();                              // fw::GetSaveFolderItem
// A dialog made at run time, long after start-up, as a toolkit dialog makes
// its widgets later: an editable combo box ("combo"), a line edit ("line")
// and a spin box ("spin"), each holding a text ("nom", "nom", "3"). Modal;
// returns once it is closed.
void OpenWidgetsMadeLater();

// The print dialog's "Options >>": its options (copies, order...) shown.
// False when the button is not there.
bool ShowPrintOptions(QDialog& print);
// The print dialog's "Propriétés" and "..." buttons pressed: each opens a
// dialog of its own (for Inside) and returns once it is closed.
void OpenPrintProperties(QDialog& print);
void OpenPrintFileChooser(QDialog& print);
// A file dialog's "Créer un nouveau dossier": the new folder's name editor,
// with the focus (nullptr when it did not come, and what was seen printed).
QLineEdit* NewFolderEditor(QDialog& files);

// The line edit that holds the text of `w`: itself, or that of a spin box
// or an editable combo box (nullptr: none).
QLineEdit* TextOf(QWidget& w);
// A widget's class and object name, for messages.
std::string Describe(const QWidget& w);

}  // namespace toolkitdialogs
