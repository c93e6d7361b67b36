// A file or folder of the file system, named by its path.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/files/FileError.h"
#include "framework/text/Text.h"

namespace fw {

class BinaryStream;

class FolderItem {
 public:
  FolderItem() = default;
  explicit FolderItem(String path) : path_(std::move(path)) {}

  const String& Path() const { return path_; }
  bool IsNull() const { return path_.empty(); }
  String Name() const;
  FolderItem Parent() const;
  // The item of that name inside this folder. Refuses names that would leave
  // the folder (a separator, "." or ".."): the result is then null.
  FolderItem Child(const String& name) const;

  bool Exists() const;
  bool Directory() const;
  std::int64_t Length() const;  // bytes; -1 for a folder or when it cannot be read
  bool CreateAsFolder() const;  // creates missing parents too; true on success
  bool Delete() const;          // a file, or an empty folder
  // Names of the items of this folder, in the order the file system lists them.
  std::vector<String> ItemNames() const;

  // Whole content of the file, or nothing when ReadWholeFile fails.
  std::optional<std::string> ReadAll(std::int64_t maxBytes = INT64_MAX) const;

  friend bool operator==(const FolderItem& a, const FolderItem& b) { return a.path_ == b.path_; }

 private:
  String path_;
};

// The content of a file read whole, or why it could not be read.
struct ReadResult {
  std::string bytes;
  FileError error = FileError::None;
  explicit operator bool() const { return error == FileError::None; }
};

// The one way the program reads a file. Only a regular file is opened: a
// folder, a FIFO, a device or a socket is refused before anything is opened,
// so no reader can block on it. A file larger than maxBytes is refused whole.
ReadResult ReadWholeFile(const FolderItem& file, std::int64_t maxBytes);

// Folders the program knows.
struct SpecialFolder {
  // The user's configuration folder ($XDG_CONFIG_HOME, else ~/.config).
  static FolderItem Preferences();
  // The user's documents folder.
  static FolderItem Documents();
  // The data folder (pictures, help documents), found from the executable:
  // ../share/tessarune, whether it exists or not. The build folder has one
  // for the program built there.
  static FolderItem Resources();
  // The running executable.
  static FolderItem Executable();
};

// A name that becomes a file name inside a folder of the program: not empty,
// no path separator, not "." or "..", no leading dot.
bool IsSafeFileName(const String& name);

}  // namespace fw
