// The folders the program knows: configuration, documents, installed data.
#include <pwd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QStandardPaths>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>

#include "framework/files/FolderItem.h"
#include "framework/Seams.h"

namespace fs = std::filesystem;

namespace fw {

namespace {

String HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) return pw->pw_dir;
  return "/";
}

}  // namespace

FolderItem SpecialFolder::Preferences() {
  // A relative $XDG_CONFIG_HOME is invalid and ignored, as the XDG rules say.
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg != nullptr && xdg[0] == '/') return FolderItem(xdg);
  return FolderItem(HomeFolder() + "/.config");
}

FolderItem SpecialFolder::Documents() {
  const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!docs.isEmpty()) return FolderItem(docs.toStdString());
  return FolderItem(HomeFolder());
}

FolderItem SpecialFolder::Executable() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && !exe.empty()) return FolderItem(exe.string());
  if (QCoreApplication::instance() != nullptr) return FolderItem(QCoreApplication::applicationFilePath().toStdString());
  return {};
}

FolderItem SpecialFolder::Resources() {
  if (const std::optional<FolderItem> chosen = detail::ResourcesFolderForTests()) return *chosen;
  // <prefix>/bin/tessarune beside <prefix>/share/tessarune: installed, or in
  // the build folder, where share/tessarune links to the source data.
  const FolderItem exe = Executable();
  if (exe.IsNull()) return {};
  return FolderItem((fs::path(exe.Path()).parent_path() / ".." / "share" / "tessarune").lexically_normal().string());
}

}  // namespace fw
