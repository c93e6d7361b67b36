// The drag's text read with a synchronous selection transfer on a connection
// of its own, started from the event loop once the drop has been answered.
// It waits on the socket (at most kQuietMs between two pieces), so the event
// loop stands still while it runs; the event-loop-driven selection reader
// takes its place behind StartDroppedTextRead.
#include <poll.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "framework/detail/DropRead.h"

namespace fw::detail {

namespace {

// A source that sends nothing for this long has stopped sending.
constexpr int kQuietMs = 5000;
// Each property read asks for at most this many 32-bit units (1 MiB).
constexpr std::uint32_t kPieceUnits = 256 * 1024;

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> Owned(T* reply) {
  return Reply<T>(reply, &std::free);
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  const auto reply =
      Owned(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The received bytes, in one block that grows in place.
class Bytes {
 public:
  Bytes() = default;
  Bytes(const Bytes&) = delete;
  Bytes& operator=(const Bytes&) = delete;
  ~Bytes() { std::free(data_); }

  // False when no memory is left for them.
  bool Append(const void* bytes, std::size_t n) {
    if (n > capacity_ - size_) {
      const std::size_t wanted = std::max(size_ + n, capacity_ + capacity_ / 2 + (std::size_t(1) << 20));
      void* grown = std::realloc(data_, wanted);
      if (grown == nullptr) return false;
      data_ = static_cast<char*>(grown);
      capacity_ = wanted;
    }
    std::memcpy(data_ + size_, bytes, n);
    size_ += n;
    return true;
  }

  // The bytes, handed over to a text buffer that frees them; false when no
  // memory is left for the buffer's bookkeeping (the bytes are freed then).
  bool Release(TextBuffer& out) {
    if (size_ == 0) return true;
    if (void* fitted = std::realloc(data_, size_)) data_ = static_cast<char*>(fitted);
    // Ownership leaves this object first: a shared pointer that cannot be
    // made frees the block itself.
    char* data = std::exchange(data_, nullptr);
    const std::size_t size = std::exchange(size_, 0);
    capacity_ = 0;
    try {
      std::shared_ptr<const void> owner(data, &std::free);
      out = TextBuffer(std::move(owner), std::string_view(data, size));
    } catch (const std::bad_alloc&) {
      return false;
    }
    return true;
  }

 private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

// A requestor window of our own on its own connection, closed with it.
class Requestor {
 public:
  Requestor() : c_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(c_)) return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
    if (screen == nullptr) return;
    window_ = xcb_generate_id(c_);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
  }
  ~Requestor() { xcb_disconnect(c_); }
  Requestor(const Requestor&) = delete;
  Requestor& operator=(const Requestor&) = delete;

  bool Ok() const { return window_ != 0 && !xcb_connection_has_error(c_); }
  xcb_connection_t* C() const { return c_; }
  xcb_window_t Window() const { return window_; }

  // The next event of `type` for our window and property (any property for
  // a selection notice), or null after kQuietMs without one.
  Reply<xcb_generic_event_t> Next(std::uint8_t type, xcb_atom_t property) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kQuietMs);
    for (;;) {
      while (auto event = Owned(xcb_poll_for_event(c_))) {
        if ((event->response_type & 0x7f) == type && Matches(event.get(), property)) return event;
      }
      xcb_flush(c_);
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0 || xcb_connection_has_error(c_)) return Owned<xcb_generic_event_t>(nullptr);
      pollfd socket{xcb_get_file_descriptor(c_), POLLIN, 0};
      ::poll(&socket, 1, int(left.count()));
    }
  }

 private:
  bool Matches(const xcb_generic_event_t* event, xcb_atom_t property) const {
    if ((event->response_type & 0x7f) == XCB_SELECTION_NOTIFY)
      return reinterpret_cast<const xcb_selection_notify_event_t*>(event)->requestor == window_;
    const auto* changed = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    return changed->window == window_ && changed->atom == property && changed->state == XCB_PROPERTY_NEW_VALUE;
  }

  xcb_connection_t* c_;
  xcb_window_t window_ = 0;
};

enum class Read { Done, Gone, NoMemory };

