// Atomic saving: the content goes to a hidden temporary file in the target's
// folder (a dot-name, so that one left by a crash is never taken for one of
// the program's files when the folder is listed), written unbuffered through
// its descriptor so that every write's own result is seen, synced and closed
// with both checked; only then does a rename put it in the target's place.
#include "framework/files/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace fw {

namespace {

SaveResult Failure(FileError kind) { return SaveResult{false, kind}; }

SaveResult FailureFromErrno(int err) { return Failure(FileErrorFromErrno(err != 0 ? err : EIO)); }

// Every byte to the descriptor, each write checked; 0 or the errno.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    if (written == 0) return EIO;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// A saved link keeps pointing at its file: the file it names is replaced.
fs::path FileToReplace(const fs::path& path) {
  std::error_code ec;
  if (!fs::is_symlink(path, ec)) return path;
  const fs::path target = fs::canonical(path, ec);
  return ec ? path : target;
}

// A new hidden file beside `target`, made with O_EXCL so that nothing is
// ever written through a name that someone else made; -1 and errno on
// failure. Its name goes to `made`.
int CreateTemporary(const fs::path& target, std::string& made) {
  std::string stem = ".";
  stem += target.filename().string();  // appended: gcc 12 at -O3 warns on "." + name
  constexpr std::size_t kSuffix = 7;   // "." and six random letters
  if (stem.size() + kSuffix > NAME_MAX) stem = ".save";
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device seed;
  std::mt19937 random(seed());
  std::uniform_int_distribution<std::size_t> letter(0, sizeof(kLetters) - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = stem + ".";
    for (std::size_t i = 1; i < kSuffix; ++i) name += kLetters[letter(random)];
    made = (target.parent_path() / name).string();
    // 0666 less the user's umask for a new file, as any program's files.
    const int fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

SaveResult SaveFile(const String& path, std::string_view bytes) {
  if (path.empty()) return Failure(FileError::NotFound);
  std::error_code ec;
  if (fs::is_directory(path, ec)) return Failure(FileError::IsFolder);
  const fs::path target = FileToReplace(path);
  const fs::path folder = target.parent_path();
  if (!folder.empty()) {
    // A folder the user may not reach (inside a private folder) exists:
    // the system's own reason tells it from a missing one.
    struct stat held {};
    if (::stat(folder.c_str(), &held) != 0) return FailureFromErrno(errno);
    if (!S_ISDIR(held.st_mode)) return Failure(FileError::NotFound);
  }

  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  // A FIFO, a device or a socket is never replaced by a regular file, nor
  // opened (a FIFO would block): the user chose a node, not a file to write.
  if (exists && !S_ISREG(old.st_mode)) return Failure(FileError::NotRegularFile);
  // A file the user may not write is not replaced behind his back.
  if (exists && ::access(target.c_str(), W_OK) != 0) return FailureFromErrno(errno);

  std::string temporary;
  const int fd = CreateTemporary(target, temporary);
  if (fd < 0) return FailureFromErrno(errno);
  const auto giveUp = [&](int err) {
    ::unlink(temporary.c_str());
    return FailureFromErrno(err);
  };

  // The replaced file's permissions carry over.
  int err = exists && ::fchmod(fd, old.st_mode & 07777) != 0 ? errno : 0;
  if (err == 0) err = WriteAll(fd, bytes);
  // A network or quota-bound file system may refuse the data only here.
  if (err == 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) err = errno;
  if (::close(fd) != 0 && err == 0 && errno != EINTR) err = errno;
  if (err != 0) return giveUp(err);
  if (::rename(temporary.c_str(), target.c_str()) != 0) return giveUp(errno);
  return SaveResult{true, FileError::None};
}

}  // namespace fw
