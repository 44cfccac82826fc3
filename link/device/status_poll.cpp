/*
 * Refreshes three live values in DeviceSettings and reports whether the device still answers with
 * the wireless mode stored there. PollDeviceStatus logs in if needed, requests the poll list and
 * passes the reply to ParseStatusElements, whose comparison becomes the result. The caller's
 * loggedIn carries the login state from one poll to the next.
 */
#include "link/device/status_poll.h"

#include <array>

#include "link/codec/element_list.h"
#include "link/device/device_login.h"
#include "link/device/reply_timeout_scope.h"
#include "link/requests/mgmt_requests.h"
#include "link/settings/element_tags.h"
#include "link/state/link_state.h"
#include "link/transport/reply_wait_host.h"

namespace devlink {
namespace {

constexpr int kStatusReplyCapacity = 256;

// Logs in, repeating while the device is silent; 2 when no try was made.
MgmtResult LogInForPoll(int tries) {
  MgmtResult result = kMgmtNoReply;
  for (int i = 0; i < tries && result == kMgmtNoReply; ++i) result = LoginSelectedDevice();
  return result;
}

}  // namespace

bool PollDeviceStatus(uint8_t& loggedIn, uint16_t replyTimeoutMs, int loginTries) {
  ActiveReplyWaitHost().ProcessMessages();
  std::array<uint8_t, kStatusReplyCapacity> reply{};
  MgmtResult result;
  {
    const ReplyTimeoutScope timeout(replyTimeoutMs);
    const MgmtResult login = loggedIn != 0 ? kMgmtOk : LogInForPoll(loginTries);
    if (login == kMgmtOk) {
      loggedIn = 1;
      result =
          MgmtGetElements(CurrentSession, kStatusPollTagList, reply.data(), kStatusReplyCapacity);
    } else {
      loggedIn = 0;
      result = login;
    }
  }
  // Clearing the flag makes the next poll log in first; after any other error of the read the
  // session is kept.
  if (result == kMgmtNoReply || result == kMgmtSessionInvalid) loggedIn = 0;
  if (result == kMgmtNoReply) return false;
  // Only silence gives false up to here. A refused login or another error returns true, and the
  // reply is not parsed.
  if (result != kMgmtOk) return true;
  return ParseStatusElements(reply, reply.size());
}

bool ParseStatusElements(std::span<const uint8_t> list, size_t length) {
  GetElementText(std::span(&DeviceSettings.linkQuality, 1), kTagLinkQuality, list, length);
  GetElementText(std::span(&DeviceSettings.stationState, 1), kTagStationState, list, length);
  GetElementText(std::span(&DeviceSettings.currentChannel, 1), kTagCurrentChannel, list, length);
  uint8_t wirelessMode = 0;
  if (!GetElementText(std::span(&wirelessMode, 1), kTagWirelessMode, list, length)) {
    return true;  // no mode reported: taken as unchanged
  }
  return wirelessMode == DeviceSettings.wirelessMode;
}

}  // namespace devlink
