#include "tests/display/Desktop.h"

#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "framework/run/Application.h"

namespace desktop {

namespace {

constexpr int kWaitMs = 5000;

std::string Output(const std::string& command) {
  std::string out;
  if (FILE* p = popen((command + " 2>/dev/null").c_str(), "r")) {
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

std::string Hex(WindowId id) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "0x%lx", id);
  return buf;
}

// The number after "label" in xwininfo's answer.
int Field(const std::string& text, const std::string& label) {
  const auto at = text.find(label);
  return at == std::string::npos ? 0 : std::atoi(text.c_str() + at + label.size());
}

// The numbers of a property given as "NAME(TYPE) = 1, 2, 3" or "... # 0x1, 0x2".
std::vector<unsigned long> Numbers(const std::string& line) {
  std::vector<unsigned long> out;
  auto at = line.find_first_of("=#");
  if (at == std::string::npos) return out;
  std::string rest = line.substr(at + 1);
  for (char& c : rest)
    if (c == ',') c = ' ';
  std::istringstream in(rest);
  std::string word;
  while (in >> word) out.push_back(std::stoul(word, nullptr, 0));
  return out;
}

bool Managed(const fw::Window& w) {
  const WindowId id = IdOf(w);
  return Property(id, "WM_STATE").find("Normal") != std::string::npos &&
         !Numbers(Property(id, "_NET_FRAME_EXTENTS")).empty();
}

// What the X server, the window manager and the layer know of a window, for
// a wait that gave up: which step never came (mapped, framed, in place).
void TellWhatWasSeen(const char* wait, const fw::Window& w, double waitedMs) {
  const WindowId id = IdOf(w);
  std::ostringstream out;
  out << wait << " gave up after " << int(waitedMs) << " ms on window " << Hex(id) << "\n";
  out << "  layer: " << (w.Visible() ? "visible" : "not visible");
  if (const QWidget* widget = w.widget()) {
    const QRect g = widget->geometry();
    const QRect f = widget->frameGeometry();
    out << ", geometry " << g.x() << "," << g.y() << " " << g.width() << "x" << g.height() << ", frame " << f.x() << ","
        << f.y() << " " << f.width() << "x" << f.height();
  }
  out << "\n";
  if (id != 0) {
    const Box b = ClientOnScreen(w);
    out << "  xwininfo: " << b.x << "," << b.y << " " << b.width << "x" << b.height << " "
        << Output("xwininfo -id " + Hex(id) + " | grep -E 'Map State'");
    for (const char* name : {"WM_STATE", "_NET_FRAME_EXTENTS", "_NET_WM_STATE"}) {
      const std::string value = Property(id, name);
      out << "  " << (value.empty() ? std::string(name) + ": not set\n" : value);
    }
  }
  const std::string managed = Output("wmctrl -l -G");
  out << "  wmctrl -l -G:" << (managed.empty() ? " (nothing, or no window manager)\n" : "\n" + managed);
  std::fputs(out.str().c_str(), stderr);
  std::fflush(stderr);
}

double MsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void PrintTo(const Box& b, std::ostream* os) { *os << b.x << "," << b.y << " " << b.width << "x" << b.height; }

WindowId IdOf(const fw::Window& w) { return w.widget() ? WindowId(w.widget()->winId()) : 0; }

void Settle(int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  fw::ProcessEventsUntil([&] { return std::chrono::steady_clock::now() >= end; }, ms + 1000);
}

bool WaitShown(const fw::Window& w) {
  const auto start = std::chrono::steady_clock::now();
  Box last{-1, -1, -1, -1};
  const bool shown = fw::ProcessEventsUntil(
      [&] {
        Settle(50);
        if (!w.Visible() || !Managed(w)) return false;
        // Still moving until two looks agree, and the layer knows the place.
        const Box now = ClientOnScreen(w);
        const bool still = now == last;
        last = now;
        const QRect g = w.widget()->geometry();
        return still && g.x() == now.x && g.y() == now.y;
      },
      kWaitMs);
  if (!shown) TellWhatWasSeen("WaitShown", w, MsSince(start));
  return shown;
}

bool WaitHidden(const fw::Window& w) {
  const auto start = std::chrono::steady_clock::now();
  const bool hidden = fw::ProcessEventsUntil(
      [&] {
        Settle(30);
        return Property(IdOf(w), "WM_STATE").find("Normal") == std::string::npos;
      },
      kWaitMs);
  if (!hidden) TellWhatWasSeen("WaitHidden", w, MsSince(start));
  return hidden;
}

Box ClientOnScreen(const fw::Window& w) {
  const std::string info = Output("xwininfo -id " + Hex(IdOf(w)));
  return Box{Field(info, "Absolute upper-left X:"), Field(info, "Absolute upper-left Y:"), Field(info, "Width:"),
             Field(info, "Height:")};
}

Box FrameOnScreen(const fw::Window& w) {
  Box b = ClientOnScreen(w);
  const auto e = Numbers(Property(IdOf(w), "_NET_FRAME_EXTENTS"));  // left, right, top, bottom
  if (e.size() != 4) return b;
  return Box{b.x - int(e[0]), b.y - int(e[2]), b.width + int(e[0] + e[1]), b.height + int(e[2] + e[3])};
}

std::string Property(WindowId id, const std::string& name) {
  const std::string out = Output("xprop -id " + Hex(id) + " " + name);
  return out.find("not found") != std::string::npos || out.find("no such atom") != std::string::npos ? "" : out;
}

bool HasState(const fw::Window& w, const std::string& state) {
  return Property(IdOf(w), "_NET_WM_STATE").find(state) != std::string::npos;
}

bool AllowsAction(const fw::Window& w, const std::string& action) {
  return Property(IdOf(w), "_NET_WM_ALLOWED_ACTIONS").find(action) != std::string::npos;
}

WindowId ActiveWindow() {
  const auto n = Numbers(Output("xprop -root _NET_ACTIVE_WINDOW"));
  return n.empty() ? 0 : n.front();
}

std::vector<WindowId> Stacking() { return Numbers(Output("xprop -root _NET_CLIENT_LIST_STACKING")); }

bool Above(WindowId a, WindowId b) {
  const auto s = Stacking();
  int ia = -1, ib = -1;
  for (int i = 0; i < int(s.size()); ++i) {
    if (s[std::size_t(i)] == a) ia = i;
    if (s[std::size_t(i)] == b) ib = i;
  }
  return ia >= 0 && ib >= 0 && ia > ib;
}

void MoveByUser(const fw::Window& w, int x, int y) {
  Output("wmctrl -i -r " + Hex(IdOf(w)) + " -e 0," + std::to_string(x) + "," + std::to_string(y) + ",-1,-1");
  const auto start = std::chrono::steady_clock::now();
  const bool moved = fw::ProcessEventsUntil(
      [&] {
        const QRect g = w.widget()->geometry();
        return g.x() == x && g.y() == y;
      },
      kWaitMs);
  if (!moved)
    TellWhatWasSeen(("MoveByUser to " + std::to_string(x) + "," + std::to_string(y)).c_str(), w, MsSince(start));
  Settle();
}

void CloseByUser(const fw::Window& w) { Output("wmctrl -i -c " + Hex(IdOf(w))); }

void IconifyByUser(const fw::Window& w) { Output("xdotool windowminimize " + std::to_string(IdOf(w))); }

bool ShownNormally(const fw::Window& w) {
  return w.Visible() && Property(IdOf(w), "WM_STATE").find("Normal") != std::string::npos;
}

void ActivateByUser(WindowId id) {
  Output("wmctrl -i -a " + Hex(id));
  if (!fw::ProcessEventsUntil([&] { return ActiveWindow() == id; }, kWaitMs))
    std::fprintf(stderr, "ActivateByUser gave up on window %s: the active window is %s\nwmctrl -l -G:\n%s",
                 Hex(id).c_str(), Hex(ActiveWindow()).c_str(), Output("wmctrl -l -G").c_str());
  Settle();
}

void PressKeys(const std::string& keys) { Output("xdotool key --clearmodifiers " + keys); }

// No --sync: it waits for a motion, and "+" of the nano form lies where "-"
// of the standard form was, under a pointer that does not move.
void ClickByUser(const QWidget& w, Button b) {
  const QPoint at = w.mapToGlobal(w.rect().center());
  Output("xdotool mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()) + " click " +
         std::to_string(int(b)));
  Settle();
}

void ClickByUser(const fw::Control& c, Button b) { ClickByUser(*c.widget(), b); }

void WheelByUser(const fw::Control& c, int notches) {
  if (notches == 0) return;
  const QWidget& w = *c.widget();
  const QPoint at = w.mapToGlobal(w.rect().center());
  // X gives the wheel as buttons: 4 up, 5 down.
  Output("xdotool mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()) + " click --repeat " +
         std::to_string(std::abs(notches)) + " --delay 30 " + (notches > 0 ? "5" : "4"));
  Settle();
}

void ClickByUser(const fw::Control& c, int x, int y, Button b) {
  const QPoint at = c.widget()->mapToGlobal(QPoint(x, y));
  Output("xdotool mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()) + " click " +
         std::to_string(int(b)));
  Settle();
}

OtherProgram::OtherProgram(int x, int y) {
  const std::string title = "other-program-" + std::to_string(::getpid());
  std::string geometry = "+";  // appended, not joined: gcc 12 at -O3 warns on "+" + string
  geometry += std::to_string(x);
  geometry += '+';
  geometry += std::to_string(y);
  pid_ = ::fork();
  if (pid_ == 0) {
    ::execlp("xmessage", "xmessage", "-title", title.c_str(), "-geometry", geometry.c_str(),
             "Another program's window, large enough to cover others", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  const bool found = fw::ProcessEventsUntil(
      [&] {
        const auto ids = Numbers("= " + Output("xdotool search --name '^" + title + "$'"));
        if (ids.empty()) {
          Settle(30);
          return false;
        }
        id_ = ids.front();
        return true;
      },
      kWaitMs);
  if (!found)
    std::fprintf(stderr, "OtherProgram: no window titled %s appeared\nwmctrl -l -G:\n%s", title.c_str(),
                 Output("wmctrl -l -G").c_str());
  Settle(300);
}

OtherProgram::~OtherProgram() {
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
}

std::string DisplayName() {
  const char* d = std::getenv("DISPLAY");
  return d ? d : "";
}

}  // namespace desktop
