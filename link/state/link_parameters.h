// The link parameters: packet size, resends and reply timeout.
#pragma once

#include <cstdint>

namespace devlink {

struct LinkParameters {
  int maxPacketSize = 1500;
  // A discovery sends this many times, every other request up to one more.
  uint8_t sendRepeatCount = 0;
  uint16_t replyTimeoutMs = 500;
};

}  // namespace devlink
