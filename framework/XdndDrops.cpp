// Texts dropped from another X11 program, read over the layer's own
// transfer. The toolkit would run its drop handler on XdndDrop and fetch the
// text there with its own transfer, which keeps sizes in 32-bit ints, waits
// with the event loop stopped and decodes the bytes its own way. Here the
// XdndDrop of a text the drop zone accepts never reaches the toolkit: it is
// shown a leave instead (its drag state is cleared, no handler runs), the
// text is read from the event loop, the canvas gets it whole and the source
// hears XdndFinished only then, as the protocol asks. A dropped file list is
// read the same way (bounded: a list is small), and its first file goes to
// the canvas.
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cstring>

#include "framework/Controls.h"
#include "framework/DragItem.h"
#include "framework/detail/Arrival.h"
#include "framework/detail/DropRead.h"
#include "framework/detail/Drops.h"
#include "framework/detail/X11Display.h"

namespace fw {

namespace detail {

namespace {

struct XdndAtoms {
  xcb_atom_t enter = XCB_ATOM_NONE;
  xcb_atom_t position = XCB_ATOM_NONE;
  xcb_atom_t drop = XCB_ATOM_NONE;
  xcb_atom_t leave = XCB_ATOM_NONE;
  xcb_atom_t finished = XCB_ATOM_NONE;
  xcb_atom_t copy = XCB_ATOM_NONE;
};

// The answer the program gave to the drag's last position.
struct DragAnswer {
  long position = -1;       // which position it answered
  xcb_window_t window = 0;  // the top-level window the drag is over
  DropKind kind = DropKind::Refused;
  bool textToo = false;  // a text form offered besides a file list
  QPointer<QWidget> canvasWidget;
  Canvas* canvas = nullptr;
};

// The drop whose text (or file list) is arriving.
struct Arriving {
  std::shared_ptr<SelectionReader> read;  // the transfer under way; released, it stops
  std::shared_ptr<Arrival> arrival;       // Escape, and the progress shown
  xcb_window_t source = 0;
  xcb_window_t target = 0;
  QPointer<QWidget> canvasWidget;
  Canvas* canvas = nullptr;
  std::uint32_t time = 0;  // the drop's
  bool fileList = false;   // the file list arriving, not the text
  bool textToo = false;
};

xcb_connection_t* g_connection = nullptr;
XdndAtoms g_atoms;
long g_positions = 0;  // XdndPosition messages seen
// The source of the drag the toolkit is in (from its XdndEnter to its
// XdndLeave or XdndDrop), 0 for none.
xcb_window_t g_dragSource = 0;
// A new drag whose messages are being sent to the window again (see
// EndStaleDrag): its source, and how many are still to come back.
xcb_window_t g_replaySource = 0;
int g_replaysOut = 0;
// Marks a message sent again: a bit that XDND leaves reserved, and zero, in
// the second word of every message the toolkit handles.
constexpr std::uint32_t kReplayed = 0x100;
DragAnswer g_answer;
Arriving g_arriving;

// Tells the source the drop is over: taken as a copy, or not taken.
void SendFinished(xcb_window_t source, xcb_window_t target, bool taken) {
  xcb_client_message_event_t finished{};
  finished.response_type = XCB_CLIENT_MESSAGE;
  finished.format = 32;
  finished.window = source;
  finished.type = g_atoms.finished;
  finished.data.data32[0] = target;
  finished.data.data32[1] = taken ? 1 : 0;
  finished.data.data32[2] = taken ? g_atoms.copy : xcb_atom_t(XCB_ATOM_NONE);
  xcb_send_event(g_connection, 0, source, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&finished));
  xcb_flush(g_connection);
}

// The drop that was arriving; none arrives any more.
Arriving TakeArriving() {
  Arriving taken = std::move(g_arriving);
  g_arriving = Arriving{};
  return taken;
}

// The read ended: the source hears it, the canvas gets the text or why it
// did not come whole (given up by the user included: the drop zone shows the
// results at rest again).
void Arrived(SelectionText got) {
  Arriving done = TakeArriving();
  SendFinished(done.source, done.target, got.outcome == TransferOutcome::Taken);
  if (done.canvasWidget) {
    DragItem item;
    item.TextAvailable = true;
    item.TextOutcome = got.outcome;
    if (got.outcome == TransferOutcome::Taken) item.Text = std::move(got.text);
    // The drop zone may ask the replace/add question in a modal loop here.
    done.canvas->Drop(std::move(item));
  }
  // The reader is still in its call to us: it is let go once that returned.
  QTimer::singleShot(0, QCoreApplication::instance(),
                     [read = std::move(done.read), arrival = std::move(done.arrival)] {});
}

// Starts reading the drop's text; its progress is shown.
std::shared_ptr<SelectionReader> StartTextRead() {
  return StartDroppedTextRead(
      g_arriving.time,
      [](std::uint64_t received, std::uint64_t expected) {
        if (g_arriving.arrival) g_arriving.arrival->Received(received, expected);
      },
      Arrived);
}

// The file list came, or did not. Its first address, when a local file,
// goes to the canvas, which takes it when of an accepted type; when it is
// none (a web link) and the drag offers a text form too, the drop is that
// text, read next. A list that did not come whole is told to the canvas
// (given up by the user included: the drop zone shows the results at rest
// again); one not offered at all is refused without a word.
void FileListArrived(SelectionText got) {
  // The reader is still in its call to us: it is let go once that returned.
  QTimer::singleShot(0, QCoreApplication::instance(), [read = std::move(g_arriving.read)] {});
  const bool came = got.outcome == TransferOutcome::Taken;
  DragItem item;
  if (came) item = FileListItem(got.text.View());
  if (came && !item.FolderItemAvailable && g_arriving.textToo && g_arriving.canvasWidget &&
      g_arriving.canvas->AcceptsText()) {
    g_arriving.fileList = false;
    g_arriving.read = StartTextRead();
    return;
  }
  Arriving done = TakeArriving();
  if (!came && got.outcome != TransferOutcome::NotOffered) {
    item.FolderItemAvailable = true;
    item.FileOutcome = got.outcome;
  }
  const bool taken =
      item.FolderItemAvailable && !item.File.IsNull() && done.canvasWidget && done.canvas->WouldAccept(item);
  SendFinished(done.source, done.target, taken);
  // The drop zone may ask the replace/add question in a modal loop here.
  if (done.canvasWidget && (taken || item.FileOutcome != TransferOutcome::Taken)) done.canvas->Drop(std::move(item));
  QTimer::singleShot(0, QCoreApplication::instance(), [arrival = std::move(done.arrival)] {});
}

// The text arriving given up without a word (the program quits): its read
// stops, the source hears the drop was not taken.
void GiveUp() {
  Arriving given = TakeArriving();
  given.read.reset();
  SendFinished(given.source, given.target, false);
}

// Escape: the read is cancelled, and tells it (Arrived).
void GivenUpByTheUser() {
  if (g_arriving.read) g_arriving.read->Cancel();
}

// Starts reading the text (or the file list) of the drop `m` when the drop
// zone under it accepted it at its last position; false leaves the drop to
// the toolkit.
bool TakeOver(const xcb_client_message_event_t& m) {
  if (g_arriving.read || !g_answer.canvasWidget) return false;
  if (g_answer.position != g_positions || g_answer.window != m.window || g_answer.kind == DropKind::Refused)
    return false;
  g_arriving.time = m.data.data32[2];
  g_arriving.fileList = g_answer.kind == DropKind::File;
  g_arriving.textToo = g_answer.textToo;
  g_arriving.source = m.data.data32[0];
  g_arriving.target = m.window;
  g_arriving.canvasWidget = g_answer.canvasWidget;
  g_arriving.canvas = g_answer.canvas;
  g_answer = DragAnswer{};
  Canvas* canvas = g_arriving.canvas;
  QPointer<QWidget> canvasWidget = g_arriving.canvasWidget;
  g_arriving.arrival = std::make_shared<Arrival>(
      [canvas, canvasWidget](std::uint64_t received, std::uint64_t expected) {
        if (canvasWidget && canvas->DropArriving) canvas->DropArriving(received, expected);
      },
      // Not from inside the key's filter, which the give-up destroys.
      [] { QTimer::singleShot(0, QCoreApplication::instance(), GivenUpByTheUser); });
  // A file list is small: no progress is shown for it.
  g_arriving.read = g_arriving.fileList ? StartDroppedFileListRead(g_arriving.time, FileListArrived) : StartTextRead();
  return true;
}

// Sends `m` to its window again, marked, to be handled after what the
// window has received by now.
void Replay(const xcb_client_message_event_t& m) {
  xcb_client_message_event_t again = m;
  again.response_type = XCB_CLIENT_MESSAGE;
  again.data.data32[1] |= kReplayed;
  xcb_send_event(g_connection, 0, m.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&again));
  xcb_flush(g_connection);
  ++g_replaysOut;
}

// A drag that never ended (its source quit without XdndLeave or XdndDrop)
// would hold the toolkit's drag state: it would send the next drag no enter,
// and its drop zone, never asked, would refuse that drag and the drop. The
// XdndEnter of the new drag, `m`, is turned into the leave of the old one,
// and the new drag's messages are sent to the window again, to come after it.
void EndStaleDrag(xcb_client_message_event_t& m) {
  g_replaySource = m.data.data32[0];
  Replay(m);
  m.type = g_atoms.leave;
  m.data.data32[0] = g_dragSource;
  for (int i = 1; i < 5; ++i) m.data.data32[i] = 0;
  g_dragSource = 0;
}

// Whether the toolkit is to see `m` now: false for a message of a drag being
// sent again that came before its turn (it is sent again too).
bool InTurn(xcb_client_message_event_t& m) {
  if (m.type != g_atoms.enter && m.type != g_atoms.position && m.type != g_atoms.drop && m.type != g_atoms.leave)
    return true;
  if (m.data.data32[1] & kReplayed) {
    m.data.data32[1] &= ~kReplayed;
    --g_replaysOut;
  } else if (g_replaysOut > 0 && m.data.data32[0] == g_replaySource) {
    Replay(m);
    return false;
  } else if (m.type == g_atoms.enter && g_dragSource != 0) {  // the same window id may be a new program's
    EndStaleDrag(m);
    return true;
  }
  if (m.type == g_atoms.enter) g_dragSource = m.data.data32[0];
  if ((m.type == g_atoms.leave || m.type == g_atoms.drop) && m.data.data32[0] == g_dragSource) g_dragSource = 0;
  return true;
}

class XdndFilter : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    auto* m = reinterpret_cast<xcb_client_message_event_t*>(event);
    if (m->format != 32) return false;
    if (!InTurn(*m)) return true;  // it comes again later
    if (m->type == g_atoms.position) ++g_positions;
    // The toolkit handles the message as the leave it now stands for.
    if (m->type == g_atoms.drop && TakeOver(*m)) m->type = g_atoms.leave;
    return false;
  }
};

}  // namespace

