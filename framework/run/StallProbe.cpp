/*
 * Each tick of a 1 ms precise timer calls Note, which keeps the largest rise of the wall clock and
 * of this thread's processor time since the previous note. Start restarts the clock and sets both
 * baselines before the timer starts, so gaps begin at Start.
 */
#include "framework/run/StallProbe.h"

#include <time.h>

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

namespace fw {

namespace {

// The processor time this thread has used, in nanoseconds.
qint64 ThreadCpuNs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  // Whole seconds scaled to nanoseconds plus the remainder: 2 s and 5 ns give 2'000'000'005.
  return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

}  // namespace

struct StallProbe::Impl {
  QTimer timer;
  QElapsedTimer clock;
  qint64 lastNs = 0;
  qint64 longestNs = 0;
  qint64 lastCpuNs = 0;
  qint64 longestCpuNs = 0;
  long ticks = 0;

  void Note() {
    const qint64 now = clock.nsecsElapsed();
    // lastNs is 0 right after Start, which matches the freshly restarted clock.
    longestNs = std::max(longestNs, now - lastNs);
    lastNs = now;
    const qint64 cpu = ThreadCpuNs();
    longestCpuNs = std::max(longestCpuNs, cpu - lastCpuNs);
    lastCpuNs = cpu;
  }
};

StallProbe::StallProbe() : impl_(std::make_unique<Impl>()) {
  impl_->timer.setTimerType(Qt::PreciseTimer);
  impl_->timer.setInterval(1);
  // The raw pointer stays valid for every tick, because the timer is a member of Impl and dies
  // with it.
  QObject::connect(&impl_->timer, &QTimer::timeout, [impl = impl_.get()] {
    impl->Note();
    ++impl->ticks;
  });
}

StallProbe::~StallProbe() = default;

void StallProbe::Start() {
  impl_->clock.start();
  impl_->lastNs = 0;
  impl_->longestNs = 0;
  // Processor time used before Start must not count as the first busy gap.
  impl_->lastCpuNs = ThreadCpuNs();
  impl_->longestCpuNs = 0;
  impl_->ticks = 0;
  impl_->timer.start();
}

void StallProbe::Stop() {
  // The time since the last tick counts too: the loop may still be stuck.
  impl_->Note();
  impl_->timer.stop();
}

double StallProbe::LongestGapMs() const { return double(impl_->longestNs) / 1e6; }

double StallProbe::LongestBusyGapMs() const { return double(impl_->longestCpuNs) / 1e6; }

long StallProbe::Ticks() const { return impl_->ticks; }

}  // namespace fw
