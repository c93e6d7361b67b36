// A selection's text taken from another X11 program (the ICCCM selection
// transfer, with its incremental form for large texts), read from the event
// loop. The toolkit's own transfer keeps the size and the offset of a text in
// 32-bit ints (past 2 GiB it writes before its buffer) and waits for the
// owner inside the event loop. Here sizes are 64-bit, the transfer has its
// own connection to the display the toolkit uses, whose socket the event loop
// watches, and each reply is taken when it has arrived: the program never
// waits on the other program.
// Checked with Qt 6.4.2 (Debian 12); guarded by
// X11Selection.TheClipboardTakesAnotherProgramsTextOverItsOwnTransfer
// (tests/framework_core/test_x11_clipboard.cpp) and
// LongFileList.IsRefusedWithAMessage/AnnouncedPast2GiB
// (tests/display/test_drops_from_another_program.cpp).
//
// The steps of a transfer. Each awaits one answer, taken by one function:
//
//   AskOwner      GetSelectionOwner                    OnOwner
//                   none: SourceLeft (the reader is started once an owner
//                   was seen: the clipboard's asked, a drop's source); else
//                   the owner's window is watched, and the first form
//                   asked for (AwaitNotice)
//   AwaitNotice   ConvertSelection of a form            OnNotice
//                   refused: the next form; every form refused:
//                   AskOwnerAgain; written: ReadFirst
//   ReadFirst     GetProperty, deleting                 OnFirstReply
//                   nothing there, or not text: the next form; INCR (the
//                   read asked for the first piece): AwaitPiece; text: more
//                   in the property: ReadWhole, else Taken
//   ReadWhole     GetProperty further on                OnRestOfWhole
//                   more: ReadWhole; else Taken
//   AwaitPiece    PropertyNotify of a new piece         OnEvent
//                   ReadPiece
//   ReadPiece     GetProperty, deleting                 OnPiece
//                   empty: Taken; not text, or not as the pieces before:
//                   NotText; more in the property: ReadPiece; else
//                   AwaitPiece (the read asked for the next piece)
//   AskOwnerAgain GetSelectionOwner                     OnOwnerAgain
//                   the same owner: NotOffered; none or another: SourceLeft
//   SkipPiece     GetProperty of no bytes               OnSkipped
//                   (a reader that has all it keeps, draining the rest of
//                   the owner's pieces) empty: over; kDrainBytes drained:
//                   EndDrain; else AwaitDrain
//   AwaitDrain    the drain's pace                      a timer
//                   the piece deleted unread: AwaitPiece
//
// A reader that keeps the first bytes only (KeepAtMost) is told Taken as
// soon as it has them. The owner of a text sent in pieces waits for each
// piece to be taken, and one left waiting (as xclip is) serves no one else:
// the rest is drained, each piece's size asked and the piece deleted unread,
// so that draining moves no text, at a pace that leaves the X server free
// most of the time (it copies each piece the owner writes). The drain lasts
// as long as a text that ends takes (kDrainBytes), and no longer: a text
// past it does not end, and each of its pieces holds the X server, for
// every program on the display. Draining is quiet: it ends at the owner's
// last piece, at kDrainBytes (EndDrain), or at any limit below, telling
// nobody.
//
// At any step: the owner's window destroyed (or found gone when it was to be
// watched) while the text is still to come from it: SourceLeft; nothing from
// the owner for quietMs: Stopped, or NoAnswer if it never answered at all;
// under minBytesPerSecond on average past graceMs: TooSlow; more than the
// bound: TooLarge; the connection to the display broken: Stopped; Cancel():
// Cancelled. Each ends in Over.
#include "framework/transfer/X11Selection.h"

#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>  // xcb_poll_for_reply: a reply taken once it has arrived

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "framework/transfer/SelectionBytes.h"
#include "framework/transfer/X11Display.h"

