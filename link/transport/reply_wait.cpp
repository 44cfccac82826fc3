/*
 * Alternates short frame reads with message processing until a reply or the timer ends the wait.
 */
#include "link/transport/reply_wait.h"

#include "link/state/link_state.h"
#include "link/transport/frame_transport.h"
#include "link/transport/reply_wait_host.h"

namespace devlink {

bool WaitForReply(int timeoutMs) {
  ReplyWaitHost& host = ActiveReplyWaitHost();
  ReplyFlag = 0;
  host.StartPollingPkt(timeoutMs);
  while (host.PollingPktEnabled()) {
    ReceiveMgmtFrame(kReadSliceMs);
    // Checked before messages run, since a nested wait started there would clear the flag.
    if (ReplyFlag != 0) break;
    host.ProcessMessages();
  }
  return ReplyFlag != 0;
}

void SetReplyFlag() {
  ReplyFlag = 1;
}

}  // namespace devlink
