#include "framework/transfer/XdndFilter.h"

#include <utility>

namespace fw::detail {

namespace {
// Marks a message sent again: a bit that XDND leaves reserved, and zero, in
// the second word of every drag message.
constexpr std::uint32_t kReplayed = 0x100;
}  // namespace

XdndFilter::XdndFilter(const XdndAtoms& atoms, Send send) : atoms_(atoms), send_(std::move(send)) {}

bool XdndFilter::IsDrag(xcb_atom_t type) const {
  return type == atoms_.enter || type == atoms_.position || type == atoms_.drop || type == atoms_.leave;
}

// Sends `m` to its window again, marked, to be handled after what the
// window has received by now; then a mark of the filter's own. The toolkit
// takes the XdndPosition messages waiting in its queue when it handles one
// (it answers the last alone), so a position sent again may never come
// back here: the mark, which the toolkit never sees, tells when all that
// was sent again has come.
void XdndFilter::Replay(const xcb_client_message_event_t& m) {
  xcb_client_message_event_t again = m;
  again.response_type = XCB_CLIENT_MESSAGE;
  again.data.data32[1] |= kReplayed;
  send_(again);
  xcb_client_message_event_t mark{};
  mark.response_type = XCB_CLIENT_MESSAGE;
  mark.format = 32;
  mark.window = m.window;
  mark.type = atoms_.replayed;
  mark.data.data32[0] = ++marksSent_;
  send_(mark);
}

// The enter `m` of a new drag while one is open: the old drag's source
// quit without a leave or a drop. The toolkit sees the leave of the old
// drag; the new drag's enter, and its messages until all that was sent
// again has come back, go to the window again to come after it.
void XdndFilter::EndStaleDrag(xcb_client_message_event_t& m) {
  replaySource_ = m.data.data32[0];
  Replay(m);
  m.type = atoms_.leave;
  m.data.data32[0] = dragSource_;
  for (int i = 1; i < 5; ++i) m.data.data32[i] = 0;
  dragSource_ = 0;
}

XdndFilter::Verdict XdndFilter::Filter(xcb_client_message_event_t& m) {
  if (m.type == atoms_.replayed) {
    if (m.data.data32[0] == marksSent_) replaySource_ = 0;
    return Verdict::Ignore;
  }
  if (!IsDrag(m.type)) return Verdict::Pass;
  const xcb_window_t source = m.data.data32[0];
  if (m.data.data32[1] & kReplayed) {
    m.data.data32[1] &= ~kReplayed;  // its turn has come
  } else if (replaySource_ != 0 && source == replaySource_) {
    Replay(m);
    return Verdict::Hold;
  }
  if (m.type == atoms_.enter) {
    // The same window id may be a new program's: an enter from the open
    // drag's source ends it too.
    if (dragSource_ != 0) {
      EndStaleDrag(m);
    } else {
      dragSource_ = source;
    }
    return Verdict::Pass;
  }
  if (source == 0 || source != dragSource_) return Verdict::Ignore;
  if (m.type == atoms_.position) {
    ++positions_;
    return Verdict::Pass;
  }
  dragSource_ = 0;  // a leave or the drop ends the drag
  const bool answered = accepted_ && answeredPosition_ == positions_ && answeredWindow_ == m.window;
  accepted_ = false;
  return m.type == atoms_.drop && answered ? Verdict::TakeDrop : Verdict::Pass;
}

void XdndFilter::NoteAnswer(xcb_window_t window, bool accepted) {
  answeredPosition_ = positions_;
  answeredWindow_ = window;
  accepted_ = accepted;
}

}  // namespace fw::detail