void WatchXdndDrops() {
  static bool watching = false;
  if (watching || QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  g_connection = x11 ? x11->connection() : nullptr;
  if (g_connection == nullptr) return;
  watching = true;
  g_atoms.enter = InternAtom(g_connection, "XdndEnter");
  g_atoms.position = InternAtom(g_connection, "XdndPosition");
  g_atoms.drop = InternAtom(g_connection, "XdndDrop");
  g_atoms.leave = InternAtom(g_connection, "XdndLeave");
  g_atoms.finished = InternAtom(g_connection, "XdndFinished");
  g_atoms.copy = InternAtom(g_connection, "XdndActionCopy");
  static XdndFilter filter;
  QCoreApplication::instance()->installNativeEventFilter(&filter);
  // A drop still arriving at the end of the run is given up.
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { GiveUpDroppedText(); });
}

bool XdndDropsWatched() { return g_connection != nullptr; }

void NoteDragAnswer(Canvas& target, QWidget* receiver, DropKind kind, bool textToo) {
  if (g_connection == nullptr) return;
  g_answer.position = g_positions;
  g_answer.window = xcb_window_t(receiver->window()->winId());
  g_answer.kind = kind;
  g_answer.textToo = textToo;
  g_answer.canvasWidget = target.widget();
  g_answer.canvas = &target;
}

}  // namespace detail

bool DroppedTextArriving() { return detail::g_arriving.read != nullptr; }

void GiveUpDroppedText() {
  if (detail::g_arriving.read) detail::GiveUp();
}

}  // namespace fw
