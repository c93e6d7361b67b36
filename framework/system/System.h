// Services of the system: localized texts, addresses and documents opened
// with the desktop's default application, the drop-zone script.
#pragma once

#include <functional>
#include <map>

#include "framework/files/FolderItem.h"
#include "framework/text/Text.h"

namespace fw {

// The text of the language in force under a qualified name ("Module1.Sanstitre"),
// or the default text when that language has none.
String GetLocalizedString(const String& qualifiedName, const String& defaultText);
// Texts of another language, keyed by qualified name (empty: built-in texts).
void SetLocalizedStrings(std::map<String, String> table);

// Opens an address (mailto:, https:) with the desktop's default program.
bool ShowURL(const String& url);
// Opens a document with its default application.
bool OpenDocumentWithDefaultApplication(const FolderItem& file);

// Runs a compiled script of the application's resources by its number, with
// no parameters. Script 168 brings the shown main window to the front.
void ScriptExecute(int id);
// Registers what a script number does.
void RegisterScript(int id, std::function<void()> body);

}  // namespace fw
