// Atomic saving over QSaveFile. The temporary file is written through its
// descriptor, unbuffered, so that every write's own result is seen: a
// buffered write only fails later, inside commit(), which Qt 6.4 does not
// report, and the target would be replaced by a cut file.
#include "framework/SaveFile.h"

#include <unistd.h>

#include <QSaveFile>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace fw {

namespace {

SaveResult Failure(FileError kind) { return SaveResult{false, kind}; }

SaveResult FailureFromErrno(int err) { return Failure(FileErrorFromErrno(err)); }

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

}  // namespace

SaveResult SaveFile(const String& path, std::string_view bytes) {
  if (path.empty()) return Failure(FileError::NotFound);
  std::error_code ec;
  if (fs::is_directory(path, ec)) return Failure(FileError::IsFolder);
  const fs::path folder = fs::path(path).parent_path();
  if (!folder.empty() && !fs::is_directory(folder, ec)) return Failure(FileError::NotFound);

  QSaveFile file(QString::fromStdString(path));
  file.setDirectWriteFallback(false);  // never write over the old file in place
  errno = 0;
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    const int err = errno;
    return FailureFromErrno(err != 0 ? err : (file.error() == QFileDevice::PermissionsError ? EACCES : EIO));
  }
  const int fd = file.handle();
  int err = fd < 0 ? EIO : WriteAll(fd, bytes);
  // A network or quota-bound file system may refuse the data only here.
  if (err == 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) err = errno;
  if (err != 0) {
    file.cancelWriting();
    file.commit();  // after a cancel, only removes the temporary file
    return FailureFromErrno(err);
  }
  errno = 0;
  if (!file.commit()) {
    err = errno;
    return FailureFromErrno(err != 0 ? err : EIO);
  }
  return SaveResult{true, FileError::None};
}

}  // namespace fw
