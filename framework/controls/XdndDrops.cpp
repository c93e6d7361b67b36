// Texts dropped from another X11 program, read over the layer's own
// transfer. The toolkit would run its drop handler on XdndDrop and fetch the
// text there with its own transfer, which keeps sizes in 32-bit ints, waits
// with the event loop stopped and decodes the bytes its own way. Here the
// XdndDrop of a text the drop zone accepts never reaches the toolkit: it is
// shown a leave instead (its drag state is cleared, no handler runs), the
// text is read from the event loop, the canvas gets it whole and the source
// hears XdndFinished only then, as the protocol asks. A dropped file list is
// read the same way (bounded: a list is small), and its first file goes to
// the canvas. Which messages the toolkit sees at all is the filter's
// concern (XdndFilter.h). How the toolkit handles XDND here (the drop shown
// as a leave clears its drag and runs no handler) was checked with Qt 6.4.2
// (Debian's 6.4.2+dfsg-10); tests/display/test_drops_from_another_program.cpp
// guards it, with another process as the drag's source.
//
// Whatever a drop brings and however it ends, the canvas hears that its
// reception is over (DropArrived) before it gets the item, and when no item
// follows: nothing it then opens or asks comes while a reception is shown.
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>
#include <utility>

#include "framework/controls/Controls.h"
#include "framework/transfer/DragItem.h"
#include "framework/transfer/Arrival.h"
#include "framework/controls/CanvasDrops.h"
#include "framework/transfer/Drops.h"
#include "framework/transfer/X11Display.h"
#include "framework/transfer/X11Selection.h"
#include "framework/transfer/XdndFilter.h"

