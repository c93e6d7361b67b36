// The folders the program knows: configuration, documents, installed data.
#include <pwd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QStandardPaths>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "framework/FolderItem.h"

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
  if (QCoreApplication::instance() != nullptr)
    return FolderItem(QCoreApplication::applicationFilePath().toStdString());
  return {};
}

FolderItem SpecialFolder::Resources() {
  // Installed: <prefix>/bin/tessarune beside <prefix>/share/tessarune.
  const FolderItem exe = Executable();
  if (!exe.IsNull()) {
    const fs::path installed = (fs::path(exe.Path()).parent_path() / ".." / "share" / "tessarune").lexically_normal();
    std::error_code ec;
    if (fs::is_directory(installed, ec)) return FolderItem(installed.string());
  }
  // Run from the build folder: the source tree's data folder.
  return FolderItem(TESSARUNE_SOURCE_DATA_DIR);
}

}  // namespace fw
