// Layer internals: marks code that processes events by hand while it may be
// running on a fiber (ProcessEvents and the like). While such a scope lives,
// Yield() does not leave the fiber, since leaving it would freeze the event
// processing in the middle of its work. Modal loops (QEventLoop::exec) are
// recognised without it.
#pragma once

namespace fw::detail {

class NoFiberSwitch {
 public:
  NoFiberSwitch();
  ~NoFiberSwitch();
  NoFiberSwitch(const NoFiberSwitch&) = delete;
  NoFiberSwitch& operator=(const NoFiberSwitch&) = delete;
};

}  // namespace fw::detail
