/*
 * A precise 1 ms timer stamps each tick against a running clock and keeps the largest gap between
 * stamps, in nanoseconds. Start resets the stamps and starts both, Stop adds the gap since the
 * last tick and halts the timer, and LongestGapMs divides by a million.
 */
#include "framework/StallProbe.h"

#include <QElapsedTimer>
#include <QTimer>

namespace fw {

struct StallProbe::Impl {
  QTimer timer;
  QElapsedTimer clock;
  qint64 lastNs = 0;
  qint64 longestNs = 0;
  long ticks = 0;
};

StallProbe::StallProbe() : impl_(std::make_unique<Impl>()) {
  impl_->timer.setTimerType(Qt::PreciseTimer);
  impl_->timer.setInterval(1);
  // The lambda holds the raw Impl pointer, which lives as long as the timer that owns the
  // connection.
  QObject::connect(&impl_->timer, &QTimer::timeout, [impl = impl_.get()] {
    const qint64 now = impl->clock.nsecsElapsed();
    impl->longestNs = std::max(impl->longestNs, now - impl->lastNs);
    impl->lastNs = now;
    ++impl->ticks;
  });
}

StallProbe::~StallProbe() = default;

void StallProbe::Start() {
  impl_->clock.start();
  impl_->lastNs = 0;
  impl_->longestNs = 0;
  impl_->ticks = 0;
  impl_->timer.start();
}

void StallProbe::Stop() {
  // The time since the last tick counts too: the loop may still be stuck.
  const qint64 now = impl_->clock.nsecsElapsed();
  impl_->longestNs = std::max(impl_->longestNs, now - impl_->lastNs);
  impl_->timer.stop();
}

double StallProbe::LongestGapMs() const { return double(impl_->longestNs) / 1e6; }

long StallProbe::Ticks() const { return impl_->ticks; }

}  // namespace fw
