// Message boxes and file choosers. Under tests they record what they would
// show and take their answers from the queues of framework/Testing.h; with
// no queued answer they return at once, as cancelled.
#include "framework/system/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <memory>

#include "framework/run/Application.h"
#include "framework/windows/Window.h"
#include "framework/system/BoxText.h"
#include "framework/toolkit/QtText.h"
#include "framework/Seams.h"

namespace fw {

namespace {

QWidget* DialogParent(Window* parent) {
  if (parent && parent->widget()) return parent->widget();
  return QApplication::activeWindow();
}

// The first extension of a registered type (".vlk"), or "".
String ExtensionOf(const String& typeName) {
  const Application* app = TheApplication();
  const FileType* type = app ? app->FileTypeNamed(typeName) : nullptr;
  if (!type) return {};
  String ext = type->Extensions;
  const auto cut = ext.find_first_of(";, ");
  if (cut != String::npos) ext.erase(cut);
  if (!ext.empty() && ext.front() != '.') ext.insert(ext.begin(), '.');
  return ext;
}

}  // namespace

namespace detail {

// The chosen file with the type's extension, when its name lacks it (a name
// such as "Résultats 12.03" has a dot but no extension of this type, and
// would not be recognised as an archive when it is dropped later).
FolderItem WithExtension(const FolderItem& chosen, const String& typeName) {
  if (chosen.IsNull()) return chosen;
  const String ext = ExtensionOf(typeName);
  if (ext.empty() || EndsWithIgnoringCase(chosen.Path(), ext)) return chosen;
  return FolderItem(chosen.Path() + ext);
}

}  // namespace detail

namespace {

// The folder a file dialog starts in: the one asked for, or, when it does not
// exist (no Documents folder in the home folder), its nearest existing
// parent; the toolkit would otherwise take the missing folder's name for a
// file name typed in advance.
// Checked with Qt 6.4.2 (Debian 12); guarded by OpenDialogStart.AMissingFolderStartsInItsNearestParent
// (tests/framework_widgets/test_services.cpp).
QString ExistingFolder(const String& path) {
  QFileInfo info(detail::ToQ(path));
  while (!info.filePath().isEmpty() && !info.isDir()) {
    const QString parent = info.absolutePath();
    if (parent == info.absoluteFilePath()) break;
    info = QFileInfo(parent);
  }
  return info.isDir() ? info.absoluteFilePath() : QDir::homePath();
}

// A dialog run on the heap is deleted once done, unless its window took it
// along when it was closed during the dialog.
struct DeleteIfAlive {
  QPointer<QFileDialog> guard;
  void operator()(QFileDialog*) const { delete guard.data(); }
};

}  // namespace

// Once the program has begun to quit (fw::Quitting()), no dialog is made:
// there is no one left to answer it, and each one would hold the quit up (a
// thousand documents on the command line, each refused in a box of its own).
// Each returns as if it had been cancelled.

void MsgBox(const String& text) {
  if (Quitting()) return;
  detail::RecordMessage(text);
  if (detail::TestMode()) return;
  // On the heap: the window it belongs to may be closed, and so delete it,
  // while it is up (a quit asked for from outside).
  QPointer<QMessageBox> box = new QMessageBox(QMessageBox::NoIcon, QApplication::applicationDisplayName(), QString(),
                                              QMessageBox::Ok, DialogParent(nullptr));
  detail::SetBoxText(*box, text);
  box->exec();
  delete box.data();
}

bool MessageDialog(const String& text, const String& actionCaption, const String& cancelCaption, Window* parent,
                   DefaultButton defaultButton) {
  if (Quitting()) return false;
  detail::RecordMessage(text);
  if (const auto answer = detail::NextMessageDialogAnswer()) return *answer;
  if (detail::TestMode()) return false;
  QPointer<QMessageBox> box = new QMessageBox(QMessageBox::NoIcon, QApplication::applicationDisplayName(), QString(),
                                              QMessageBox::NoButton, DialogParent(parent));
  detail::SetBoxText(*box, text);
  QPushButton* action = box->addButton(detail::CaptionText(actionCaption), QMessageBox::AcceptRole);
  QPushButton* cancel = box->addButton(detail::CaptionText(cancelCaption), QMessageBox::RejectRole);
  box->setDefaultButton(defaultButton == DefaultButton::Cancel ? cancel : action);
  box->setEscapeButton(cancel);
  if (parent) box->setWindowModality(Qt::WindowModal);
  box->exec();
  if (!box) return false;  // deleted with its window: not answered
  const bool chosen = box->clickedButton() == action;
  delete box.data();
  return chosen;
}

FolderItem ShowOpenDialog(const OpenDialogOptions& options) {
  if (Quitting()) return {};
  detail::RecordFileDialog("open: " + options.Title);
  if (const auto answer = detail::NextOpenDialogAnswer()) return *answer;
  if (detail::TestMode() && !detail::RealFileDialogs()) return {};
  QPointer<QFileDialog> dialog = new QFileDialog(DialogParent(nullptr), detail::OneLineText(options.Title),
                                                 ExistingFolder(options.InitialDirectory.Path()));
  const std::unique_ptr<QFileDialog, DeleteIfAlive> owner(dialog.data(), DeleteIfAlive{dialog});
  dialog->setFileMode(QFileDialog::ExistingFile);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  if (!options.ActionButtonCaption.empty())
    dialog->setLabelText(QFileDialog::Accept, detail::OneLineText(options.ActionButtonCaption));
  if (!options.Filter.empty()) dialog->setNameFilter(detail::ToQ(options.Filter));
  if (dialog->exec() != QDialog::Accepted || !dialog || dialog->selectedFiles().isEmpty()) return {};
  return FolderItem(detail::FromQ(dialog->selectedFiles().first()));
}

FolderItem GetSaveFolderItem(const String& fileTypeName, const String& defaultName, const SaveDialogFilters& filters) {
  if (Quitting()) return {};
  detail::RecordFileDialog("save: " + defaultName);
  if (const auto answer = detail::NextSaveDialogAnswer()) return detail::WithExtension(*answer, fileTypeName);
  if (detail::TestMode() && !detail::RealFileDialogs()) return {};
  QPointer<QFileDialog> dialog = new QFileDialog(DialogParent(nullptr));
  const std::unique_ptr<QFileDialog, DeleteIfAlive> owner(dialog.data(), DeleteIfAlive{dialog});
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setDirectory(ExistingFolder(SpecialFolder::Documents().Path()));
  dialog->selectFile(detail::ToQ(defaultName));
  // The layer's own dialog: it adds the extension itself before it checks
  // for an existing file, so replacing a file is always asked.
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  const String ext = ExtensionOf(fileTypeName);
  if (!ext.empty()) {
    QStringList shown{detail::ToQ((filters.type.empty() ? fileTypeName : filters.type) + " (*" + ext + ")")};
    if (!filters.allFiles.empty()) shown << detail::ToQ(filters.allFiles + " (*)");
    dialog->setNameFilters(shown);
    dialog->setDefaultSuffix(detail::ToQ(ext.front() == '.' ? ext.substr(1) : ext));
  }
  for (;;) {
    if (dialog->exec() != QDialog::Accepted || !dialog || dialog->selectedFiles().isEmpty()) return {};
    const FolderItem chosen(detail::FromQ(dialog->selectedFiles().first()));
    const FolderItem final = detail::WithExtension(chosen, fileTypeName);
    // A name with a suffix of its own gets no default suffix from the
    // dialog: when the extended name exists, the dialog asks again with it,
    // in the folder chosen (a name typed with a path may name another folder
    // than the one the dialog shows).
    if (final.Path() == chosen.Path() || !final.Exists()) return final;
    dialog->selectFile(detail::ToQ(final.Path()));
  }
}

}  // namespace fw
