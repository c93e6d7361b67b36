// The next line another process writes to a pipe, without its newline, for
// the tests that wait for a helper's word ("ready", a display number).
#pragma once

#include <unistd.h>

#include <string>

namespace testsupport {

// Reads up to the next newline; "" once the writer has closed its end.
inline std::string ReadLine(int fd) {
  std::string line;
  char c = 0;
  while (::read(fd, &c, 1) == 1 && c != '\n') line += c;
  return line;
}

}  // namespace testsupport