// The whole property, appended to `out` in pieces, deleted once read (the
// server deletes it with the last piece); its type in `type`.
Read ReadProperty(Requestor& r, xcb_atom_t property, Bytes& out, xcb_atom_t& type, std::uint64_t& length) {
  std::uint32_t offset = 0;  // in 32-bit units, as the protocol counts
  length = 0;
  for (;;) {
    const auto reply = Owned(xcb_get_property_reply(
        r.C(), xcb_get_property(r.C(), 1, r.Window(), property, XCB_GET_PROPERTY_TYPE_ANY, offset, kPieceUnits),
        nullptr));
    if (!reply || reply->type == XCB_ATOM_NONE) return Read::Gone;
    type = reply->type;
    const auto n = std::size_t(xcb_get_property_value_length(reply.get()));
    if (!out.Append(xcb_get_property_value(reply.get()), n)) return Read::NoMemory;
    length += n;
    if (reply->bytes_after == 0) return Read::Done;
    offset += std::uint32_t(n / 4);
  }
}

DroppedText Outcome(DropReadOutcome outcome) { return DroppedText{outcome, {}}; }

DroppedText Taken(Bytes& bytes) {
  DroppedText got{DropReadOutcome::Taken, {}};
  if (!bytes.Release(got.text)) return Outcome(DropReadOutcome::TooLarge);
  return got;
}

// The selection converted to `target` into `property` as of `time`: the
// text whole, or why not. An incremental transfer is read piece by piece
// until its empty last piece.
DroppedText Convert(Requestor& r, xcb_atom_t selection, std::uint32_t time, xcb_atom_t target, xcb_atom_t property,
                    xcb_atom_t incremental) {
  xcb_delete_property(r.C(), r.Window(), property);
  xcb_convert_selection(r.C(), r.Window(), selection, target, property, time);
  const auto notice = r.Next(XCB_SELECTION_NOTIFY, property);
  if (!notice) return Outcome(DropReadOutcome::Stopped);  // the source never answered
  if (reinterpret_cast<const xcb_selection_notify_event_t*>(notice.get())->property == XCB_ATOM_NONE)
    return Outcome(DropReadOutcome::NotOffered);

  Bytes text;
  xcb_atom_t type = XCB_ATOM_NONE;
  std::uint64_t length = 0;
  {
    Bytes first;
    const Read read = ReadProperty(r, property, first, type, length);
    if (read == Read::NoMemory) return Outcome(DropReadOutcome::TooLarge);
    if (read == Read::Gone) return Outcome(DropReadOutcome::NotOffered);
    if (type != incremental) return Taken(first);
  }
  // Deleting the announcement (done by the read) asks for the first piece.
  xcb_flush(r.C());
  for (;;) {
    if (!r.Next(XCB_PROPERTY_NOTIFY, property)) return Outcome(DropReadOutcome::Stopped);
    const Read read = ReadProperty(r, property, text, type, length);
    if (read == Read::NoMemory) return Outcome(DropReadOutcome::TooLarge);
    if (read == Read::Gone) continue;  // already read with an earlier notice
    xcb_flush(r.C());
    if (length == 0) return Taken(text);
  }
}

DroppedText TakeSelectionText(const char* selectionName, std::uint32_t time) {
  Requestor r;
  if (!r.Ok()) return {};
  const xcb_atom_t selection = Atom(r.C(), selectionName);
  const xcb_atom_t property = Atom(r.C(), "TESSARUNE_DROP");
  const xcb_atom_t incremental = Atom(r.C(), "INCR");
  for (const char* form : {"UTF8_STRING", "text/plain;charset=utf-8", "text/plain"}) {
    DroppedText got = Convert(r, selection, time, Atom(r.C(), form), property, incremental);
    if (got.outcome != DropReadOutcome::NotOffered) return got;
  }
  return {};
}

}  // namespace

std::shared_ptr<void> StartDroppedTextRead(std::uint32_t dropTime, DropReadProgress, DropReadDone done) {
  auto handle = std::make_shared<char>(0);
  // Run once the drop's own handling has returned to the event loop.
  QTimer::singleShot(0, QCoreApplication::instance(),
                     [alive = std::weak_ptr<char>(handle), dropTime, done = std::move(done)] {
                       if (alive.expired()) return;
                       DroppedText got = TakeSelectionText("XdndSelection", dropTime);
                       if (!alive.expired()) done(std::move(got));
                     });
  return handle;
}

}  // namespace fw::detail
