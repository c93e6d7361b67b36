// Cooperative threads: each run of a Thread is a fiber (ucontext) on the GUI
// thread. The event loop resumes it through a queued call; the fiber gives
// control back in Yield() once its time slice is used up, and the resume is
// posted again, so paint, input and timers run between two slices, in the
// main loop or in any modal loop opened meanwhile.
#include "framework/run/Thread.h"

#include "framework/ScopedValue.h"
#include "framework/windows/Window.h"

#include <cxxabi.h>
#include <sys/mman.h>
#include <ucontext.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <QtGlobal>
#include <algorithm>
#include <ctime>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include "framework/run/FiberGuard.h"
#include "framework/run/Run.h"
#include "framework/run/Toolkit.h"

namespace fw {

namespace {

constexpr std::size_t kDefaultStackBytes = std::size_t{8} << 20;
constexpr std::size_t kMinStackBytes = std::size_t{64} << 10;
// Yield() reads the clock every `stride` calls; the stride adapts so that two
// readings lie roughly 20 to 200 microseconds apart whatever the caller does
// between two calls.
constexpr std::int64_t kCheckTooSoonNs = 20'000;
constexpr std::int64_t kCheckTooLateNs = 200'000;
constexpr int kMaxStride = 4096;

int g_sliceMs = 8;
bool g_busyCursorWanted = true;
bool g_busyCursorShown = false;
int g_runsInProgress = 0;

constexpr int kIdleCountdown = 1 << 30;  // outside a fiber: Yield() seldom looks further

thread_local Thread::Impl* t_current = nullptr;  // the fiber executing now
thread_local int t_countdown = kIdleCountdown;   // Yield() calls before the next look at the clock
thread_local int t_noSwitchDepth = 0;            // event processing on top of the fiber

std::int64_t NowNs() noexcept {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

std::size_t PageSize() {
  static const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  return page;
}

int CurrentLoopLevel() {
  QThread* th = QThread::currentThread();
  return th != nullptr ? th->loopLevel() : 0;
}

// The C++ runtime's per-thread exception state (the Itanium ABI's
// __cxa_eh_globals): the exceptions being handled, innermost first, and the
// number thrown and not yet caught. A fiber has its own, switched with its
// stack: a run suspended inside a catch block must find its exception again,
// and the code that runs meanwhile must not see it.
struct ExceptionState {
  void* caughtExceptions = nullptr;
  unsigned int uncaughtExceptions = 0;
};

void SwapExceptionState(ExceptionState& other) noexcept {
  auto* current = reinterpret_cast<ExceptionState*>(abi::__cxa_get_globals());
  std::swap(*current, other);
}

// AddressSanitizer builds are told of every stack switch, so that it checks
// each stack as its own (a no-op otherwise).
#if defined(__SANITIZE_ADDRESS__)
void StartSwitch(void** fakeStack, const void* bottom, std::size_t size) {
  __sanitizer_start_switch_fiber(fakeStack, bottom, size);
}
void FinishSwitch(void* fakeStack, const void** bottomOld, std::size_t* sizeOld) {
  __sanitizer_finish_switch_fiber(fakeStack, bottomOld, sizeOld);
}
#else
void StartSwitch(void**, const void*, std::size_t) {}
void FinishSwitch(void*, const void**, std::size_t*) {}
#endif

// Thrown at the suspension point of a run abandoned because the program
// quits: it unwinds the run's stack (its objects are destroyed) and is
// caught silently at the fiber's edge. Not a std::exception, so that the
// run's own handlers of errors let it pass.
struct RunAbandoned {};

// Every thread alive, so that a quit can hold or abandon their runs.
std::vector<Thread::Impl*>& LiveThreads() {
  static auto* threads = new std::vector<Thread::Impl*>;
  return *threads;
}

void UpdateBusyCursor() {
  const bool want = g_busyCursorWanted && g_runsInProgress > 0;
  if (want == g_busyCursorShown) return;
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return;
  if (want) {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  } else {
    QGuiApplication::restoreOverrideCursor();
  }
  g_busyCursorShown = want;
}

}  // namespace

struct Thread::Impl {
  explicit Impl(Thread& t) : owner(t) { LiveThreads().push_back(this); }
  ~Impl() {
    std::erase(LiveThreads(), this);
    if (stackMap != nullptr) ::munmap(stackMap, stackMapBytes);
  }

  Thread& owner;
  ucontext_t fiber{};
  ucontext_t caller{};
  void* stackMap = nullptr;  // guard page, then the stack
  std::size_t stackMapBytes = 0;

