/*
 * Builds the ESSID element for a join and sends it in a fresh login session. The list goes from
 * the builder to the sender, which logs in again before each attempt.
 */
#include "config/shared/join_request.h"

#include <algorithm>

#include "link/codec/element_list.h"
#include "link/codec/mgmt_packet.h"
#include "link/device/device_login.h"
#include "link/device/reply_timeout_scope.h"
#include "link/requests/mgmt_requests.h"
#include "link/settings/element_tags.h"
#include "link/state/link_state.h"

namespace config {
namespace {

constexpr uint8_t kEssidElementLength = 34;
constexpr size_t kEssidMaxLength = 32;
constexpr uint16_t kJoinSetTimeoutMs = 1000;

}  // namespace

JoinSetList BuildJoinSetList(std::string_view essid) {
  std::array<uint8_t, kEssidElementLength> value{};
  const std::string_view text = essid.substr(0, std::min(essid.size(), kEssidMaxLength));
  std::copy(text.begin(), text.end(), value.begin());
  JoinSetList list{};
  uint8_t* end =
      devlink::PutElement(devlink::kTagEssid, kEssidElementLength, value.data(), list.data());
  const uint16_t terminator = devlink::kElementTerminator;
  std::copy_n(reinterpret_cast<const uint8_t*>(&terminator), sizeof terminator, end);
  return list;
}

devlink::MgmtResult SetEssidForJoin(std::span<const uint8_t> list) {
  // Starting as session-invalid lets the first round run; any other result, success or failure,
  // ends the loop.
  devlink::MgmtResult result = devlink::kMgmtSessionInvalid;
  for (int round = 0; result == devlink::kMgmtSessionInvalid && round < kJoinRounds; ++round) {
    result = devlink::LoginSelectedDevice();
    if (result == devlink::kMgmtOk) {
      // Made after the login, so the timeout covers the set alone.
      const devlink::ReplyTimeoutScope timeout(kJoinSetTimeoutMs);
      // The length passed leaves out the two terminator bytes that end the list.
      result = devlink::MgmtSetElements(devlink::CurrentSession, list, kJoinListLength);
    }
  }
  return result;
}

}  // namespace config