namespace fw {

namespace detail {

namespace {

// A file list is mostly in at once: its reception is shown only once it
// has been awaited this long, so that a quick one does not flash a status
// and the bar; a slow or silent source is seen, and can be given up.
constexpr int kFileListShownAfterMs = 500;

// The canvas that answered the drag's last position, and how.
struct DragAnswer {
  DropKind kind = DropKind::Refused;
  bool textToo = false;  // a text form offered besides a file list
  QPointer<QWidget> canvasWidget;
  Canvas* canvas = nullptr;
};

// The drop whose text (or file list) is arriving.
struct Arriving {
  std::shared_ptr<SelectionReader> read;  // the transfer under way; released, it stops
  std::shared_ptr<Arrival> arrival;       // Escape, and the progress shown
  std::shared_ptr<QTimer> shownLater;     // a file list's reception, once awaited long enough
  xcb_window_t source = 0;
  xcb_window_t target = 0;
  QPointer<QWidget> canvasWidget;
  Canvas* canvas = nullptr;
  std::uint32_t time = 0;  // the drop's
  bool textToo = false;
};

// The drops of other programs: the display, the filter of their messages,
// the last answer, the drop being read.
struct Drops {
  xcb_connection_t* connection = nullptr;
  xcb_atom_t finished = XCB_ATOM_NONE;
  xcb_atom_t copy = XCB_ATOM_NONE;
  std::optional<XdndFilter> filter;
  DragAnswer answer;
  Arriving arriving;
};
Drops g_drops;

void SendTo(const xcb_client_message_event_t& m) {
  xcb_send_event(g_drops.connection, 0, m.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&m));
  xcb_flush(g_drops.connection);
}

// Tells the source the drop is over: taken as a copy, or not taken.
void SendFinished(xcb_window_t source, xcb_window_t target, bool taken) {
  xcb_client_message_event_t finished{};
  finished.response_type = XCB_CLIENT_MESSAGE;
  finished.format = 32;
  finished.window = source;
  finished.type = g_drops.finished;
  finished.data.data32[0] = target;
  finished.data.data32[1] = taken ? 1 : 0;
  finished.data.data32[2] = taken ? g_drops.copy : xcb_atom_t(XCB_ATOM_NONE);
  SendTo(finished);
}

// The drop that was arriving; none arrives any more. Its reception takes
// no key from here: the replace/add question that may follow answers
// Escape itself, whichever window the toolkit holds for active then.
Arriving TakeArriving() {
  Arriving taken = std::move(g_drops.arriving);
  g_drops.arriving = Arriving{};
  if (taken.shownLater) taken.shownLater->stop();
  if (taken.arrival) taken.arrival->Over();
  return taken;
}

// The reader of `done` is still in its call to us: it is let go once that
// returned, with the rest.
void LetGoLater(const Arriving& done) {
  QTimer::singleShot(0, QCoreApplication::instance(),
                     [read = done.read, arrival = done.arrival, shown = done.shownLater] {});
}

// Escape: the read is cancelled, and tells it.
void GivenUpByTheUser() {
  if (g_drops.arriving.read) g_drops.arriving.read->Cancel();
}

// The reception of `done` is over: the canvas puts it away.
void ReceptionOver(const Arriving& done) {
  if (done.canvasWidget && done.canvas->DropArrived) done.canvas->DropArrived();
}

// The read ended: the source hears it, the canvas gets the text or why it
// did not come whole (given up by the user included).
void Arrived(SelectionText got) {
  Arriving done = TakeArriving();
  LetGoLater(done);
  SendFinished(done.source, done.target, got.outcome == TransferOutcome::Taken);
  ReceptionOver(done);
  if (done.canvasWidget) {
    DragItem item;
    item.TextAvailable = true;
    item.TextOutcome = got.outcome;
    if (got.outcome == TransferOutcome::Taken) item.Text = std::move(got.text);
    // The drop zone may ask the replace/add question in a modal loop here.
    done.canvas->Drop(std::move(item));
  }
}

// Shows the reception of the drop arriving on its canvas.
void ShowArriving(DropContent content, std::uint64_t received, std::uint64_t expected) {
  const Arriving& a = g_drops.arriving;
  if (a.canvasWidget && a.canvas->DropArriving) a.canvas->DropArriving(content, received, expected);
}

// Escape for the drop arriving, and the progress of its text, shown from
// the start.
std::shared_ptr<Arrival> NewArrival(DropContent content) {
  Arrival::Progress progress;
  if (content == DropContent::Text)
    progress = [](std::uint64_t received, std::uint64_t expected) {
      ShowArriving(DropContent::Text, received, expected);
    };
  // Not from inside the key's filter, which the give-up destroys.
  return std::make_shared<Arrival>(std::move(progress),
                                   [] { QTimer::singleShot(0, QCoreApplication::instance(), GivenUpByTheUser); });
}

// Starts reading the drop's text.
void StartTextRead() {
  Arriving& arriving = g_drops.arriving;
  arriving.arrival = NewArrival(DropContent::Text);
  arriving.read = std::make_shared<SelectionReader>(
      "XdndSelection", arriving.time,
      [](std::uint64_t received, std::uint64_t expected) {
        if (g_drops.arriving.arrival) g_drops.arriving.arrival->Received(received, expected);
      },
      Arrived);
}

void FileListArrived(SelectionText got);

// Starts reading the drop's file list. Its reception is shown only once it
// has been awaited long enough to be seen.
void StartFileListRead() {
  Arriving& arriving = g_drops.arriving;
  arriving.arrival = NewArrival(DropContent::FileList);
  arriving.shownLater = std::make_shared<QTimer>();
  arriving.shownLater->setSingleShot(true);
  QObject::connect(arriving.shownLater.get(), &QTimer::timeout, [] { ShowArriving(DropContent::FileList, 0, 0); });
  arriving.shownLater->start(kFileListShownAfterMs);
  arriving.read = std::make_shared<SelectionReader>("XdndSelection", arriving.time, nullptr, FileListArrived,
                                                    SelectionContent::FileList);
}

// The file list came, or did not. Its first address, when a local file,
// goes to the canvas, which takes it when of an accepted type; when it is
// none (a web link) and the drag offers a text form too, the drop is that
// text, read next. A list that did not come whole is told to the canvas
// (given up by the user included); one not offered at all is refused
// without a word.
void FileListArrived(SelectionText got) {
  const bool came = got.outcome == TransferOutcome::Taken;
  DragItem item;
  if (came) item = FileListItem(got.text.View());
  Arriving& arriving = g_drops.arriving;
  if (came && !item.FolderItemAvailable && arriving.textToo && arriving.canvasWidget &&
      arriving.canvas->AcceptsText()) {
    Arriving list = arriving;  // its reader, its reception
    if (list.shownLater) list.shownLater->stop();
    LetGoLater(list);
    arriving.shownLater.reset();
    StartTextRead();
    return;
  }
  Arriving done = TakeArriving();
  LetGoLater(done);
  if (!came && got.outcome != TransferOutcome::NotOffered) {
    item.FolderItemAvailable = true;
    item.FileOutcome = got.outcome;
  }
  const bool taken =
      item.FolderItemAvailable && !item.File.IsNull() && done.canvasWidget && done.canvas->WouldAccept(item);
  SendFinished(done.source, done.target, taken);
  ReceptionOver(done);
  // The drop zone may ask the replace/add question in a modal loop here.
  if (done.canvasWidget && (taken || item.FileOutcome != TransferOutcome::Taken)) done.canvas->Drop(std::move(item));
}

// The drop arriving given up without a word (the program quits): its read
// stops, the source hears the drop was not taken.
void GiveUp() {
  Arriving given = TakeArriving();
  given.read.reset();
  SendFinished(given.source, given.target, false);
  ReceptionOver(given);
}

// Starts reading the text (or the file list) of the drop `m`, which the
// drop zone accepted at the drag's last position.
void TakeOver(const xcb_client_message_event_t& m) {
  Arriving& arriving = g_drops.arriving;
  const DragAnswer answer = std::exchange(g_drops.answer, DragAnswer{});
  arriving.time = m.data.data32[2];
  arriving.textToo = answer.textToo;
  arriving.source = m.data.data32[0];
  arriving.target = m.window;
  arriving.canvasWidget = answer.canvasWidget;
  arriving.canvas = answer.canvas;
  if (answer.kind == DropKind::File) {
    StartFileListRead();
  } else {
    StartTextRead();
  }
}

class XdndMessages : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    auto* m = reinterpret_cast<xcb_client_message_event_t*>(event);
    if (m->format != 32) return false;
    switch (g_drops.filter->Filter(*m)) {
      case XdndFilter::Verdict::Pass:
        return false;
      case XdndFilter::Verdict::Hold:
      case XdndFilter::Verdict::Ignore:
        return true;
      case XdndFilter::Verdict::TakeDrop:
        // One drop arrives at a time (the drop zone refuses drags meanwhile).
        if (g_drops.arriving.read || !g_drops.answer.canvasWidget) return false;
        TakeOver(*m);
        // The toolkit handles the message as the leave it now stands for.
        m->type = g_drops.filter->LeaveAtom();
        return false;
    }
    return false;
  }
};

}  // namespace

