// Files and folders by path, over std::filesystem and POSIX calls.
#include "framework/files/FolderItem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace fw {

namespace {

// The path without trailing separators ("/" stays "/").
std::string_view Trimmed(std::string_view p) {
  while (p.size() > 1 && p.back() == '/') p.remove_suffix(1);
  return p;
}

}  // namespace

String FolderItem::Name() const {
  const std::string_view p = Trimmed(path_);
  if (p == "/") return {};
  const std::size_t slash = p.rfind('/');
  return String(slash == std::string_view::npos ? p : p.substr(slash + 1));
}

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
  if (IsNull() || name.empty() || name == "." || name == ".." || name.find('/') != String::npos ||
      name.find('\0') != String::npos) {
    return {};
  }
  String p = path_;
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
  return fs::is_directory(path_, ec);
}

bool FolderItem::Delete() const {
  std::error_code ec;
  return !IsNull() && fs::remove(path_, ec) && !ec;
}

std::vector<String> FolderItem::ItemNames() const {
  std::vector<String> names;
  if (IsNull()) return names;
  std::error_code ec;
  for (fs::directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec)) {
    names.push_back(it->path().filename().string());
  }
  return names;
}

std::optional<std::string> FolderItem::ReadAll(std::int64_t maxBytes) const {
  ReadResult read = ReadWholeFile(*this, maxBytes);
  if (!read) return std::nullopt;
  return std::move(read.bytes);
}

namespace {

// The refusal of anything but a regular file, from its status.
FileError TypeError(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return FileError::IsFolder;
  if (!S_ISREG(st.st_mode)) return FileError::NotRegularFile;
  return FileError::None;
}

ReadResult Failed(FileError error) { return ReadResult{{}, error}; }

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

ReadResult ReadWholeFile(const FolderItem& file, std::int64_t maxBytes) {
  if (file.IsNull()) return Failed(FileError::NotFound);
  if (maxBytes < 0) return Failed(FileError::TooLarge);
  const char* path = file.Path().c_str();
  // The type is known before the file is opened: opening a FIFO would wait
  // for a writer, and a device may not answer at all.
  struct stat st {};
  if (::stat(path, &st) != 0) return Failed(FileErrorFromErrno(errno));
  if (FileError e = TypeError(st); e != FileError::None) return Failed(e);
  if (st.st_size > maxBytes) return Failed(FileError::TooLarge);

  // Non-blocking, in case the file was replaced by a FIFO since the check;
  // the open file's own status is what counts.
  const Descriptor fd(::open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (fd.get() < 0) return Failed(FileErrorFromErrno(errno));
  if (::fstat(fd.get(), &st) != 0) return Failed(FileErrorFromErrno(errno));
  if (FileError e = TypeError(st); e != FileError::None) return Failed(e);
  if (st.st_size > maxBytes) return Failed(FileError::TooLarge);

  ReadResult result;
  result.bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    const ssize_t got = ::read(fd.get(), buf, sizeof buf);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Failed(FileErrorFromErrno(errno));
    if (got == 0) break;
    // The file may grow while it is read.
    if (static_cast<std::int64_t>(result.bytes.size()) + got > maxBytes) return Failed(FileError::TooLarge);
    result.bytes.append(buf, static_cast<std::size_t>(got));
  }
  return result;
}

bool IsSafeFileName(const String& name) {
  constexpr std::size_t kMaxNameBytes = 255;  // longest name a Linux file system takes
  return !name.empty() && name.size() <= kMaxNameBytes && name.front() != '.' && name.find('/') == String::npos &&
         name.find('\0') == String::npos;
}

}  // namespace fw
