/*
 * Runs another program as the owner of an X selection and watches the server to learn when that
 * program takes the selection or gives it up. Start ends any earlier owner, forks the program with
 * the given input on its standard input, and polls ClipboardOwnerWindow until a window other than
 * the one seen before holds the selection; Offer and Hang only choose which program runs. pid_ and
 * window_ carry the running owner between Start, Stop, Resume, EndsWithin and Release, and pid_ is
 * -1 once the process has been reaped.
 */
#include "tests/support/ClipboardOwner.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace testsupport {

namespace {

// Runs until `done` holds, for at most `ms`.
template <typename F>
bool PollFor(F done, int ms) {
  // Checks every 10 ms, so 5000 gives about 500 tries; done is tried once more after the last
  // sleep, so ms = 0 still checks once.
  for (int waited = 0; waited < ms; waited += 10) {
    if (done()) return true;
    ::usleep(10000);
  }
  return done();
}

}  // namespace

unsigned ClipboardOwnerWindow(const std::string& selection) {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  unsigned window = 0;
  // Each call opens its own connection to $DISPLAY; a connection error or a missing reply gives 0,
  // the same answer as no owner.
  if (!xcb_connection_has_error(c)) {
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(selection.size()), selection.c_str()), nullptr);
    if (atom) {
      xcb_get_selection_owner_reply_t* owner =
          xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr);
      if (owner) window = owner->owner;
      std::free(owner);
    }
    std::free(atom);
  }
  xcb_disconnect(c);
  return window;
}

bool ClipboardOwner::Start(const char* const* argv, const std::string& input) {
  Release();
  // Taken before the program starts, so its taking the selection is seen even when another program
  // held it already.
  const unsigned before = ClipboardOwnerWindow(selection_);
  int pipe[2];
  if (::pipe(pipe) != 0) return false;
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(pipe[0], 0);
    ::close(pipe[0]);
    ::close(pipe[1]);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::execvp(argv[0], const_cast<char* const*>(argv));
    ::_exit(127);
  }
  ::close(pipe[0]);
  // Writes until everything is sent or write fails; a short write only drops the bytes written
  // from the front.
  std::string_view left = input;
  while (!left.empty()) {
    const ssize_t n = ::write(pipe[1], left.data(), left.size());
    if (n <= 0) break;
    left.remove_prefix(std::size_t(n));
  }
  ::close(pipe[1]);
  // The selection is the new program's once its owner changed.
  const bool taken = PollFor(
      [this, before] {
        window_ = ClipboardOwnerWindow(selection_);
        return window_ != 0 && window_ != before;
      },
      5000);
  return taken;
}

bool ClipboardOwner::Offer(const std::string& text, const std::string& target) {
  // xclip names the selections in lower case.
  std::string name = selection_;
  for (char& ch : name) ch = char(std::tolower(static_cast<unsigned char>(ch)));
  const char* argv[] = {"xclip", "-quiet", "-selection", name.c_str(), "-t", target.c_str(), "-i", nullptr};
  return Start(argv, text);
}

bool ClipboardOwner::Hang() {
  const char* argv[] = {TESSARUNE_HUNG_CLIPBOARD_OWNER, selection_.c_str(), nullptr};
  return Start(argv, "");
}

void ClipboardOwner::Stop() {
  if (pid_ > 0) ::kill(pid_, SIGSTOP);
}

void ClipboardOwner::Resume() {
  if (pid_ > 0) ::kill(pid_, SIGCONT);
}

bool ClipboardOwner::EndsWithin(int ms) {
  if (pid_ <= 0) return true;
  // WNOHANG lets each poll return at once; once reaped, pid_ becomes -1 so Release does not kill
  // or wait again.
  const bool ended = PollFor([this] { return ::waitpid(pid_, nullptr, WNOHANG) == pid_; }, ms);
  if (ended) pid_ = -1;
  return ended;
}

bool ClipboardOwner::Release() {
  if (pid_ <= 0) return true;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
  pid_ = -1;
  // Its window no longer holds the selection (another program may).
  return PollFor([this] { return ClipboardOwnerWindow(selection_) != window_; }, 5000);
}

}  // namespace testsupport
