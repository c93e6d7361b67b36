/*
 * Maps the errno of a failed system call onto the FileError kinds; several errno values share one
 * kind, and zero or any value not listed becomes IoError.
 */
#include "framework/files/FileError.h"

#include <cerrno>

namespace fw {

FileError FileErrorFromErrno(int err) {
  switch (err) {
    case 0:
      return FileError::IoError;  // failed without saying why
    // A path part that is a file rather than a folder (ENOTDIR) counts as not found too.
    case ENOENT:
    case ENOTDIR:
      return FileError::NotFound;
    case EACCES:
    case EPERM:
      return FileError::PermissionDenied;
    case EISDIR:
      return FileError::IsFolder;
    case ENXIO:
    case ENODEV:
      return FileError::NotRegularFile;
    case EFBIG:
      return FileError::FileSizeLimit;
    case ENOSPC:
    case EDQUOT:
      return FileError::NoSpace;
    case EROFS:
      return FileError::ReadOnly;
    case ENAMETOOLONG:
      return FileError::NameTooLong;
    default:
      return FileError::IoError;
  }
}

}  // namespace fw
