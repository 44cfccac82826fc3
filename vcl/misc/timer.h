// TTimer: raises OnTimer every Interval milliseconds while Enabled, and only
// while messages are processed. Enabling a running timer changes nothing;
// only a different Interval restarts the count.
#pragma once

#include <memory>

#include "vcl/core/component.h"
#include "vcl/core/events.h"

class QTimer;

namespace vcl {

class TTimer : public TComponent {
 public:
  explicit TTimer(TComponent* owner);
  ~TTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Interval() const { return interval_; }
  void SetInterval(int interval);
  // Milliseconds until the next tick; -1 when the timer does not run.
  int RemainingTime() const;
  bool Running() const;

  TNotifyEvent OnTimer;

  // After the description is read and the events bound.
  void Loaded() override { UpdateTimer(); }

 private:
  void UpdateTimer();

  std::unique_ptr<QTimer> timer_;
  bool enabled_ = true;
  int interval_ = 1000;
};

}  // namespace vcl
