// The session table: the slots the devices granted, plus the login's record
// and the program-wide sequence counter in entry 0.
#pragma once

#include <array>
#include <cstdint>

#include "link/state/device_address.h"
#include "link/state/pending_request.h"

namespace devlink {

inline constexpr int kFirstSession = 1;
inline constexpr int kLastSession = 8;

inline bool IsSessionIndex(int index) {
  return index >= kFirstSession && index <= kLastSession;
}

struct SessionSlot {
  uint8_t inUse = 0;
  DeviceAddress address;  // the granting device, its id included; kept when the slot is freed
  int state = 0;          // 1: logged in
};

struct SessionTableRecord {
  // Entry 0 is no session.
  uint16_t sequenceCounter = 0;
  PendingLogin login;
  // Slots 1 to 8; slot 0 stays unused.
  std::array<SessionSlot, kLastSession + 1> entries;
};

}  // namespace devlink
