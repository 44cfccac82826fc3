// The application side of a reply wait in virtual time: the one-shot timer
// fires once the clock passes its deadline, and scheduled events (a window
// timer, a button) run while messages are processed.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "link/transport/reply_wait_host.h"
#include "tests/link/fake_clock.h"

namespace devlink::testing {

class FakeReplyWaitHost final : public ReplyWaitHost {
 public:
  explicit FakeReplyWaitHost(FakeClock& clock) : clock_(clock) {}

  void StartPollingPkt(int intervalMs) override {
    deadlineMs_ = clock_.nowMs + intervalMs;
    enabled_ = true;
  }
  bool PollingPktEnabled() const override { return enabled_; }
  // Processing messages takes a millisecond.
  void ProcessMessages() override {
    ++pumps;
    clock_.nowMs += 1;
    for (size_t i = 0; i < events_.size(); ++i) {
      if (!events_[i].done && clock_.nowMs >= events_[i].atMs) {
        events_[i].done = true;
        std::function<void()> run = events_[i].run;  // an event may schedule more events
        run();                                       // and may start a nested wait
      }
    }
    if (enabled_ && clock_.nowMs >= deadlineMs_) enabled_ = false;  // PollingPktTimer
  }

  // Runs the event during the first message processing at or after atMs.
  void At(int64_t atMs, std::function<void()> run) { events_.push_back({atMs, std::move(run)}); }

  int pumps = 0;

 private:
  struct Event {
    int64_t atMs;
    std::function<void()> run;
    bool done = false;
  };
  FakeClock& clock_;
  int64_t deadlineMs_ = 0;
  bool enabled_ = false;
  std::vector<Event> events_;
};

}  // namespace devlink::testing
