// Another program dragging an item onto a window, in plain xcb: it offers a
// text (or a list of files' addresses) by XDND, moves it over the window
// when told to, drops it at a point of the screen and serves the
// XdndSelection as told. What it saw goes to its standard output,
// one line each:
//   status <accepted 0|1>
//   request <target> <time matches the drop 0|1>
//   finished <accepted 0|1> <action> <bytes sent by then>
//
//   xdnd_source WINDOW X Y MODE FILE [CHUNK [FORMS [MOVE_MS]]]
//   xdnd_source WINDOW ping
// WINDOW is the target's top-level window, (X, Y) the drop point on the
// screen, FILE the bytes offered. FORMS "mime" (the default) offers the text
// as UTF8_STRING, text/plain;charset=utf-8 and text/plain; "x11" offers
// UTF8_STRING and STRING, as older X11 programs do, and refuses STRING;
// "uri" offers the bytes as a file list (text/uri-list) only; "uri+text" as
// a file list, UTF8_STRING and text/plain, as a file manager does. With
// MOVE_MS, the drag first moves to and fro over the 40 pixels right of (X,
// Y) for that many milliseconds, a position 20 ms after the target answered
// the last, as a hand moving it would; the drop follows the answer to the
// position at (X, Y) that comes last. MODE:
//   whole   the bytes in one property
//   incr    the bytes in incremental pieces of CHUNK bytes
//   silent  never answers the request for the bytes
//   stop    sends the first incremental piece, then nothing more
//   nottext as incr, each piece of the type INTEGER: what comes is no text
//   slow    as incr, each piece sent 100 ms after the last was read
//   huge    announces 3 GiB in incremental pieces of CHUNK bytes, made of
//           the bytes of FILE over and over (the source holds no more)
//   quit    drops at its first status, accepted or not, and exits at once
//           (printing "dropped"), before anyone could ask for the bytes
//   vanish  exits at its first status without a drop or a leave, as a
//           program that crashes in the middle of a drag
//   intrude-drop, intrude-position, intrude-leave
//           a window that never entered: sends that one message (a
//           position at (X, Y)) with no XdndEnter before it, prints "sent"
//           once the server has it, then prints what answer comes (status,
//           finished) until SIGTERM, when it prints what had come by then
//           and exits 0
// Exit status: 0 once XdndFinished came (quit, vanish: once gone), 2 when the
// drop was refused, 3 when no XdndFinished came within 30 s, 1 on a bad
// start.
//
// With XDND_SOURCE_HOLD set, the drag stops after the first position has
// been answered: it prints "held", goes on serving the selection and sends
// nothing more of the drag until SIGUSR1.
//
// With XDND_SOURCE_PING set (scripts/large-text.sh), it also measures how
// long the target's event loop takes to answer: it sends the window a
// _NET_WM_PING 20 ms after the last one has been answered and prints
//   answer <longest wait so far in ms>
// each time an answer took longer than any before. It has no time limit then
// and goes on after XdndFinished until it is stopped. "ping" does only that,
// with no drag, while the target takes its text by another way.
#include <xcb/xcb.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

// What the "huge" mode announces: past what 32-bit signed sizes hold.
constexpr std::uint32_t kHugeBytes = 3u << 30;

xcb_connection_t* c = nullptr;
xcb_window_t self = 0;

volatile sig_atomic_t g_resumed = 0;  // SIGUSR1: a held drag goes on
volatile sig_atomic_t g_stopped = 0;  // SIGTERM: an intruder ends

void Resume(int) { g_resumed = 1; }
void Stop(int) { g_stopped = 1; }

// Every request sent so far has been handled by the server, and every event
// it sent before is in our queue.
void RoundTrip() { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }

xcb_atom_t Atom(const char* name) {
  xcb_intern_atom_reply_t* r =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
  const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
  std::free(r);
  return a;
}

std::string AtomName(xcb_atom_t a) {
  xcb_get_atom_name_reply_t* r = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, a), nullptr);
  std::string name = r ? std::string(xcb_get_atom_name_name(r), std::size_t(xcb_get_atom_name_name_length(r))) : "?";
  std::free(r);
  return name;
}

