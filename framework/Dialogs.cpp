// Message boxes and file choosers. Under tests they record what they would
// show and take their answers from the queues of framework/Testing.h; with
// no queued answer they return at once, as cancelled.
#include "framework/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "framework/Application.h"
#include "framework/Window.h"
#include "framework/detail/QtText.h"
#include "framework/detail/Seams.h"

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

bool EndsWithIgnoringCase(const String& s, const String& suffix) {
  return s.size() >= suffix.size() && TextEquals(std::string_view(s).substr(s.size() - suffix.size()), suffix);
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

void MsgBox(const String& text) {
  detail::RecordMessage(text);
  if (detail::TestMode()) return;
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), detail::DisplayText(text),
                  QMessageBox::Ok, DialogParent(nullptr));
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

bool MessageDialog(const String& text, const String& actionCaption, const String& cancelCaption, Window* parent) {
  detail::RecordMessage(text);
  if (const auto answer = detail::NextMessageDialogAnswer()) return *answer;
  if (detail::TestMode()) return false;
  QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(), detail::DisplayText(text),
                  QMessageBox::NoButton, DialogParent(parent));
  box.setTextFormat(Qt::PlainText);
  QPushButton* action = box.addButton(detail::CaptionText(actionCaption), QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton(detail::CaptionText(cancelCaption), QMessageBox::RejectRole);
  box.setDefaultButton(action);
  box.setEscapeButton(cancel);
  if (parent) box.setWindowModality(Qt::WindowModal);
  box.exec();
  return box.clickedButton() == action;
}

FolderItem ShowOpenDialog(const OpenDialogOptions& options) {
  detail::RecordFileDialog("open: " + options.Title);
  if (const auto answer = detail::NextOpenDialogAnswer()) return *answer;
  if (detail::TestMode()) return {};
  QFileDialog dialog(DialogParent(nullptr), detail::OneLineText(options.Title),
                     detail::ToQ(options.InitialDirectory.Path()));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  if (!options.ActionButtonCaption.empty())
    dialog.setLabelText(QFileDialog::Accept, detail::OneLineText(options.ActionButtonCaption));
  if (!options.Filter.empty()) dialog.setNameFilter(detail::ToQ(options.Filter));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return FolderItem(detail::FromQ(dialog.selectedFiles().first()));
}

FolderItem GetSaveFolderItem(const String& fileTypeName, const String& defaultName) {
  detail::RecordFileDialog("save: " + defaultName);
  if (const auto answer = detail::NextSaveDialogAnswer()) return detail::WithExtension(*answer, fileTypeName);
  if (detail::TestMode()) return {};
  QFileDialog dialog(DialogParent(nullptr));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDirectory(detail::ToQ(SpecialFolder::Documents().Path()));
  dialog.selectFile(detail::ToQ(defaultName));
  const String ext = ExtensionOf(fileTypeName);
  if (!ext.empty())
    dialog.setNameFilters({detail::ToQ(fileTypeName + " (*" + ext + ")"), QObject::tr("All files (*)")});
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return detail::WithExtension(FolderItem(detail::FromQ(dialog.selectedFiles().first())), fileTypeName);
}

}  // namespace fw