namespace fw::detail {

namespace {

SelectionLimits g_limits;
int g_underWay = 0;  // transfers whose connection is open

// The longest a turn of the event loop spends on the transfer.
constexpr qint64 kTurnMs = 8;

// The pace at which the rest of a text is drained once what is kept has
// come: far below what the X server can copy.
constexpr std::uint64_t kDrainBytesPerSecond = std::uint64_t(32) << 20;

// What the system can still give the program, in bytes: the memory
// available with the swap left, and the room under an address-space or data
// limit; less a reserve that the rest of the program (its windows, the
// count's tables, the statistics) needs while the text is held.
std::uint64_t MemoryTheProgramCanGet() {
  std::uint64_t available = 0, swap = 0;
  bool known = false;
  std::ifstream meminfo("/proc/meminfo");
  std::string key;
  std::uint64_t kb = 0;
  std::string unit;
  while (meminfo >> key >> kb) {
    std::getline(meminfo, unit);
    if (key == "MemAvailable:") available = kb * 1024, known = true;
    if (key == "SwapFree:") swap = kb * 1024;
  }
  std::uint64_t can = known ? available + swap : UINT64_MAX;
  std::uint64_t used = 0;  // the address space in use now
  {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t pages = 0;
    if (statm >> pages) used = pages * std::uint64_t(::sysconf(_SC_PAGESIZE));
  }
  for (const int resource : {RLIMIT_AS, RLIMIT_DATA}) {
    rlimit limit{};
    if (::getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
      can = std::min<std::uint64_t>(can, limit.rlim_cur > used ? limit.rlim_cur - used : 0);
  }
  const std::uint64_t reserve = std::uint64_t(256) << 20;
  return can > reserve ? can - reserve : 0;
}

// The forms asked for, in this order: the UTF-8 ones, then Latin-1.
constexpr const char* kForms[] = {"UTF8_STRING", "text/plain;charset=utf-8", "text/plain", "STRING", "TEXT"};

}  // namespace

void SetSelectionLimits(const SelectionLimits& limits) { g_limits = limits; }
int SelectionTransfersUnderWay() { return g_underWay; }

struct SelectionReader::Impl {
  enum class Stage {
    AskOwner,
    AwaitNotice,
    ReadFirst,
    ReadWhole,
    AwaitPiece,
    ReadPiece,
    SkipPiece,
    AwaitDrain,
    AskOwnerAgain,
    Over
  };
  enum class Encoding { None, Utf8, Latin1 };

  std::string selectionName;
  std::uint32_t time;
  Progress progress;
  Done done;
  SelectionLimits limits = g_limits;
  SelectionContent content = SelectionContent::Text;

  xcb_connection_t* c = nullptr;
  xcb_window_t window = 0;
  xcb_window_t owner = XCB_WINDOW_NONE;
  xcb_atom_t selection = XCB_ATOM_NONE, property = XCB_ATOM_NONE, incr = XCB_ATOM_NONE;
  xcb_atom_t utf8 = XCB_ATOM_NONE, utf8Mime = XCB_ATOM_NONE, plain = XCB_ATOM_NONE;
  xcb_atom_t uriList = XCB_ATOM_NONE;  // asked for a file list only
  std::vector<xcb_atom_t> forms;
  std::size_t form = 0;

  Stage stage = Stage::Over;
  unsigned pending = 0;        // sequence of the reply awaited, 0 for none
  bool newValue = false;       // a piece was announced while a read was under way
  std::uint32_t offset = 0;    // in the property, in 32-bit units
  std::uint64_t received = 0;  // bytes of the text received
  std::uint64_t expected = 0;  // bytes announced, 0 when not said
  std::uint64_t bound = 0;
  std::uint64_t keep = 0;  // bytes kept at most, 0 for all
  bool answered = false;   // the owner answered a request
  bool draining = false;   // the kept bytes told; the rest is drained
  bool orphaned = false;   // its reader is gone: it deletes itself once over
  qint64 drainDueMs = 0;   // since `started`: when the next piece may be asked for
  // `received` when the drain began.
  std::uint64_t drainFrom = 0;
  Encoding encoding = Encoding::None;
  std::unique_ptr<SelectionBytes> bytes;

