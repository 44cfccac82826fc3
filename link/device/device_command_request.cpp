/*
 * Encodes a command code, sends it through MgmtCommand and wraps the result and reply bytes.
 */
#include "link/device/device_command_request.h"

#include <array>

#include "link/requests/mgmt_requests.h"
#include "link/state/link_state.h"

namespace devlink {

// Only exactly two bytes count, high byte first: 01 02 gives 0x0102.
std::optional<uint16_t> CommandOutcome::StatusWord() const {
  if (data.size() != 2) return std::nullopt;
  return static_cast<uint16_t>(data[0] << 8 | data[1]);
}

CommandOutcome SendCommand(uint16_t code, bool withParam) {
  const std::array<uint8_t, 4> bytes = {static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code),
                                        0x01, 0x00};
  const uint8_t* replyData = nullptr;
  int replyLength = 0;
  CommandOutcome outcome;
  outcome.result = MgmtCommand(CurrentSession, std::span(bytes).first(withParam ? 4 : 2), replyData,
                               replyLength);
  // Otherwise data stays empty, and result alone tells how the request went.
  if (replyLength > 0 && replyLength < kCommandReplyCapacity) {
    outcome.data = std::span(replyData, static_cast<size_t>(replyLength));
  }
  return outcome;
}

}  // namespace devlink
