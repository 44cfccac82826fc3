// Waiting for a reply: frames are read in 100 ms slices, and the application
// processes its messages between them, until a reply handler reports the
// awaited reply or the timer PollingPkt ends the wait.
#pragma once

namespace devlink {

// True when a reply was reported during the wait. Requests decide by their
// own status, since nested waits share the reply flag and the timer.
bool WaitForReply(int timeoutMs);
// Called by every handler that stored a matching reply.
void SetReplyFlag();

}  // namespace devlink
