/*
 * Supplies the host that times a reply wait: the installed one, or else a built-in one that
 * compares the steady clock with a deadline.
 */
#include "link/transport/reply_wait_host.h"

#include <chrono>

namespace devlink {
namespace {

// No window messages to process: the timer fires when its interval has passed.
class HeadlessReplyWaitHost final : public ReplyWaitHost {
 public:
  void StartPollingPkt(int intervalMs) override {
    deadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(intervalMs);
    enabled_ = true;
  }
  bool PollingPktEnabled() const override { return enabled_; }
  void ProcessMessages() override {
    // The timer is switched off only here, so a polling loop must keep calling this; with an
    // interval of 0 it still gets one read.
    if (enabled_ && std::chrono::steady_clock::now() >= deadline_) enabled_ = false;
  }

 private:
  std::chrono::steady_clock::time_point deadline_;
  bool enabled_ = false;
};

ReplyWaitHost* installed = nullptr;

}  // namespace

ReplyWaitHost& ActiveReplyWaitHost() {
  static HeadlessReplyWaitHost headless;
  return installed != nullptr ? *installed : headless;
}

void SetReplyWaitHost(ReplyWaitHost* host) {
  installed = host;
}

}  // namespace devlink
