// Setting and reading the link parameters.
#pragma once

#include <cstdint>

#include "link/state/mgmt_result.h"

namespace devlink {

// 1 and nothing changed when the packet size exceeds 1500; else 0.
MgmtResult SetLinkParams(int maxPacketSize, uint8_t sendRepeatCount, uint16_t replyTimeoutMs);
MgmtResult SetReplyTimeout(uint16_t replyTimeoutMs);
uint16_t GetReplyTimeout();

}  // namespace devlink
