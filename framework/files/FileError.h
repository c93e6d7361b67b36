// Why a file could not be read or written, as kinds the application turns
// into its own words (the system's own texts are never shown).
#pragma once

namespace fw {

enum class FileError {
  None,
  NotFound,          // the file, or the folder meant to hold it, does not exist
  PermissionDenied,  // the user may not read or write it
  IsFolder,          // a folder stands where a file was expected
  NotRegularFile,    // a FIFO, a device or a socket: never opened
  TooLarge,          // larger than the reader accepts
  FileSizeLimit,     // the file would exceed the largest size allowed to it
  NoSpace,           // the disk or the user's quota is full
  ReadOnly,          // the file system is read-only
  NameTooLong,       // the path or a name in it is too long
  IoError,           // the device failed, or any other reason
};

// The kind of a failed system call's errno.
FileError FileErrorFromErrno(int err);

}  // namespace fw
