/*
 * Wraps a QTimer whose state follows Enabled, Interval and the loading phase. Every real change
 * goes through UpdateTimer, which stops the timer and starts a full interval if it may run.
 */
#include "vcl/misc/timer.h"

#include <QTimer>

#include "vcl/core/dispatch.h"

namespace vcl {

TTimer::TTimer(TComponent* owner) : TComponent(owner), timer_(std::make_unique<QTimer>()) {
  // Reply waits must last their full time: no coarse rounding.
  timer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] {
    RunHandler(this, [this] {
      // Enabled is tested again when the tick is delivered.
      if (enabled_ && OnTimer) OnTimer(this);
    });
  });
  UpdateTimer();
}

TTimer::~TTimer() {
  BeforeDestruction();
}

void TTimer::UpdateTimer() {
  timer_->stop();
  // Nothing ticks while the component is loading; Loaded calls this again to start it. An interval
  // of 0 keeps the timer stopped.
  if (enabled_ && interval_ > 0 && !Loading()) timer_->start(interval_);
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  UpdateTimer();
}

void TTimer::SetInterval(int interval) {
  if (interval == interval_) return;
  interval_ = interval;
  UpdateTimer();
}

int TTimer::RemainingTime() const {
  return timer_->isActive() ? timer_->remainingTime() : -1;
}

bool TTimer::Running() const {
  return timer_->isActive();
}

}  // namespace vcl