  QObject context;
  std::shared_ptr<int> alive = std::make_shared<int>(0);  // for what is told later
  std::unique_ptr<QSocketNotifier> notifier;
  QTimer watch;
  QElapsedTimer started, quiet;
  bool pumpQueued = false;

  ~Impl() { Close(); }

  void Close() {
    if (notifier) {
      // Close may run inside the notifier's own signal.
      notifier->setEnabled(false);
      notifier.release()->deleteLater();
    }
    watch.stop();
    if (c) {
      xcb_disconnect(c);
      --g_underWay;
    }
    c = nullptr;
    bytes.reset();
    stage = Stage::Over;
    if (orphaned) {
      orphaned = false;
      // Close may run inside a member's own call: deleted from the loop.
      QTimer::singleShot(0, QCoreApplication::instance(), [this] { delete this; });
    }
  }

  // Ends the transfer and tells it from the next turn of the event loop, so
  // that `done` may destroy the reader and nothing here runs after it.
  void Finish(TransferOutcome outcome, TextBuffer text = {}) {
    Close();
    // Posted to the application, not to an object of the reader, which the
    // callback may destroy.
    const std::weak_ptr<int> guard = alive;
    Done callback = std::move(done);
    done = nullptr;
    progress = nullptr;
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [guard, callback = std::move(callback), outcome, text = std::move(text)]() mutable {
                         if (guard.expired()) return;
                         if (callback) callback(SelectionText{outcome, std::move(text)});
                       });
  }