void Send(xcb_window_t to, xcb_atom_t type, std::uint32_t d0, std::uint32_t d1, std::uint32_t d2, std::uint32_t d3,
          std::uint32_t d4) {
  xcb_client_message_event_t m{};
  m.response_type = XCB_CLIENT_MESSAGE;
  m.format = 32;
  m.window = to;
  m.type = type;
  const std::uint32_t data[5] = {d0, d1, d2, d3, d4};
  std::memcpy(m.data.data32, data, sizeof data);
  xcb_send_event(c, 0, to, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&m));
  xcb_flush(c);
}

// A server timestamp: the time of a property change on our own window.
xcb_timestamp_t ServerTime() {
  const char mark = 'x';
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, self, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 1, &mark);
  xcb_flush(c);
  while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
    const bool mine = (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
    const xcb_timestamp_t t = mine ? reinterpret_cast<xcb_property_notify_event_t*>(e)->time : 0;
    std::free(e);
    if (mine) return t;
  }
  return XCB_CURRENT_TIME;
}

// A window that never entered sends one message of a drag (`what`: drop,
// position, leave) and prints the answers it gets until SIGTERM.
int Intrude(xcb_window_t target, int x, int y, const std::string& what) {
  const xcb_atom_t status = Atom("XdndStatus"), finished = Atom("XdndFinished");
  const xcb_timestamp_t time = ServerTime();
  if (what == "drop") {
    Send(target, Atom("XdndDrop"), self, 0, time, 0, 0);
  } else if (what == "position") {
    Send(target, Atom("XdndPosition"), self, 0, (std::uint32_t(x) << 16) | std::uint32_t(y), time,
         Atom("XdndActionCopy"));
  } else if (what == "leave") {
    Send(target, Atom("XdndLeave"), self, 0, 0, 0, 0);
  } else {
    return 1;
  }
  struct sigaction stop = {};
  stop.sa_handler = Stop;
  sigaction(SIGTERM, &stop, nullptr);
  RoundTrip();
  std::printf("sent\n");
  for (;;) {
    const bool last = g_stopped != 0;
    if (last) RoundTrip();
    while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
      const auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
      if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE && m->type == status)
        std::printf("status %u\n", m->data.data32[1] & 1);
      if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE && m->type == finished)
        std::printf("finished %u\n", m->data.data32[1] & 1);
      std::free(e);
    }
    if (last) return 0;
    if (xcb_connection_has_error(c)) return 1;
    struct timespec pause = {0, 2'000'000};
    nanosleep(&pause, nullptr);
  }
}

// One incremental transfer under way.
struct Transfer {
  xcb_window_t requestor = 0;
  xcb_atom_t property = 0;
  xcb_atom_t type = 0;
  std::size_t sent = 0;
  bool over = false;
};

}  // namespace

