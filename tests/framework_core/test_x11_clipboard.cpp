// The layer's own X11 clipboard transfer, against a real X server (a private
// Xvfb) and another program holding the text (xclip): a text in one piece,
// texts sent in many incremental pieces, and no owner at all. Skipped where
// Xvfb or xclip is not installed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "framework/detail/X11Selection.h"

namespace {

bool Installed(const char* program) {
  return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

// The xclip serving the clipboard now, in the foreground of its own process.
pid_t g_owner = -1;

// Ends the xclip that serves the clipboard: no program holds it any more.
void Release() {
  if (g_owner <= 0) return;
  ::kill(g_owner, SIGTERM);
  ::waitpid(g_owner, nullptr, 0);
  g_owner = -1;
}

// Whether some program holds the clipboard.
bool Owned() {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  bool owned = false;
  if (!xcb_connection_has_error(c)) {
    const char name[] = "CLIPBOARD";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof(name) - 1, name), nullptr);
    if (atom) {
      xcb_get_selection_owner_reply_t* owner =
          xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr);
      owned = owner && owner->owner != XCB_WINDOW_NONE;
      std::free(owner);
    }
    std::free(atom);
  }
  xcb_disconnect(c);
  return owned;
}

// A private X server for the whole program, on a display number it picks.
class XServer : public ::testing::Environment {
 public:
  void SetUp() override {
    if (!Installed("Xvfb") || !Installed("xclip")) return;
    // A display number far from those people and other tests use, so that
    // no one else's program talks to this server.
    for (int display = 240; display < 300 && !ready_; ++display) {
      if (::access(("/tmp/.X" + std::to_string(display) + "-lock").c_str(), F_OK) == 0) continue;
      ready_ = Start(display);
    }
  }
  void TearDown() override {
    Release();
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  static bool Ready() { return ready_; }

 private:
  // True once the server on `display` has told it accepts clients.
  bool Start(int display) {
    int pipe[2];
    if (::pipe(pipe) != 0) return false;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(pipe[0]);
      ::dup2(pipe[1], 3);
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, 1);
      ::dup2(null, 2);
      const std::string name = ":" + std::to_string(display);
      // -noreset: the tests connect and leave often, and a server that
      // starts afresh each time its last client leaves is slow to answer.
      ::execlp("Xvfb", "Xvfb", name.c_str(), "-displayfd", "3", "-noreset", "-nolisten", "tcp", "-screen", "0",
               "320x200x24", nullptr);
      ::_exit(127);
    }
    ::close(pipe[1]);
    std::string number;
    char c = 0;
    while (::read(pipe[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(pipe[0]);
    if (number != std::to_string(display)) {
      ::waitpid(pid_, nullptr, 0);
      pid_ = -1;
      return false;
    }
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
    return true;
  }

  pid_t pid_ = -1;
  static inline bool ready_ = false;
};

const auto* const kServer = ::testing::AddGlobalTestEnvironment(new XServer);

// xclip takes the clipboard with `text` and serves it until released.
void Offer(const std::string& text, const char* target = "UTF8_STRING") {
  Release();
  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  g_owner = ::fork();
  if (g_owner == 0) {
    ::dup2(pipe[0], 0);
    ::close(pipe[0]);
    ::close(pipe[1]);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::execlp("xclip", "xclip", "-quiet", "-selection", "clipboard", "-t", target, "-i", nullptr);
    ::_exit(127);
  }
  ::close(pipe[0]);
  std::string_view left = text;
  while (!left.empty()) {
    const ssize_t n = ::write(pipe[1], left.data(), left.size());
    if (n <= 0) break;
    left.remove_prefix(std::size_t(n));
  }
  ::close(pipe[1]);
  ASSERT_TRUE(left.empty());
  // xclip owns the clipboard once it has read everything: wait for that.
  for (int i = 0; i < 200 && !Owned(); ++i) ::usleep(10000);
}

std::string Pattern(std::size_t size) {
  std::string s;
  s.reserve(size + 4);
  while (s.size() < size) s += "caf\xC3\xA9 \xF0\x9F\x98\x80 abcdefghijklmnopqrstuvwxyz\n";
  s.resize(size);
  return s;
}

struct Sent {
  const char* name;
  std::size_t size;
  const char* target;
};

void PrintTo(const Sent& s, std::ostream* os) { *os << s.name; }

class X11Clipboard : public ::testing::TestWithParam<Sent> {
 protected:
  void SetUp() override {
    if (!XServer::Ready()) GTEST_SKIP() << "Xvfb or xclip is not installed";
  }
};

TEST_P(X11Clipboard, TakesTheTextWhole) {
  const std::string text = Pattern(GetParam().size);
  Offer(text, GetParam().target);
  const fw::detail::SelectionText got = fw::detail::TakeX11ClipboardText();
  EXPECT_EQ(got.outcome, fw::detail::SelectionOutcome::Taken);
  EXPECT_EQ(got.text.size(), text.size());
  EXPECT_TRUE(got.text.View() == text) << "the text differs";
}

// One property; a text just under and just over what the owner puts in one
// piece; many incremental pieces; a text offered only as text/plain.
INSTANTIATE_TEST_SUITE_P(Texts, X11Clipboard,
                         ::testing::Values(Sent{"one_byte", 1, "UTF8_STRING"}, Sent{"small", 5000, "UTF8_STRING"},
                                           Sent{"under_a_piece", 262000, "UTF8_STRING"},
                                           Sent{"over_a_piece", 263000, "UTF8_STRING"},
                                           Sent{"many_pieces", (5u << 20) + 3, "UTF8_STRING"},
                                           Sent{"plain_only", 300000, "text/plain"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(X11ClipboardEmpty, NoOwnerIsAnEmptyClipboard) {
  if (!XServer::Ready()) GTEST_SKIP() << "Xvfb or xclip is not installed";
  Offer("x");
  Release();
  // The server lets the clipboard go once it has seen its owner leave.
  for (int i = 0; i < 200 && Owned(); ++i) ::usleep(10000);
  const fw::detail::SelectionText got = fw::detail::TakeX11ClipboardText();
  EXPECT_EQ(got.outcome, fw::detail::SelectionOutcome::Taken);
  EXPECT_TRUE(got.text.empty());
}

}  // namespace
