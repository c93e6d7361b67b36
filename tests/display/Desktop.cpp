#include "tests/display/Desktop.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <sstream>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <map>
#include <memory>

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

// The X server asked on a connection of this process's own: a question
// asked while a test waits would cost the start of a program (xprop,
// xwininfo) each time, most of a display test's processor time.
xcb_connection_t* Server() {
  static xcb_connection_t* const c = xcb_connect(nullptr, nullptr);
  return c;
}

xcb_window_t Root() {
  xcb_connection_t* c = Server();
  if (xcb_connection_has_error(c)) return XCB_WINDOW_NONE;
  return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t Atom(const std::string& name) {
  static std::map<std::string, xcb_atom_t> known;
  if (const auto it = known.find(name); it != known.end()) return it->second;
  xcb_connection_t* c = Server();
  if (xcb_connection_has_error(c)) return XCB_ATOM_NONE;
  const Reply<xcb_intern_atom_reply_t> r(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(name.size()), name.c_str()), nullptr), &std::free);
  return known[name] = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The 32-bit values of a window's property (numbers, windows, atoms); none
// when it is not set.
std::vector<std::uint32_t> Values(WindowId id, const std::string& name) {
  xcb_connection_t* c = Server();
  if (id == 0 || xcb_connection_has_error(c)) return {};
  const Reply<xcb_get_property_reply_t> r(
      xcb_get_property_reply(c, xcb_get_property(c, 0, xcb_window_t(id), Atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                             nullptr),
      &std::free);
  if (!r || r->format != 32) return {};
  const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(r.get()));
  return std::vector<std::uint32_t>(v, v + xcb_get_property_value_length(r.get()) / 4);
}

// Whether a window property listing atoms holds the one named `name`.
bool ListsAtom(WindowId id, const std::string& property, const std::string& name) {
  const xcb_atom_t atom = Atom(name);
  for (std::uint32_t value : Values(id, property))
    if (value == atom) return true;
  return false;
}

// In the window manager's normal state (WM_STATE's first value, 1), not
// withdrawn or iconified.
bool InNormalState(WindowId id) {
  const auto state = Values(id, "WM_STATE");
  return !state.empty() && state.front() == 1;
}

bool Managed(const fw::Window& w) {
  const WindowId id = IdOf(w);
  return InNormalState(id) && !Values(id, "_NET_FRAME_EXTENTS").empty();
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
      const std::string value = Output("xprop -id " + Hex(id) + " " + name);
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
        return !InNormalState(IdOf(w));
      },
      kWaitMs);
  if (!hidden) TellWhatWasSeen("WaitHidden", w, MsSince(start));
  return hidden;
}

Box ClientOnScreen(const fw::Window& w) {
  xcb_connection_t* c = Server();
  const xcb_window_t id = xcb_window_t(IdOf(w));
  if (id == 0 || xcb_connection_has_error(c)) return Box{};
  const Reply<xcb_get_geometry_reply_t> size(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr), &std::free);
  const Reply<xcb_translate_coordinates_reply_t> at(
      xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, Root(), 0, 0), nullptr), &std::free);
  if (!size || !at) return Box{};
  return Box{at->dst_x, at->dst_y, size->width, size->height};
}

Box FrameOnScreen(const fw::Window& w) {
  Box b = ClientOnScreen(w);
  const auto e = Values(IdOf(w), "_NET_FRAME_EXTENTS");  // left, right, top, bottom
  if (e.size() != 4) return b;
  return Box{b.x - int(e[0]), b.y - int(e[2]), b.width + int(e[0] + e[1]), b.height + int(e[2] + e[3])};
}

bool HasState(const fw::Window& w, const std::string& state) { return ListsAtom(IdOf(w), "_NET_WM_STATE", state); }

bool AllowsAction(const fw::Window& w, const std::string& action) {
  return ListsAtom(IdOf(w), "_NET_WM_ALLOWED_ACTIONS", action);
}

WindowId ActiveWindow() {
  const auto v = Values(Root(), "_NET_ACTIVE_WINDOW");
  return v.empty() ? 0 : v.front();
}