  void Begin() {
    started.start();
    quiet.start();
    const std::string display = ToolkitDisplayName();
    if (display.empty()) return Finish(TransferOutcome::NotOffered);
    c = xcb_connect(display.c_str(), nullptr);
    ++g_underWay;
    if (xcb_connection_has_error(c)) return Finish(TransferOutcome::NotOffered);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (screen == nullptr) return Finish(TransferOutcome::NotOffered);
    // The X server's own answers to these small requests come at once.
    selection = InternAtom(c, selectionName.c_str());
    property = InternAtom(c, "TESSARUNE_SELECTION");
    incr = InternAtom(c, "INCR");
    utf8 = InternAtom(c, "UTF8_STRING");
    utf8Mime = InternAtom(c, "text/plain;charset=utf-8");
    plain = InternAtom(c, "text/plain");
    if (content == SelectionContent::FileList)
      forms.push_back(uriList = InternAtom(c, "text/uri-list"));
    else
      for (const char* name : kForms) forms.push_back(InternAtom(c, name));
    window = xcb_generate_id(c);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    bound = limits.maxBytes ? limits.maxBytes : MemoryTheProgramCanGet();
    if (content == SelectionContent::FileList) bound = std::min(bound, kFileListBytes);
    notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c), QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, &context, [this] { Pump(); });
    QObject::connect(&watch, &QTimer::timeout, &context, [this] { Watch(); });
    watch.start(100);
    AskOwner(Stage::AskOwner);
    QueuePump();
  }

  // ---- Requests: each sets the step whose answer it awaits.

  void AskOwner(Stage step) {
    stage = step;
    pending = xcb_get_selection_owner(c, selection).sequence;
    xcb_flush(c);
  }

  // Asks for the selection in the next form; none left: whether the owner
  // is still there tells a refusal from a departure.
  void Convert() {
    if (owner == XCB_WINDOW_NONE) return Finish(TransferOutcome::SourceLeft);
    if (form >= forms.size()) return AskOwner(Stage::AskOwnerAgain);
    stage = Stage::AwaitNotice;
    xcb_delete_property(c, window, property);
    xcb_convert_selection(c, window, selection, forms[form], property, time);
    xcb_flush(c);
  }

  void NextForm() {
    ++form;
    Convert();
  }

  void Read(Stage step) {
    stage = step;
    // No more is asked for than is kept.
    std::uint32_t units = kPieceUnits;
    if (keep) {
      const std::uint64_t wanted = keep - std::min(keep, bytes ? bytes->size() : 0);
      units = std::uint32_t(std::min<std::uint64_t>(units, (wanted + 3) / 4));
    }
    pending = xcb_get_property(c, true, window, property, XCB_GET_PROPERTY_TYPE_ANY, offset, units).sequence;
    xcb_flush(c);
  }

  // ---- The owner's silence and the pace of the transfer.

  void Watch() {
    if (stage == Stage::Over) return;
    if (quiet.elapsed() >= limits.quietMs)
      return Finish(answered ? TransferOutcome::Stopped : TransferOutcome::NoAnswer);
    const qint64 ms = started.elapsed();
    if (ms > limits.graceMs && received < limits.minBytesPerSecond * std::uint64_t(ms) / 1000)
      return Finish(TransferOutcome::TooSlow);
    QueuePump();  // in case the socket was read dry by an earlier turn
  }

  void QueuePump() {
    if (pumpQueued) return;
    pumpQueued = true;
    QTimer::singleShot(0, &context, [this] {
      pumpQueued = false;
      Pump();
    });
  }

  // Takes what has arrived: the awaited reply, then the events. A read is
  // the X server's to answer, at once: while one is awaited, the turn waits
  // for it on the socket, up to kTurnMs in all, so that a piece held by the
  // server costs no turn of the event loop of its own. Once the turn is used
  // up, or nothing is awaited from the server (the owner is to send its next
  // piece), another turn is queued when more may have arrived.
  void Pump() {
    if (!c || stage == Stage::Over) return;
    QElapsedTimer turn;
    turn.start();
    bool progressed = false;
    for (;;) {
      bool took = false;
      if (pending != 0) {
        void* reply = nullptr;
        xcb_generic_error_t* error = nullptr;
        if (xcb_poll_for_reply(c, pending, &reply, &error)) {
          pending = 0;
          took = true;
          std::free(error);
          OnReply(reply);  // frees it
          if (stage == Stage::Over) return;
        }
      }
      while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
        took = true;
        OnEvent(event);
        std::free(event);
        if (stage == Stage::Over) return;
      }
      if (xcb_connection_has_error(c)) return Finish(TransferOutcome::Stopped);
      if (pending == 0 && newValue && stage == Stage::AwaitPiece) {
        newValue = false;
        offset = 0;
        if (draining)
          Skip();
        else
          Read(Stage::ReadPiece);
        took = true;
      }
      progressed = progressed || took;
      const qint64 left = kTurnMs - turn.elapsed();
      if (pending == 0 || left <= 0) break;
      if (!took) {
        pollfd socket{xcb_get_file_descriptor(c), POLLIN, 0};
        if (::poll(&socket, 1, int(left)) <= 0) break;
      }
    }
    if (progressed) QueuePump();
  }

  // ---- Answers.

  // The awaited reply goes to the function of the step that asked for it.
  void OnReply(void* raw) {
    std::unique_ptr<void, decltype(&std::free)> owned(raw, &std::free);
    if (raw == nullptr) return Finish(TransferOutcome::Stopped);  // our connection broke
    switch (stage) {
      case Stage::AskOwner:
        return OnOwner(*static_cast<const xcb_get_selection_owner_reply_t*>(raw));
      case Stage::AskOwnerAgain:
        return OnOwnerAgain(*static_cast<const xcb_get_selection_owner_reply_t*>(raw));
      case Stage::ReadFirst:
        return OnFirstReply(*static_cast<const xcb_get_property_reply_t*>(raw));
      case Stage::ReadWhole:
        return OnRestOfWhole(*static_cast<const xcb_get_property_reply_t*>(raw));
      case Stage::ReadPiece:
        return OnPiece(*static_cast<const xcb_get_property_reply_t*>(raw));
      case Stage::SkipPiece:
        return OnSkipped(*static_cast<const xcb_get_property_reply_t*>(raw));
      case Stage::AwaitNotice:
      case Stage::AwaitPiece:
      case Stage::AwaitDrain:
      case Stage::Over:
        return;
    }
  }

  void OnEvent(const xcb_generic_event_t* event) {
    switch (event->response_type & 0x7f) {
      case XCB_SELECTION_NOTIFY: {
        const auto* notice = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
        if (stage == Stage::AwaitNotice && notice->requestor == window) OnNotice(*notice);
        return;
      }
      case XCB_PROPERTY_NOTIFY: {
        const auto* changed = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        // Events and replies are read off the socket together: the first
        // piece may be seen before the reply that announced an incremental
        // transfer has been taken.
        const bool pieces = stage == Stage::ReadFirst || stage == Stage::AwaitPiece || stage == Stage::ReadPiece ||
                            stage == Stage::SkipPiece;
        if (!pieces || changed->window != window || changed->atom != property ||
            changed->state != XCB_PROPERTY_NEW_VALUE)
          return;
        quiet.start();
        newValue = true;
        return;
      }
      case 0: {  // an error: the owner's window was gone before it could be watched
        const auto* error = reinterpret_cast<const xcb_generic_error_t*>(event);
        if (error->error_code == XCB_WINDOW && error->resource_id == owner) OnOwnerGone();
        return;
      }
      case XCB_DESTROY_NOTIFY: {
        const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
        if (destroyed->window == owner) OnOwnerGone();
        return;
      }
      default:
        return;
    }
  }

  void OnOwner(const xcb_get_selection_owner_reply_t& reply) {
    // Seen by the caller, gone since.
    if (reply.owner == XCB_WINDOW_NONE) return Finish(TransferOutcome::SourceLeft);
    owner = reply.owner;
    // Its window's end is told to this connection: an owner that closes
    // before sending is not waited for.
    const std::uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, owner, XCB_CW_EVENT_MASK, &events);
    Convert();
  }

  void OnOwnerAgain(const xcb_get_selection_owner_reply_t& reply) {
    Finish(reply.owner == owner ? TransferOutcome::NotOffered : TransferOutcome::SourceLeft);
  }

  // The owner's window is gone: what it still had to send will not come.
  // Only a text it wrote whole into the property can still be read.
  void OnOwnerGone() {
    owner = XCB_WINDOW_NONE;
    if (stage != Stage::ReadFirst && stage != Stage::ReadWhole) Finish(TransferOutcome::SourceLeft);
  }

  void OnNotice(const xcb_selection_notify_event_t& notice) {
    quiet.start();
    answered = true;
    if (notice.property == XCB_ATOM_NONE) return NextForm();  // refused: not offered in this form
    offset = 0;
    Read(Stage::ReadFirst);
  }

  // The property the owner wrote: the whole text (or its first part), or
  // the announcement of an incremental transfer.
  void OnFirstReply(const xcb_get_property_reply_t& reply) {
    const auto n = std::size_t(xcb_get_property_value_length(&reply));
    if (reply.type == XCB_ATOM_NONE) return NextForm();  // the owner said it wrote it, yet did not
    if (reply.type == incr) {
      if (owner == XCB_WINDOW_NONE) return Finish(TransferOutcome::SourceLeft);  // no piece will come
      // A lower bound of the size. Deleting it (done by this read) asks for
      // the first piece.
      if (n >= 4) {
        std::uint32_t size = 0;
        std::memcpy(&size, xcb_get_property_value(&reply), 4);
        expected = size;
      }
      if (Kept(expected) > bound) return Finish(TransferOutcome::TooLarge);
      bytes = std::make_unique<SelectionBytes>(bound);
      if (expected && !bytes->Reserve(Kept(expected))) return Finish(TransferOutcome::TooLarge);
      stage = Stage::AwaitPiece;
      Report();
      return;
    }
    encoding = reply.format == 8 ? EncodingOf(reply.type) : Encoding::None;
    if (encoding == Encoding::None) return NextForm();  // not text: the next form may be
    expected = std::uint64_t(n) + reply.bytes_after;
    if (Kept(expected) > bound) return Finish(TransferOutcome::TooLarge);
    bytes = std::make_unique<SelectionBytes>(bound);
    if (!bytes->Reserve(encoding == Encoding::Utf8 ? Kept(expected) : 0)) return Finish(TransferOutcome::TooLarge);
    KeepPart(reply, Stage::ReadWhole);
  }

  void OnRestOfWhole(const xcb_get_property_reply_t& reply) {
    if (reply.type == XCB_ATOM_NONE) return Finish(TransferOutcome::Stopped);  // went before it was read whole
    KeepPart(reply, Stage::ReadWhole);
  }

  // A piece of an incremental transfer, or the next part of a long one.
  void OnPiece(const xcb_get_property_reply_t& reply) {
    const auto n = std::size_t(xcb_get_property_value_length(&reply));
    if (offset == 0) {
      if (reply.type == XCB_ATOM_NONE) {  // already read after an earlier notice
        stage = Stage::AwaitPiece;
        return;
      }
      quiet.start();
      if (n == 0) return Taken();  // the empty last piece
      const Encoding piece = reply.format == 8 ? EncodingOf(reply.type) : Encoding::None;
      // Not text, or text of another kind than the pieces before.
      if (piece == Encoding::None || (encoding != Encoding::None && piece != encoding))
        return Finish(TransferOutcome::NotText);
      encoding = piece;
    } else if (reply.type == XCB_ATOM_NONE) {
      return Finish(TransferOutcome::Stopped);  // the piece went before it was read whole
    }
    KeepPart(reply, Stage::ReadPiece);
  }

  // Keeps the bytes of a reply. What is left of the property is read next
  // in `more`; a whole text read to its end is taken, and a piece read to
  // its end waits for the next one (its deletion asked for it).
  void KeepPart(const xcb_get_property_reply_t& reply, Stage more) {
    const auto n = std::size_t(xcb_get_property_value_length(&reply));
    quiet.start();
    if (!Keep(&reply, n)) return Finish(TransferOutcome::TooLarge);
    received += n;
    Report();
    // All that is kept has come: taken at once. The rest of a text in one
    // property is left unread; the rest of a text sent in pieces is drained
    // (Deliver), since its owner waits for each piece to be taken.
    if (Full() && more == Stage::ReadWhole) return Taken();
    if (Full()) return Deliver(reply.bytes_after);
    if (reply.bytes_after != 0) {
      offset += std::uint32_t(n / 4);
      return Read(more);
    }
    offset = 0;
    if (more == Stage::ReadWhole) return Taken();
    if (owner == XCB_WINDOW_NONE) return Finish(TransferOutcome::SourceLeft);
    stage = Stage::AwaitPiece;
  }

  // The reply's type decides how its bytes are read.
  Encoding EncodingOf(xcb_atom_t type) const {
    if (type == utf8 || type == utf8Mime || type == plain) return Encoding::Utf8;
    if (type == uriList && uriList != XCB_ATOM_NONE) return Encoding::Utf8;  // addresses: bytes as sent
    if (type == XCB_ATOM_STRING) return Encoding::Latin1;
    return Encoding::None;
  }

  // The bytes of a text of `size` that are kept.
  std::uint64_t Kept(std::uint64_t size) const { return keep ? std::min(size, keep) : size; }
  bool Full() const { return keep && bytes && bytes->size() >= keep; }

  bool Keep(const xcb_get_property_reply_t* reply, std::size_t n) {
    const char* value = static_cast<const char*>(xcb_get_property_value(reply));
    if (keep) n = std::size_t(std::min<std::uint64_t>(n, keep - std::min(keep, bytes->size())));
    return encoding == Encoding::Latin1 ? bytes->AppendLatin1(value, n) : bytes->Append(value, n);
  }

  void Report() {
    if (progress) progress(received, expected);
  }

  // All that is kept has come from a text in pieces: told now, the rest
  // drained. `unread` bytes of the piece are still in the property.
  void Deliver(std::uint64_t unread) {
    std::optional<TextBuffer> text = bytes->Release();
    if (!text) return Finish(TransferOutcome::TooLarge);
    bytes.reset();
    const std::weak_ptr<int> guard = alive;
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [guard, callback = std::move(done), text = std::move(*text)]() mutable {
                         if (!guard.expired() && callback)
                           callback(SelectionText{TransferOutcome::Taken, std::move(text)});
                       });
    done = nullptr;
    progress = nullptr;
    draining = true;
    offset = 0;
    drainFrom = received;
    if (unread != 0) {
      received += unread;
      xcb_delete_property(c, window, property);  // asks for the next piece
      xcb_flush(c);
    }
    if (owner == XCB_WINDOW_NONE) return Finish(TransferOutcome::SourceLeft);
    stage = Stage::AwaitPiece;
  }

  // The size of the piece announced, asked without its bytes.
  void Skip() {
    stage = Stage::SkipPiece;
    pending = xcb_get_property(c, false, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 0).sequence;
    xcb_flush(c);
  }

  void OnSkipped(const xcb_get_property_reply_t& reply) {
    if (reply.type == XCB_ATOM_NONE) {  // already deleted after an earlier notice
      stage = Stage::AwaitPiece;
      return;
    }
    quiet.start();
    if (reply.bytes_after == 0) {  // the empty last piece, deleted as the protocol asks
      xcb_delete_property(c, window, property);
      xcb_flush(c);
      return Finish(TransferOutcome::Taken);
    }
    received += reply.bytes_after;
    if (owner == XCB_WINDOW_NONE) return Finish(TransferOutcome::SourceLeft);
    // Drained bytes count against the bound too.
    if (received - drainFrom >= kDrainBytes || received > bound) return EndDrain();
    // The X server copies every piece the owner writes and serves no one
    // else meanwhile (the windows' repaints wait for it): the next piece is
    // asked for no faster than kDrainBytesPerSecond, so that the server is
    // free most of the time.
    stage = Stage::AwaitDrain;
    const qint64 now = started.elapsed();
    const qint64 due = std::max(drainDueMs, now);
    drainDueMs = due + qint64(reply.bytes_after * 1000 / kDrainBytesPerSecond);
    QTimer::singleShot(int(due - now), &context, [this] {
      if (stage != Stage::AwaitDrain) return;
      stage = Stage::AwaitPiece;
      quiet.start();
      xcb_delete_property(c, window, property);  // asks for the next piece
      xcb_flush(c);
      QueuePump();
    });
  }

  // Ends a drain whose text does not end. The piece is deleted, which asks
  // for the next one, and the window destroyed with it, in one batch that
  // the X server carries out before the owner can write again: an owner
  // that watches the requestor's window sees it go, or its next piece fails
  // (BadWindow), and ends the transfer. xclip exits on the BadWindow (its
  // X error handler is Xlib's default), which gives the selection up; left
  // with its piece unread, it would wait for good instead: serving no one,
  // holding the selection (every program's paste from it hangs), living on
  // after another program takes it.
  void EndDrain() {
    xcb_delete_property(c, window, property);
    xcb_destroy_window(c, window);
    xcb_flush(c);
    Finish(TransferOutcome::TooLarge);
  }

  void Taken() {
    std::optional<TextBuffer> text = bytes ? bytes->Release() : TextBuffer();
    if (!text) return Finish(TransferOutcome::TooLarge);
    Finish(TransferOutcome::Taken, std::move(*text));
  }
};

SelectionReader::SelectionReader(std::string selection, std::uint32_t time, Progress progress, Done done,
                                 SelectionContent content)
    : impl_(std::make_unique<Impl>()) {
  impl_->content = content;
  impl_->selectionName = std::move(selection);
  impl_->time = time;
  impl_->progress = std::move(progress);
  impl_->done = std::move(done);
  impl_->Begin();
}

// A reader that drains the rest of an owner's pieces lives on until the
// owner is done with it.
SelectionReader::~SelectionReader() {
  if (impl_->draining && impl_->stage != Impl::Stage::Over) {
    impl_->orphaned = true;
    impl_.release();
  }
}

void SelectionReader::KeepAtMost(std::uint64_t bytes) { impl_->keep = bytes; }

void SelectionReader::Cancel() {
  if (Running()) impl_->Finish(TransferOutcome::Cancelled);
}

bool SelectionReader::Running() const { return impl_->stage != Impl::Stage::Over && !impl_->draining; }

}  // namespace fw::detail
