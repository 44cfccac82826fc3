// What a reply wait needs of the application: the one-shot timer PollingPkt
// that ends a wait, and the message pump that runs between reads. The window
// layer's TUInterface implements it; without one, a headless host on the
// steady clock is used.
#pragma once

namespace devlink {

class ReplyWaitHost {
 public:
  virtual ~ReplyWaitHost() = default;
  // PollingPkt: Interval := intervalMs and Enabled := true, counted from now,
  // also when the timer was still running.
  virtual void StartPollingPkt(int intervalMs) = 0;
  virtual bool PollingPktEnabled() const = 0;
  // Processes the application's pending messages. PollingPkt fires here: its
  // event PollingPktTimer disables it.
  virtual void ProcessMessages() = 0;
};

ReplyWaitHost& ActiveReplyWaitHost();
// Installs a host (not owned); nullptr puts the headless host back.
void SetReplyWaitHost(ReplyWaitHost* host);

}  // namespace devlink
