// One device command to the opened device and what came back.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "link/state/mgmt_result.h"

namespace devlink {

struct CommandOutcome {
  MgmtResult result = kMgmtNoReply;
  // The reply's data; empty without a reply and for a reply too long to keep
  // (1024 bytes or more). They stay valid until the next command reply.
  std::span<const uint8_t> data;
  // The reply data are exactly a status word; then its value.
  std::optional<uint16_t> StatusWord() const;
};

// The code alone (2 bytes) or followed by 01 00 (4 bytes), to CurrentSession.
CommandOutcome SendCommand(uint16_t code, bool withParam);

}  // namespace devlink
