// Another program holding a selection (the clipboard by default), for the
// tests of the layer's transfer: plain xcb, so that how it serves the text is
// the test's choice and not a toolkit's. It takes the selection, prints
// "ready" on its standard output and serves every request until it is ended.
//
//   selection_owner [--selection NAME] (--size BYTES | --file PATH)
//                   [--offer TARGET] [--reply-type TYPE]
//                   [--chunk BYTES] [--delay-ms MS] [--stop-after BYTES]
//                   [--exit-after BYTES] [--type-after BYTES TYPE]
//                   [--forever] [--silent] [--log PATH] [--ends PATH]
//
// --size serves BYTES of a repeating UTF-8 pattern (made as it is sent, so a
// text of gigabytes costs no memory); --file serves a file's bytes. It offers
// TARGET (UTF8_STRING by default; "any" answers every target but TARGETS)
// and writes the reply under TYPE (the target asked, by default: STRING
// gives a Latin-1 reply to a UTF-8 request). With --chunk the text goes
// incrementally (INCR) in pieces of that many bytes, each --delay-ms after
// the requestor took the last; --stop-after stops sending after that many
// bytes (the owner stays, silent); --exit-after ends the owner (it closes its
// connection) once that many bytes are sent; --type-after writes the pieces
// after the first BYTES under TYPE (a reply whose type changes midway);
// --forever never sends the last piece. A requestor whose window goes
// during an incremental transfer has ended it;
// --silent never answers at all. --log appends one line per request:
// "<target> <property>"; --ends appends one when an incremental transfer
// is over: "over <bytes sent>" after the last piece, "ended <bytes sent>"
// when the requestor's window went first.
#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char kPattern[] = "caf\xC3\xA9 \xF0\x9F\x98\x80 abcdefghijklmnopqrstuvwxyz\n";
constexpr std::size_t kPatternSize = sizeof kPattern - 1;

struct Options {
  std::string selection = "CLIPBOARD";
  std::uint64_t size = 0;
  std::string file;
  std::string offer = "UTF8_STRING";
  std::string replyType;
  std::uint64_t chunk = 0;
  int delayMs = 0;
  std::uint64_t stopAfter = UINT64_MAX;
  std::uint64_t exitAfter = UINT64_MAX;
  std::uint64_t typeAfter = UINT64_MAX;
  std::string laterType;
  bool forever = false;
  bool silent = false;
  std::string log;
  std::string ends;
};

// The text: a file mapped, or the pattern made on demand.
struct Text {
  const char* mapped = nullptr;
  std::uint64_t size = 0;
  std::vector<char> repeated;  // the pattern, repeated past the longest piece
  // n bytes from `from` on, the text repeated past its end (an endless stream).
  void Copy(std::uint64_t from, std::size_t n, char* out) {
    if (mapped && from + n <= size) {
      std::memcpy(out, mapped + from, n);
      return;
    }
    if (!mapped) {
      if (repeated.size() < n + kPatternSize) {
        repeated.resize(n + kPatternSize);
        for (std::size_t i = 0; i < repeated.size(); ++i) repeated[i] = kPattern[i % kPatternSize];
      }
      std::memcpy(out, repeated.data() + from % kPatternSize, n);
      return;
    }
    for (std::size_t i = 0; i < n; ++i) out[i] = size ? mapped[(from + i) % size] : 'x';
  }
};

xcb_atom_t Atom(xcb_connection_t* c, const std::string& name) {
  xcb_intern_atom_reply_t* r =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(name.size()), name.c_str()), nullptr);
  const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
  std::free(r);
  return a;
}

std::string AtomName(xcb_connection_t* c, xcb_atom_t atom) {
  xcb_get_atom_name_reply_t* r = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atom), nullptr);
  std::string name = r ? std::string(xcb_get_atom_name_name(r), std::size_t(xcb_get_atom_name_name_length(r))) : "";
  std::free(r);
  return name;
}

void Notify(xcb_connection_t* c, const xcb_selection_request_event_t& request, xcb_atom_t property) {
  xcb_selection_notify_event_t notice{};
  notice.response_type = XCB_SELECTION_NOTIFY;
  notice.time = request.time;
  notice.requestor = request.requestor;
  notice.selection = request.selection;
  notice.target = request.target;
  notice.property = property;
  xcb_send_event(c, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notice));
  xcb_flush(c);
}