  bool running = false;        // a run has started and not ended
  bool inside = false;         // the fiber is executing now
  bool finished = false;       // the body of the current run has returned or thrown
  bool resumePending = false;  // a resume is posted to the event loop
  bool entered = false;        // the current run's fiber has been entered
  bool abandoning = false;     // the run is being unwound (the program quits)
  bool heldByQuit = false;     // a resume came while a quit was under way
  ExceptionState exceptions;   // the fiber's own while it is not executing
  // Stack switches, as AddressSanitizer builds report them.
  void* callerFakeStack = nullptr;
  void* fiberFakeStack = nullptr;
  const void* callerStackBottom = nullptr;
  std::size_t callerStackSize = 0;
  void SwitchToCaller(bool fiberEnds);
  void ArrivedOnFiber();
  std::exception_ptr error;
  // Context of the posted resumes: they are dropped when the thread dies.
  QObject context;

  std::int64_t sliceStartNs = 0;
  std::int64_t lastCheckNs = 0;
  int stride = 1;
  int loopLevelAtResume = 0;

  bool PrepareStack(int requestedBytes);
  void ScheduleResume();
  void Resume();
  void Enter();
  void CheckSlice();
  void Abandon();
  void End();
  [[noreturn]] static void Entry(unsigned hi, unsigned lo);
};

bool Thread::Impl::PrepareStack(int requestedBytes) {
  const std::size_t page = PageSize();
  std::size_t bytes = requestedBytes > 0 ? std::max<std::size_t>(requestedBytes, kMinStackBytes) : kDefaultStackBytes;
  bytes = (bytes + page - 1) / page * page;
  if (stackMap != nullptr && stackMapBytes == bytes + page) return true;
  if (stackMap != nullptr) ::munmap(stackMap, stackMapBytes);
  stackMap = nullptr;
  void* map = ::mmap(nullptr, bytes + page, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
  if (map == MAP_FAILED) return false;
  // The stack grows down: its lowest page stays inaccessible, so an overflow
  // faults instead of writing over other memory. No stack without it.
  if (::mprotect(map, page, PROT_NONE) != 0) {
    ::munmap(map, bytes + page);
    return false;
  }
  stackMap = map;
  stackMapBytes = bytes + page;
  return true;
}

void Thread::Impl::Entry(unsigned hi, unsigned lo) {
  auto* self = reinterpret_cast<Impl*>((static_cast<std::uintptr_t>(hi) << 32) | lo);
  self->fiberFakeStack = nullptr;
  self->ArrivedOnFiber();
  try {
    self->owner.Event_Run();
  } catch (const RunAbandoned&) {
    // Unwound on purpose: nothing to report.
  } catch (const QuitInProgress&) {
    // Stopped short by the quit, as an event handler would be.
  } catch (...) {
    // Nothing may unwind past the fiber's first frame.
    self->error = std::current_exception();
  }
  self->finished = true;
  self->SwitchToCaller(true);
  std::terminate();  // a finished fiber is never resumed
}

void Thread::Impl::ScheduleResume() {
  if (resumePending) return;
  resumePending = true;
  QMetaObject::invokeMethod(
      &context, [this] { Resume(); }, Qt::QueuedConnection);
}

void Thread::Impl::Resume() {
  resumePending = false;
  if (!running || finished || inside) return;  // never enter a fiber twice
  if (detail::QuitBegun()) {
    heldByQuit = true;  // resumed again if the quit is cancelled
    return;
  }
  Enter();
  if (finished) {
    End();  // last: RunEnded may destroy the thread
    return;
  }
  ScheduleResume();
  UpdateBusyCursor();
}

void Thread::Impl::Enter() {
  Impl* const outer = t_current;
  const int outerCountdown = t_countdown;
  const int outerNoSwitch = t_noSwitchDepth;
  t_current = this;
  t_countdown = stride;
  t_noSwitchDepth = 0;
  inside = true;
  loopLevelAtResume = CurrentLoopLevel();
  sliceStartNs = lastCheckNs = NowNs();
  entered = true;

  SwapExceptionState(exceptions);
  StartSwitch(&callerFakeStack, static_cast<char*>(stackMap) + PageSize(), stackMapBytes - PageSize());
  swapcontext(&caller, &fiber);
  FinishSwitch(callerFakeStack, nullptr, nullptr);
  SwapExceptionState(exceptions);

  inside = false;
  t_current = outer;
  t_countdown = outerCountdown;
  t_noSwitchDepth = outerNoSwitch;
}

void Thread::Impl::CheckSlice() {
  if (abandoning) {
    // Once per unwinding: a destructor that yields while the stack unwinds
    // goes on without switching.
    if (std::uncaught_exceptions() == 0) throw RunAbandoned{};
    t_countdown = kMaxStride;
    return;
  }
  const std::int64_t now = NowNs();
  const std::int64_t sinceCheck = now - lastCheckNs;
  lastCheckNs = now;
  if (sinceCheck < kCheckTooSoonNs && stride < kMaxStride) {
    stride *= 2;
  } else if (sinceCheck > kCheckTooLateNs && stride > 1) {
    stride /= 2;
  }
  t_countdown = stride;
  if (now - sliceStartNs < static_cast<std::int64_t>(g_sliceMs) * 1'000'000) return;
  // An event loop running on top of the fiber (a modal dialog opened by the
  // thread, or events processed by hand) must finish first: leaving the
  // fiber now would freeze that loop in the middle of its work.
  if (t_noSwitchDepth > 0 || CurrentLoopLevel() != loopLevelAtResume) return;
  SwitchToCaller(false);
  if (abandoning) throw RunAbandoned{};
}

void Thread::Impl::SwitchToCaller(bool fiberEnds) {
  StartSwitch(fiberEnds ? nullptr : &fiberFakeStack, callerStackBottom, callerStackSize);
  swapcontext(&fiber, &caller);
  ArrivedOnFiber();
}

void Thread::Impl::ArrivedOnFiber() { FinishSwitch(fiberFakeStack, &callerStackBottom, &callerStackSize); }

void Thread::Impl::Abandon() {
  if (!running || inside) return;
  if (!entered) {
    finished = true;  // never started: there is no stack to unwind
  } else if (!finished) {
    {
      const ScopedValue unwinding(abandoning, true);
      Enter();
    }
    if (!finished) qFatal("A thread went on after it was abandoned");
  }
  error = nullptr;
  running = false;
  heldByQuit = false;
  --g_runsInProgress;
  UpdateBusyCursor();
}

void Thread::Impl::End() {
  running = false;
  --g_runsInProgress;
  UpdateBusyCursor();
  const std::exception_ptr failure = std::exchange(error, nullptr);
  if (failure) detail::ReportUncaughtException(failure, "a thread");
  // A copy: the handler may replace itself or destroy the thread.
  if (std::function<void()> ended = owner.RunEnded) ended();
}

Thread::Thread() : impl_(std::make_unique<Impl>(*this)) {}

Thread::~Thread() {
  if (impl_->running) {
    // A run still suspended is abandoned: its stack is released without
    // unwinding it.
    --g_runsInProgress;
    UpdateBusyCursor();
  }
  // The run would go on over freed memory: stop plainly instead.
  if (impl_->inside) qFatal("A thread was destroyed by its own run");
}

bool Thread::Run() {
  Impl& d = *impl_;
  if (d.running) return false;
  if (!d.PrepareStack(StackSize)) {
    qWarning("No memory for the stack of a thread");
    return false;
  }
  const std::size_t page = PageSize();
  getcontext(&d.fiber);
  d.fiber.uc_stack.ss_sp = static_cast<char*>(d.stackMap) + page;
  d.fiber.uc_stack.ss_size = d.stackMapBytes - page;
  d.fiber.uc_link = nullptr;
  const auto self = reinterpret_cast<std::uintptr_t>(&d);
  makecontext(&d.fiber, reinterpret_cast<void (*)()>(&Impl::Entry), 2, static_cast<unsigned>(self >> 32),
              static_cast<unsigned>(self & 0xFFFFFFFFu));
  d.running = true;
  d.finished = false;
  d.entered = false;
  d.heldByQuit = false;
  d.exceptions = {};
  d.error = nullptr;
  d.stride = 1;
  ++g_runsInProgress;
  d.ScheduleResume();
  return true;
}

bool Thread::Running() const { return impl_->running; }

void Yield() {
  if (--t_countdown > 0) return;
  if (t_current == nullptr) {
    t_countdown = kIdleCountdown;
    return;
  }
  t_current->CheckSlice();
}

bool InThread() { return t_current != nullptr; }

void SetTimeSliceMs(int ms) { g_sliceMs = std::max(ms, 0); }

void AutomaticBusyCursor(bool on) {
  g_busyCursorWanted = on;
  UpdateBusyCursor();
}

double Microseconds() { return static_cast<double>(NowNs()) / 1000.0; }

namespace detail {

void ResumeThreadsHeldByQuit() {
  for (Thread::Impl* t : LiveThreads()) {
    if (std::exchange(t->heldByQuit, false)) t->ScheduleResume();
  }
}

void AbandonSuspendedThreads() {
  // A copy: unwinding a run may destroy threads.
  const std::vector<Thread::Impl*> threads = LiveThreads();
  for (Thread::Impl* t : threads) {
    if (std::find(LiveThreads().begin(), LiveThreads().end(), t) != LiveThreads().end()) t->Abandon();
  }
}

bool AutomaticBusyCursorOn() { return g_busyCursorWanted; }
bool BusyCursorShown() { return g_busyCursorShown; }

NoFiberSwitch::NoFiberSwitch() { ++t_noSwitchDepth; }
NoFiberSwitch::~NoFiberSwitch() { --t_noSwitchDepth; }

}  // namespace detail

}  // namespace fw
