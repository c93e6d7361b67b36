// Layer internals: which XDND messages from other programs the toolkit gets
// to see, and which drop the layer reads itself (XdndDrops.cpp). It knows
// no display: it is told the messages as they come and sends what it must
// send again through a function, so that a test can feed it any sequence.
//
// Three things are kept here, all checked with Qt 6.4.2 (Debian's
// 6.4.2+dfsg-10) and guarded by tests/framework_core/test_xdnd_filter.cpp
// and tests/display/test_drops_from_another_program.cpp:
// - The drag is the one under way: a position, drop or leave from a window
//   that is not the source of the open drag (no XdndEnter from it) is kept
//   from the toolkit, which would take a leave from anyone as the end of
//   its drag.
// - A drag whose source quit without a leave or a drop would hold the
//   toolkit's drag state: it would get no enter for the next drag, and the
//   next drag would be refused. An enter while a drag is open is shown to
//   the toolkit as the leave of the old drag, and the new drag's messages
//   are sent to the window again to come after it, in their order.
// - The drop is taken over only when it follows the position the drop zone
//   accepted last, on that window.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <functional>

namespace fw::detail {

struct XdndAtoms {
  xcb_atom_t enter = XCB_ATOM_NONE;
  xcb_atom_t position = XCB_ATOM_NONE;
  xcb_atom_t drop = XCB_ATOM_NONE;
  xcb_atom_t leave = XCB_ATOM_NONE;
  // The filter's own message that follows what it sends again (see Replay).
  xcb_atom_t replayed = XCB_ATOM_NONE;
};

class XdndFilter {
 public:
  enum class Verdict {
    Pass,      // the toolkit handles the message (an enter may have become a leave)
    Hold,      // sent to the window again: the toolkit handles it in its turn
    Ignore,    // the toolkit never sees it
    TakeDrop,  // the drop to read: the toolkit is to see it as a leave
  };
  // Sends a client message to the window it names.
  using Send = std::function<void(const xcb_client_message_event_t&)>;

  XdndFilter(const XdndAtoms& atoms, Send send);

  // What becomes of the client message `m` (format 32), in the order the
  // toolkit would handle it. `m` is rewritten where the toolkit is to see
  // it otherwise (a mark taken off, an enter turned into a leave).
  Verdict Filter(xcb_client_message_event_t& m);

  // The drop zone's answer to the position being handled, over `window`:
  // whether it would take the drop there.
  void NoteAnswer(xcb_window_t window, bool accepted);

  xcb_atom_t LeaveAtom() const { return atoms_.leave; }
  // The source of the open drag (0: none).
  xcb_window_t DragSource() const { return dragSource_; }
  // Whether messages of a drag are being sent to the window again.
  bool Replaying() const { return replaySource_ != 0; }

 private:
  bool IsDrag(xcb_atom_t type) const;
  void Replay(const xcb_client_message_event_t& m);
  void EndStaleDrag(xcb_client_message_event_t& m);

  XdndAtoms atoms_;
  Send send_;
  long positions_ = 0;  // positions the toolkit was given
  // From the open drag's enter to its leave or drop.
  xcb_window_t dragSource_ = 0;
  // The drag whose messages are sent again, until the mark that followed
  // the last of them has come back.
  xcb_window_t replaySource_ = 0;
  std::uint32_t marksSent_ = 0;
  // The drop zone's answer to the last position.
  long answeredPosition_ = -1;
  xcb_window_t answeredWindow_ = 0;
  bool accepted_ = false;
};

}  // namespace fw::detail
