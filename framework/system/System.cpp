// Localized texts, addresses and documents opened with the desktop's
// default programs, and the numbered scripts of the application.
#include "framework/system/System.h"

#include <QDesktopServices>
#include <QUrl>

#include "framework/toolkit/QtText.h"
#include "framework/Seams.h"

namespace fw {

namespace {
// Function-local statics are built on first call, so either table can be used from another
// static's initializer.
std::map<String, String>& LocalizedTable() {
  static std::map<String, String> table;
  return table;
}
std::map<int, std::function<void()>>& Scripts() {
  static std::map<int, std::function<void()>> scripts;
  return scripts;
}
}  // namespace

String GetLocalizedString(const String& qualifiedName, const String& defaultText) {
  const auto& table = LocalizedTable();
  const auto it = table.find(qualifiedName);
  return it == table.end() ? defaultText : it->second;
}

// Replaces the whole table: an empty map brings back every default text.
void SetLocalizedStrings(std::map<String, String> table) { LocalizedTable() = std::move(table); }

bool ShowURL(const String& url) {
  // Under tests the address is only recorded and counts as opened.
  if (detail::TestMode()) {
    detail::RecordOpenedDocument(url);
    return true;
  }
  return QDesktopServices::openUrl(QUrl(detail::ToQ(url)));
}

bool OpenDocumentWithDefaultApplication(const FolderItem& file) {
  if (file.IsNull()) return false;
  // A missing file is still recorded; the result then follows whether the file exists.
  if (detail::TestMode()) {
    detail::RecordOpenedDocument(file.Path());
    return file.Exists();
  }
  if (!file.Exists()) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(detail::ToQ(file.Path())));
}

void ScriptExecute(int id) {
  // Recorded before the lookup, so an unregistered number still shows in tests; an unregistered
  // number or an empty body does nothing.
  detail::RecordScript(id);
  const auto it = Scripts().find(id);
  if (it != Scripts().end() && it->second) it->second();
}

// Registering the same number again replaces its earlier body.
void RegisterScript(int id, std::function<void()> body) { Scripts()[id] = std::move(body); }

}  // namespace fw
