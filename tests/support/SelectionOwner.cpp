/*
 * Starts the selection_owner helper on a given display in a child process and learns from the
 * first line it writes whether it holds the selection; the destructor ends it with SIGTERM and
 * reaps it. Pattern builds the text the helper serves for a size, and NobodyHolds polls the server
 * until the selection has no owner.
 */
#include "tests/support/SelectionOwner.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "tests/support/ReadLine.h"

namespace selectionowner {

Owner::Owner(const std::string& display, std::vector<std::string> args) {
  int pipe[2];
  if (::pipe(pipe) != 0) return;
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(pipe[1], 1);
    ::close(pipe[0]);
    ::close(pipe[1]);
    ::setenv("DISPLAY", display.c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(SELECTION_OWNER)};
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(SELECTION_OWNER, argv.data());
    ::_exit(127);
  }
  ::close(pipe[1]);
  // Blocks until the helper writes a line or its output closes; a failed exec exits and closes it,
  // giving "" and so ready_ false.
  const std::string line = testsupport::ReadLine(pipe[0]);
  ::close(pipe[0]);
  ready_ = line == "ready";
}

Owner::~Owner() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGTERM);
  ::waitpid(pid_, nullptr, 0);
}

std::string Pattern(std::size_t size) {
  static const std::string unit = "caf\xC3\xA9 \xF0\x9F\x98\x80 abcdefghijklmnopqrstuvwxyz\n";
  std::string s;
  s.reserve(size + unit.size());
  while (s.size() < size) s += unit;
  // Exactly size bytes: the unit is repeated past size and cut, and the cut may fall inside a
  // multi-byte sequence.
  s.resize(size);
  return s;
}

bool NobodyHolds(const std::string& display, const std::string& selection) {
  xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
  bool nobody = false;
  if (!xcb_connection_has_error(c)) {
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(selection.size()), selection.c_str()), nullptr);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (atom && !nobody && std::chrono::steady_clock::now() < deadline) {
      xcb_get_selection_owner_reply_t* owner =
          xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr);
      // A failed reply counts as still held, so the loop tries again until the five-second
      // deadline.
      nobody = owner && owner->owner == XCB_WINDOW_NONE;
      std::free(owner);
      if (!nobody) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::free(atom);
  }
  xcb_disconnect(c);
  return nobody;
}

}  // namespace selectionowner
