// What a device sends, before faults alter it, and its encoding through the
// project's packet codec.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/emulator/core/bytes.h"

namespace kqemu {

using ElementList = std::vector<std::pair<uint16_t, Bytes>>;

struct ReplyDraft {
  uint16_t type = 0;
  uint16_t session = 0;
  uint16_t status = 0;
  uint16_t handle = 0;
  uint16_t length = 0;
  uint32_t offset = 0;
  uint32_t size = 0;
  uint16_t subtype = 0, a = 0, b = 0;  // session packets
  Bytes data;                          // read and command data
  ElementList elements;                // discovery and get replies
  bool terminator = true;              // get replies; discovery replies when configured
  std::string info;                    // what the log says about it
};

// The packet (L + 15 bytes), or empty when it does not fit 1500 bytes.
Bytes EncodeReply(const ReplyDraft& draft, uint32_t destinationId, uint32_t sourceId,
                  uint16_t sequence);

// Replaces the body of an encoded packet and puts L and the CRC right again.
void ReplaceBody(Bytes& packet, const Bytes& body);
// Puts the CRC right again after bytes of the header or body were changed.
void RefreshCrc(Bytes& packet);

}  // namespace kqemu
