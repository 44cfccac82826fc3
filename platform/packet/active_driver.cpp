/*
 * Hands out the installed packet driver, or else a raw-socket driver built on the first call and
 * kept afterwards.
 */
#include "platform/packet/packet_driver.h"
#include "platform/packet/raw_socket_driver.h"

namespace platform {
namespace {
PacketDriver* installed = nullptr;
}

PacketDriver& ActivePacketDriver() {
  static RawSocketDriver rawSockets;
  return installed != nullptr ? *installed : rawSockets;
}

void SetActivePacketDriver(PacketDriver* driver) {
  installed = driver;
}

}  // namespace platform
