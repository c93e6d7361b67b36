// Files and folders by path, over std::filesystem and POSIX calls.
#include "framework/FolderItem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace fw {

namespace {

// The path without trailing separators ("/" stays "/").
std::string_view Trimmed(std::string_view p) {
  while (p.size() > 1 && p.back() == '/') p.remove_suffix(1);
  return p;
}

}  // namespace

// Trailing separators are cut first, so "/a/b/" gives "b"; the root gives an empty name, and a
// path without any slash is its own name.
String FolderItem::Name() const {
  const std::string_view p = Trimmed(path_);
  if (p == "/") return {};
  const std::size_t slash = p.rfind('/');
  return String(slash == std::string_view::npos ? p : p.substr(slash + 1));
}

// Separators left before the last name are trimmed, so "/a//b" gives "/a"; "/a" leaves an empty
// parent, which becomes "/". A relative path without a slash, such as "a", has no parent and gives
// a null item.
FolderItem FolderItem::Parent() const {
  const std::string_view p = Trimmed(path_);
  if (p.empty() || p == "/") return {};
  std::size_t slash = p.rfind('/');
  if (slash == std::string_view::npos) return {};
  std::string_view parent = p.substr(0, slash);
  parent = Trimmed(parent);
  return FolderItem(parent.empty() ? String("/") : String(parent));
}

FolderItem FolderItem::Child(const String& name) const {
  // A name that would climb out of this folder, reach into a deeper one or cut the C string short
  // gives a null item rather than a path outside it.
  if (IsNull() || name.empty() || name == "." || name == ".." ||
      name.find('/') != String::npos || name.find('\0') != String::npos) {
    return {};
  }
  String p = path_;
  // The separator is added only when missing, so "/" and "x" give "/x" rather than "//x".
  if (p.back() != '/') p.push_back('/');
  return FolderItem(p + name);
}

bool FolderItem::Exists() const {
  std::error_code ec;
  return !IsNull() && fs::exists(path_, ec);
}

bool FolderItem::Directory() const {
  std::error_code ec;
  return !IsNull() && fs::is_directory(path_, ec);
}

std::int64_t FolderItem::Length() const {
  struct stat st {};
  if (IsNull() || ::stat(path_.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<std::int64_t>(st.st_size);
}

bool FolderItem::CreateAsFolder() const {
  if (IsNull()) return false;
  std::error_code ec;
  fs::create_directories(path_, ec);
  // Success means a folder stands at the path afterwards, so one that already existed counts as
  // created.
  return fs::is_directory(path_, ec);
}

bool FolderItem::Delete() const {
  std::error_code ec;
  // fs::remove takes only a file or an empty folder; nothing at the path gives false.
  return !IsNull() && fs::remove(path_, ec) && !ec;
}

std::vector<String> FolderItem::ItemNames() const {
  std::vector<String> names;
  if (IsNull()) return names;
  std::error_code ec;
  // The listing stops at the first error and returns the names read up to then.
  for (fs::directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec)) {
    names.push_back(it->path().filename().string());
  }
  return names;
}

std::optional<std::string> FolderItem::ReadAll(std::int64_t maxBytes) const {
  if (IsNull() || maxBytes < 0) return std::nullopt;
  const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  // Only a regular file's size is checked in advance; pipes and devices are held to the limit by
  // the loop below.
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode) || (S_ISREG(st.st_mode) && st.st_size > maxBytes)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string data;
  if (S_ISREG(st.st_mode)) data.reserve(static_cast<std::size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buf, sizeof buf);
    if (got < 0 && errno == EINTR) continue;
    // With maxBytes 10, a read that brings 12 bytes gives 0 + 12 > 10, and the whole read fails.
    if (got < 0 || static_cast<std::int64_t>(data.size()) + got > maxBytes) {
      ::close(fd);  // unreadable, or grew past the limit while being read
      return std::nullopt;
    }
    if (got == 0) break;
    data.append(buf, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return data;
}

bool IsSafeFileName(const String& name) {
  constexpr std::size_t kMaxNameBytes = 255;  // longest name a Linux file system takes
  // A leading dot refuses ".", ".." and hidden names alike.
  return !name.empty() && name.size() <= kMaxNameBytes && name.front() != '.' &&
         name.find('/') == String::npos && name.find('\0') == String::npos;
}

}  // namespace fw