std::vector<WindowId> Stacking() {
  const auto v = Values(Root(), "_NET_CLIENT_LIST_STACKING");
  return std::vector<WindowId>(v.begin(), v.end());
}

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
  return w.Visible() && InNormalState(IdOf(w));
}

void ActivateByUser(WindowId id) {
  Output("wmctrl -i -a " + Hex(id));
  if (!fw::ProcessEventsUntil([&] { return ActiveWindow() == id; }, kWaitMs))
    std::fprintf(stderr, "ActivateByUser gave up on window %s: the active window is %s\nwmctrl -l -G:\n%s",
                 Hex(id).c_str(), Hex(ActiveWindow()).c_str(), Output("wmctrl -l -G").c_str());
  Settle();
}

void PressKeys(const std::string& keys) { Output("xdotool key --clearmodifiers " + keys); }

namespace {

// Counts the mouse button releases the program is given, whichever of its
// widgets they go to (a popup's included).
class ReleaseCounter : public QObject {
 public:
  int count = 0;

 private:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonRelease) ++count;
    return false;
  }
};

const ReleaseCounter& Releases() {
  static ReleaseCounter* const counter = [] {
    auto* c = new ReleaseCounter;  // kept for the program's life, as the application's filter
    QCoreApplication::instance()->installEventFilter(c);
    return c;
  }();
  return *counter;
}

// The pointer moved to `at` on the screen and button `b` pressed and
// released there; done once the program has been given the release, on
// which the toolkit acts (a button clicked, a paste asked for), rather than
// after a fixed pause that a loaded machine can outlast. No --sync: it waits
// for a motion, and "+" of the nano form lies where "-" of the standard form
// was, under a pointer that does not move. --delay 0: xdotool otherwise
// sleeps 100 ms after the click, the pause it keeps between repeated clicks.
void ClickOnScreen(const QPoint& at, Button b) {
  const int before = Releases().count;
  Output("xdotool mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()) + " click --delay 0 " +
         std::to_string(int(b)));
  const auto start = std::chrono::steady_clock::now();
  if (!fw::ProcessEventsUntil([&] { return Releases().count != before; }, kWaitMs))
    std::fprintf(stderr, "ClickByUser: the program was not given the release of button %d at %d,%d in %.0f ms\n",
                 int(b), at.x(), at.y(), MsSince(start));
}

}  // namespace

void ClickByUser(const QWidget& w, Button b) { ClickOnScreen(w.mapToGlobal(w.rect().center()), b); }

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
  ClickOnScreen(c.widget()->mapToGlobal(QPoint(x, y)), b);
}

std::vector<unsigned> PixelsOnScreen(const fw::Control& c) {
  xcb_connection_t* server = Server();
  const QWidget& w = *c.widget();
  const QPoint at = w.mapToGlobal(QPoint(0, 0));
  if (xcb_connection_has_error(server) || w.width() <= 0 || w.height() <= 0) return {};
  const Reply<xcb_get_image_reply_t> image(
      xcb_get_image_reply(server,
                          xcb_get_image(server, XCB_IMAGE_FORMAT_Z_PIXMAP, Root(), std::int16_t(at.x()),
                                        std::int16_t(at.y()), std::uint16_t(w.width()), std::uint16_t(w.height()), ~0u),
                          nullptr),
      &std::free);
  // Depth 24 (on_display.sh) comes as 32 bits a pixel, in the order of the
  // machine's words.
  if (!image || image->depth != 24) return {};
  const int length = xcb_get_image_data_length(image.get());
  if (length != w.width() * w.height() * 4) return {};
  const auto* data = xcb_get_image_data(image.get());
  std::vector<unsigned> pixels(std::size_t(w.width() * w.height()));
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    std::uint32_t word;
    std::memcpy(&word, data + 4 * i, 4);
    pixels[i] = word & 0xFFFFFFu;
  }
  return pixels;
}

std::vector<unsigned> DrawnPixels(const fw::Control& c) {
  std::vector<unsigned> last = PixelsOnScreen(c);
  fw::ProcessEventsUntil(
      [&] {
        Settle(100);
        std::vector<unsigned> now = PixelsOnScreen(c);
        const bool still = now == last;
        last = std::move(now);
        return still;
      },
      kWaitMs);
  return last;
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
