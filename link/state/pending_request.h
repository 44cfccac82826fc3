// The records in which waiting requests meet their replies: one per request
// kind, so at most one request of each kind waits at a time.
#pragma once

#include <array>
#include <cstdint>

#include "link/state/device_address.h"

namespace devlink {

// The fields every unicast kind shares.
struct PendingRequest {
  int busy = 0;    // 1 while a request of this kind waits for its reply
  int status = 0;  // 2 until a matching reply came, then the stored result
  DeviceAddress target;
  uint16_t session = 0;
  uint16_t sequence = 0;
};

// A login is matched by device and sequence alone (its answer has no session
// word); the answer names the session slot.
struct PendingLogin : PendingRequest {
  uint16_t sessionIndex = 0;
};

struct PendingDiscovery {
  int busy = 0;
  ProbeRecord* records = nullptr;
  int capacity = 0;
  int count = 0;
};

struct PendingGet : PendingRequest {
  uint8_t* list = nullptr;  // the caller's buffer for the element list
  int capacity = 0;
};

struct PendingOpen : PendingRequest {
  uint16_t handle = 0;
  uint32_t size = 0;
};

struct PendingClose : PendingRequest {
  uint16_t handle = 0;
};

struct PendingWrite : PendingRequest {
  uint16_t handle = 0;
  uint16_t length = 0;
  uint32_t offset = 0;
};

struct PendingRead : PendingRequest {
  uint16_t handle = 0;
  uint8_t* buffer = nullptr;
  uint16_t length = 0;  // the caller's capacity when sent, the received length after a reply
  uint32_t offset = 0;
};

inline constexpr int kCommandReplyCapacity = 1024;

struct PendingCommand : PendingRequest {
  std::array<uint8_t, kCommandReplyCapacity> replyData{};
  int replyLength = 0;  // stored even when it is too long to copy
};

// The records of every kind but the login, which belongs to the session table.
struct PendingRequests {
  PendingDiscovery discovery;
  PendingGet get;
  PendingRequest set;
  PendingOpen open;
  PendingCommand command;
  PendingClose close;
  PendingWrite write;
  PendingRead read;
};

}  // namespace devlink
