// The result of every device operation.
#pragma once

namespace devlink {

// 0 is success; any value not named here is a status the device reported.
using MgmtResult = int;

enum : MgmtResult {
  kMgmtOk = 0,
  kMgmtDoesNotFit = 1,      // no room in a packet, or an element list without terminator
  kMgmtNoReply = 2,         // no matching reply after all sends
  kMgmtKindBusy = 3,        // a request of the same kind is already waiting
  kMgmtBadSession = 4,      // a session index outside 1..8
  kMgmtSessionInvalid = 6,  // the device says the session is not valid
  kMgmtListAllTheSame = 7,  // a get answered with 7, its element list delivered all the same
  kMgmtReplyTooLarge = 8,   // the reply is larger than the caller's buffer
};

}  // namespace devlink