void WatchXdndDrops() {
  static bool watching = false;
  if (watching || QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (connection == nullptr) return;
  watching = true;
  g_drops.connection = connection;
  g_drops.finished = InternAtom(connection, "XdndFinished");
  g_drops.copy = InternAtom(connection, "XdndActionCopy");
  XdndAtoms atoms;
  atoms.enter = InternAtom(connection, "XdndEnter");
  atoms.position = InternAtom(connection, "XdndPosition");
  atoms.drop = InternAtom(connection, "XdndDrop");
  atoms.leave = InternAtom(connection, "XdndLeave");
  atoms.replayed = InternAtom(connection, "_TESSARUNE_XDND_REPLAYED");
  g_drops.filter.emplace(atoms, SendTo);
  static XdndMessages filter;
  QCoreApplication::instance()->installNativeEventFilter(&filter);
  // A drop still arriving at the end of the run is given up.
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { GiveUpDroppedText(); });
}

bool XdndDropsWatched() { return g_drops.connection != nullptr; }

void NoteDragAnswer(Canvas& target, QWidget* receiver, DropKind kind, bool textToo) {
  if (!g_drops.filter) return;
  g_drops.filter->NoteAnswer(xcb_window_t(receiver->window()->winId()), kind != DropKind::Refused);
  g_drops.answer = DragAnswer{kind, textToo, target.widget(), &target};
}

}  // namespace detail

bool DroppedTextArriving() { return detail::g_drops.arriving.read != nullptr; }

void GiveUpDroppedText() {
  if (detail::g_drops.arriving.read) detail::GiveUp();
}

}  // namespace fw
