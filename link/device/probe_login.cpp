#include "link/device/probe_login.h"

#include <string>

#include "link/device/device_login.h"
#include "link/device/reply_timeout_scope.h"
#include "link/requests/mgmt_requests.h"
#include "link/settings/probe_password.h"
#include "link/state/link_state.h"

namespace devlink {

bool LoginWithProbePassword(const DeviceAddress& address, uint16_t replyTimeoutMs, int extraTries) {
  const ReplyTimeoutScope timeout(replyTimeoutMs);
  // Copies: the caller's address may be a list entry that a discovery inside
  // the wait rebuilds.
  const DeviceAddress target = address;
  const std::string password = ProbePassword();
  MgmtResult result = MgmtLogin(target, kLoginUser, password, CurrentSession);
  for (int i = 0; i < extraTries && result == kMgmtNoReply; ++i) {
    result = MgmtLogin(target, kLoginUser, password, CurrentSession);
  }
  return result != kMgmtNoReply;
}

}  // namespace devlink