int main(int argc, char** argv) {
  const bool pingOnly = argc == 3 && std::string(argv[2]) == "ping";
  if (argc < 6 && !pingOnly) {
    std::fprintf(stderr,
                 "usage: xdnd_source WINDOW X Y MODE FILE [CHUNK [FORMS [MOVE_MS]]]\n       xdnd_source WINDOW ping\n");
    return 1;
  }
  const auto target = xcb_window_t(std::strtoul(argv[1], nullptr, 0));
  const int x = pingOnly ? 0 : std::atoi(argv[2]);
  const int y = pingOnly ? 0 : std::atoi(argv[3]);
  const std::string mode = pingOnly ? "ping" : argv[4];
  std::string bytes;
  if (!pingOnly) {
    // Read in one go: the text may be gigabytes.
    std::ifstream in(argv[5], std::ios::binary | std::ios::ate);
    bytes.assign(std::size_t(std::max<std::streamoff>(in.tellg(), 0)), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), std::streamsize(bytes.size()))) return 1;
    if (mode == "huge" && bytes.empty()) return 1;
  }
  const std::size_t chunk = argc > 6 ? std::strtoul(argv[6], nullptr, 10) : 65536;
  const std::string forms = argc > 7 ? argv[7] : "mime";
  const long moveMs = argc > 8 ? std::atol(argv[8]) : 0;
  std::setvbuf(stdout, nullptr, _IOLBF, 0);

  c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) return 1;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  self = xcb_generate_id(c);
  const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(c, XCB_COPY_FROM_PARENT, self, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
  if (mode.rfind("intrude-", 0) == 0) return Intrude(target, x, y, mode.substr(8));
  const bool holding = std::getenv("XDND_SOURCE_HOLD") != nullptr;
  if (holding) {
    struct sigaction resume = {};
    resume.sa_handler = Resume;
    sigaction(SIGUSR1, &resume, nullptr);
  }
  bool held = false;     // the first position has been answered
  bool dropDue = false;  // the last position was accepted: the drop is to be sent

  const xcb_atom_t selection = Atom("XdndSelection");
  const xcb_atom_t enter = Atom("XdndEnter"), position = Atom("XdndPosition"), status = Atom("XdndStatus");
  const xcb_atom_t drop = Atom("XdndDrop"), leave = Atom("XdndLeave"), finished = Atom("XdndFinished");
  const xcb_atom_t copy = Atom("XdndActionCopy"), incr = Atom("INCR");
  std::vector<xcb_atom_t> offered, announced;
  if (forms == "uri") {
    offered = {Atom("text/uri-list")};
  } else if (forms == "uri+text") {
    offered = {Atom("text/uri-list"), Atom("UTF8_STRING"), Atom("text/plain")};
  } else if (forms == "x11") {
    offered = {Atom("UTF8_STRING")};
    announced = {Atom("UTF8_STRING"), Atom("STRING")};
  } else {
    offered = {Atom("UTF8_STRING"), Atom("text/plain;charset=utf-8"), Atom("text/plain")};
  }

  const xcb_timestamp_t time = ServerTime();
  if (!pingOnly) {
    xcb_set_selection_owner(c, self, selection, time);
    if (announced.empty()) announced = offered;
    std::uint32_t types[3] = {0, 0, 0};
    for (std::size_t i = 0; i < announced.size() && i < 3; ++i) types[i] = announced[i];
    Send(target, enter, self, 5u << 24, types[0], types[1], types[2]);
  }
  using Clock = std::chrono::steady_clock;
  const auto moveEnd = Clock::now() + std::chrono::milliseconds(moveMs);
  // The position last sent awaits its answer; the last one is at (X, Y).
  bool awaitingStatus = false, lastPosition = false;
  int moves = 0;
  Clock::time_point nextPosition = Clock::now();

  // The answers to pings come to the root window.
  const bool pinging = pingOnly || std::getenv("XDND_SOURCE_PING") != nullptr;
  const xcb_atom_t protocols = Atom("WM_PROTOCOLS"), ping = Atom("_NET_WM_PING");
  if (pinging) {
    const std::uint32_t rootEvents = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &rootEvents);
  }
  bool pingOut = false;
  std::uint32_t pingNumber = 0;
  Clock::time_point pingSent;
  double longest = 0;
  bool over = false;

  bool dropped = false;
  std::vector<Transfer> transfers;
  std::string piece;  // a piece of a huge transfer
  const auto deadline = Clock::now() + std::chrono::seconds(30);
  while (over || pinging || Clock::now() < deadline) {
    const bool paused = held && g_resumed == 0;
    if (dropDue && !paused) {
      Send(target, drop, self, 0, time, 0, 0);
      dropDue = false;
    }
    if (!pingOnly && !paused && !awaitingStatus && !lastPosition && Clock::now() >= nextPosition) {
      lastPosition = Clock::now() >= moveEnd;
      const int dx = lastPosition ? 0 : (moves++ % 20) * 2;
      Send(target, position, self, 0, (std::uint32_t(x + dx) << 16) | std::uint32_t(y), time, copy);
      awaitingStatus = true;
    }
    if (pinging && !pingOut && Clock::now() - pingSent > std::chrono::milliseconds(20)) {
      Send(target, protocols, ping, ++pingNumber, target, 0, 0);
      pingSent = Clock::now();
      pingOut = true;
    }
    xcb_generic_event_t* e = xcb_poll_for_event(c);
    if (e == nullptr) {
      if (xcb_connection_has_error(c)) return 1;
      struct timespec pause = {0, 2'000'000};
      nanosleep(&pause, nullptr);
      continue;
    }
    const int kind = e->response_type & 0x7f;
    if (kind == XCB_CLIENT_MESSAGE) {
      const auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
      if (m->type == status && holding && !held) {
        held = true;
        std::printf("held\n");
      }
      if (m->type == protocols && m->data.data32[0] == ping) {
        if (m->data.data32[1] == pingNumber && pingOut) {
          pingOut = false;
          const double waited = std::chrono::duration<double, std::milli>(Clock::now() - pingSent).count();
          if (waited > longest) {
            longest = waited;
            std::printf("answer %.0f\n", longest);
          }
        }
      } else if (m->type == status && !lastPosition) {
        awaitingStatus = false;
        nextPosition = Clock::now() + std::chrono::milliseconds(20);
      } else if (m->type == status && !dropped) {
        const bool accepted = (m->data.data32[1] & 1) != 0;
        std::printf("status %d\n", accepted ? 1 : 0);
        if (mode == "quit" || mode == "vanish") {
          if (mode == "quit") {
            Send(target, drop, self, 0, time, 0, 0);
            // The server has taken the drop before the program ends: a
            // request still unread when a client leaves may be lost.
            std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
            std::printf("dropped\n");
          }
          std::free(e);
          xcb_disconnect(c);
          return 0;
        }
        if (!accepted) {
          Send(target, leave, self, 0, 0, 0, 0);
          std::free(e);
          return 2;
        }
        dropped = true;
        dropDue = true;
      } else if (m->type == finished) {
        std::size_t sent = 0;
        for (const Transfer& t : transfers) sent += t.sent;
        std::printf("finished %u %s %zu\n", m->data.data32[1] & 1,
                    m->data.data32[2] ? AtomName(m->data.data32[2]).c_str() : "None", sent);
        std::free(e);
        if (!pinging) return 0;
        over = true;
        continue;
      }
    } else if (kind == XCB_SELECTION_REQUEST) {
      const auto* r = reinterpret_cast<xcb_selection_request_event_t*>(e);
      std::printf("request %s %d\n", AtomName(r->target).c_str(), r->time == time ? 1 : 0);
      xcb_selection_notify_event_t notice{};
      notice.response_type = XCB_SELECTION_NOTIFY;
      notice.time = r->time;
      notice.requestor = r->requestor;
      notice.selection = r->selection;
      notice.target = r->target;
      const xcb_atom_t property = r->property != XCB_ATOM_NONE ? r->property : r->target;
      bool known = false;
      for (xcb_atom_t a : offered) known = known || a == r->target;
      if (known && mode == "silent") {
        std::free(e);
        continue;
      }
      if (known && mode == "whole") {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, r->requestor, property, r->target, 8, std::uint32_t(bytes.size()),
                            bytes.data());
        transfers.push_back(Transfer{r->requestor, property, r->target, bytes.size(), true});
        notice.property = property;
      } else if (known) {  // incr, nottext, stop, slow, huge
        const std::uint32_t size = mode == "huge" ? kHugeBytes : std::uint32_t(bytes.size());
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c, r->requestor, XCB_CW_EVENT_MASK, &events);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, r->requestor, property, incr, 32, 1, &size);
        transfers.push_back(Transfer{r->requestor, property, r->target, 0, false});
        notice.property = property;
      }
      xcb_send_event(c, 0, r->requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notice));
      xcb_flush(c);
    } else if (kind == XCB_PROPERTY_NOTIFY) {
      const auto* p = reinterpret_cast<xcb_property_notify_event_t*>(e);
      for (Transfer& t : transfers) {
        if (t.over || p->window != t.requestor || p->atom != t.property || p->state != XCB_PROPERTY_DELETE) continue;
        // The requestor read the last piece: the next one, or the empty end.
        if (mode == "stop" && t.sent > 0) continue;
        if (mode == "slow") {
          struct timespec pause = {0, 100'000'000};
          nanosleep(&pause, nullptr);
        }
        if (mode == "huge") {
          const std::size_t n = std::min<std::size_t>(chunk, kHugeBytes - t.sent);
          if (piece.size() != n) {
            piece.resize(n);
            for (std::size_t i = 0; i < n; ++i) piece[i] = bytes[i % bytes.size()];
          }
          xcb_change_property(c, XCB_PROP_MODE_REPLACE, t.requestor, t.property, t.type, 8, std::uint32_t(n),
                              piece.data());
          t.sent += n;
          t.over = n == 0;
          xcb_flush(c);
          continue;
        }
        const std::size_t n = std::min(chunk, bytes.size() - t.sent);
        const xcb_atom_t type = mode == "nottext" ? xcb_atom_t(XCB_ATOM_INTEGER) : t.type;
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, t.requestor, t.property, type, 8, std::uint32_t(n),
                            bytes.data() + t.sent);
        t.sent += n;
        t.over = n == 0;
        xcb_flush(c);
      }
    }
    std::free(e);
  }
  return 3;
}
