// The device's eight session slots, keyed by the client's MAC address.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/emulator/core/bytes.h"
#include "tools/emulator/core/device_config.h"

namespace kqemu {

struct SessionSlot {
  bool inUse = false;
  Mac client;
  uint32_t clientId = 0;  // the source id of the client's login
  int64_t created = 0;
  int64_t lastUsed = 0;
};

inline constexpr int kSessionSlots = 8;

class SessionTable {
 public:
  // A slot for the client (1..8), or 0 when all are taken and the policy refuses.
  int Grant(const Mac& client, uint32_t clientId, int64_t now, SlotPolicy slots, FullPolicy full);
  // True when the slot is held by the client (and not idle for longer than
  // idleMs, when that is set); marks it used.
  bool Use(int index, const Mac& client, int64_t now, int idleMs);
  // Frees the slot when the client holds it.
  bool Free(int index, const Mac& client);
  void Clear();
  const SessionSlot& Slot(int index) const { return slots_.at(index); }

 private:
  std::array<SessionSlot, kSessionSlots + 1> slots_{};  // entry 0 unused
};

}  // namespace kqemu