// An incremental transfer under way.
struct Incremental {
  bool active = false;
  xcb_window_t requestor = 0;
  xcb_atom_t property = XCB_ATOM_NONE;
  xcb_atom_t type = XCB_ATOM_NONE;
  std::uint64_t sent = 0;
  bool waiting = false;  // for the requestor to take the last piece
  std::chrono::steady_clock::time_point due;
};

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "selection_owner: %s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--selection")
      o.selection = value();
    else if (a == "--size")
      o.size = std::strtoull(value().c_str(), nullptr, 10);
    else if (a == "--file")
      o.file = value();
    else if (a == "--offer")
      o.offer = value();
    else if (a == "--reply-type")
      o.replyType = value();
    else if (a == "--chunk")
      o.chunk = std::strtoull(value().c_str(), nullptr, 10);
    else if (a == "--delay-ms")
      o.delayMs = std::atoi(value().c_str());
    else if (a == "--stop-after")
      o.stopAfter = std::strtoull(value().c_str(), nullptr, 10);
    else if (a == "--exit-after")
      o.exitAfter = std::strtoull(value().c_str(), nullptr, 10);
    else if (a == "--type-after") {
      o.typeAfter = std::strtoull(value().c_str(), nullptr, 10);
      o.laterType = value();
    } else if (a == "--forever")
      o.forever = true;
    else if (a == "--silent")
      o.silent = true;
    else if (a == "--log")
      o.log = value();
    else if (a == "--ends")
      o.ends = value();
    else {
      std::fprintf(stderr, "selection_owner: unknown option %s\n", a.c_str());
      return 2;
    }
  }
  Text text;
  text.size = o.size;
  if (!o.file.empty()) {
    const int fd = ::open(o.file.c_str(), O_RDONLY);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
      std::perror(o.file.c_str());
      return 2;
    }
    text.size = std::uint64_t(st.st_size);
    if (text.size > 0) {
      void* m = ::mmap(nullptr, text.size, PROT_READ, MAP_PRIVATE, fd, 0);
      if (m == MAP_FAILED) return 2;
      text.mapped = static_cast<const char*>(m);
    } else {
      text.mapped = "";
    }
  }

  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "selection_owner: no display\n");
    return 2;
  }
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_window_t window = xcb_generate_id(c);
  xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, 0, nullptr);
  const xcb_atom_t selection = Atom(c, o.selection);
  const xcb_atom_t targets = Atom(c, "TARGETS");
  const xcb_atom_t incr = Atom(c, "INCR");
  const xcb_atom_t offered = o.offer == "any" ? xcb_atom_t(XCB_ATOM_NONE) : Atom(c, o.offer);
  const xcb_atom_t replyType = o.replyType.empty() ? xcb_atom_t(XCB_ATOM_NONE) : Atom(c, o.replyType);
  const xcb_atom_t laterType = o.laterType.empty() ? xcb_atom_t(XCB_ATOM_NONE) : Atom(c, o.laterType);
  xcb_set_selection_owner(c, window, selection, XCB_CURRENT_TIME);
  xcb_get_selection_owner_reply_t* owner =
      xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
  if (!owner || owner->owner != window) {
    std::fprintf(stderr, "selection_owner: could not take %s\n", o.selection.c_str());
    return 2;
  }
  std::free(owner);
  std::printf("ready\n");
  std::fflush(stdout);

  // Never more than the server takes in one request.
  const std::uint64_t maxRequest = std::uint64_t(xcb_get_maximum_request_length(c)) * 4 - 64;
  Incremental incremental;
  std::vector<char> piece;

  auto note = [&](const char* what) {
    if (o.ends.empty()) return;
    if (FILE* f = std::fopen(o.ends.c_str(), "a")) {
      std::fprintf(f, "%s %llu\n", what, (unsigned long long)incremental.sent);
      std::fclose(f);
    }
  };

  auto sendPiece = [&] {
    const std::uint64_t left = o.forever ? o.chunk : text.size - std::min(text.size, incremental.sent);
    const std::uint64_t n = std::min({o.chunk, left, maxRequest});
    piece.resize(std::size_t(n));
    text.Copy(incremental.sent, piece.size(), piece.data());
    const xcb_atom_t type = incremental.sent >= o.typeAfter ? laterType : incremental.type;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, incremental.requestor, incremental.property, type, 8,
                        std::uint32_t(n), piece.data());
    xcb_flush(c);
    incremental.sent += n;
    if (n == 0) {  // the last, empty piece
      incremental.active = false;
      note("over");
    }
  };

  for (;;) {
    int timeout = -1;
    if (incremental.active && !incremental.waiting) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(incremental.due - std::chrono::steady_clock::now())
              .count();
      timeout = int(std::max<long long>(0, left));
    }
    xcb_generic_event_t* event = xcb_poll_for_event(c);
    if (!event) {
      if (xcb_connection_has_error(c)) return 0;
      if (timeout == 0) {
        incremental.waiting = true;
        if (incremental.sent >= o.exitAfter) {
          xcb_disconnect(c);
          return 0;
        }
        if (incremental.sent >= o.stopAfter) {
          incremental.active = false;  // stops here, and stays silent
        } else {
          sendPiece();
        }
        continue;
      }
      pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
      ::poll(&p, 1, timeout);
      continue;
    }
    const int type = event->response_type & 0x7f;
    if (type == XCB_SELECTION_REQUEST && !o.silent) {
      const auto request = *reinterpret_cast<xcb_selection_request_event_t*>(event);
      const xcb_atom_t property = request.property != XCB_ATOM_NONE ? request.property : request.target;
      if (!o.log.empty()) {
        if (FILE* f = std::fopen(o.log.c_str(), "a")) {
          std::fprintf(f, "%s %s\n", AtomName(c, request.target).c_str(), AtomName(c, property).c_str());
          std::fclose(f);
        }
      }
      if (request.target == targets) {
        const xcb_atom_t list[] = {targets, offered != XCB_ATOM_NONE ? offered : Atom(c, std::string("UTF8_STRING"))};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_ATOM, 32, 2, list);
        Notify(c, request, property);
      } else if ((offered != XCB_ATOM_NONE && request.target != offered) || incremental.active) {
        Notify(c, request, XCB_ATOM_NONE);  // refused: not offered in this form, or busy
      } else {
        const xcb_atom_t type = replyType != XCB_ATOM_NONE ? replyType : request.target;
        if (o.chunk == 0 && !o.forever) {
          if (text.size > maxRequest) {
            std::fprintf(stderr, "selection_owner: %llu bytes need --chunk\n", (unsigned long long)text.size);
            Notify(c, request, XCB_ATOM_NONE);
          } else {
            piece.resize(std::size_t(text.size));
            text.Copy(0, piece.size(), piece.data());
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, property, type, 8,
                                std::uint32_t(piece.size()), piece.data());
            Notify(c, request, property);
          }
        } else {
          // The announcement: a lower bound of the size, then a piece each
          // time the requestor deletes the property.
          const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
          xcb_change_window_attributes(c, request.requestor, XCB_CW_EVENT_MASK, &events);
          const std::uint32_t announced = std::uint32_t(std::min<std::uint64_t>(o.forever ? 0 : text.size, UINT32_MAX));
          xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, property, incr, 32, 1, &announced);
          incremental = Incremental{true, request.requestor, property, type, 0, true, {}};
          Notify(c, request, property);
        }
      }
    } else if (type == XCB_PROPERTY_NOTIFY) {
      const auto* changed = reinterpret_cast<xcb_property_notify_event_t*>(event);
      if (incremental.active && incremental.waiting && changed->window == incremental.requestor &&
          changed->atom == incremental.property && changed->state == XCB_PROPERTY_DELETE) {
        incremental.waiting = false;
        incremental.due = std::chrono::steady_clock::now() + std::chrono::milliseconds(o.delayMs);
      }
    } else if (type == XCB_DESTROY_NOTIFY || type == 0) {
      // The requestor's window is gone (found so by a piece written to it):
      // it ended the transfer, and the next request is served.
      const xcb_window_t gone = type == 0 ? reinterpret_cast<xcb_generic_error_t*>(event)->resource_id
                                          : reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window;
      const bool badWindow = type != 0 || reinterpret_cast<xcb_generic_error_t*>(event)->error_code == XCB_WINDOW;
      if (incremental.active && badWindow && gone == incremental.requestor) {
        incremental.active = false;
        note("ended");
      }
    } else if (type == XCB_SELECTION_CLEAR) {
      std::free(event);
      return 0;
    }
    std::free(event);
  }
}
