// The packet driver over Linux AF_PACKET raw sockets.
//
// Adapters are the Ethernet interfaces of the calling thread's network
// namespace. Everything here goes through if_nameindex() and ioctls on
// sockets, never through /sys, so a thread that entered another namespace
// with setns() sees that namespace's interfaces.
#pragma once

#include <map>

#include "platform/packet/packet_driver.h"

namespace platform {

class RawSocketDriver final : public PacketDriver {
 public:
  std::vector<std::string> EnumerateAdapterKeys() override;
  int GetAdapterRegistryInfo(const std::string& key, AdapterRegistryInfo& info) override;
  int OpenAdapter(const std::string& deviceName) override;
  int GetLastError() const override { return lastError_; }
  void CloseAdapter(int handle) override;
  bool CreateCompletion(int handle, CompletionKind kind) override;
  bool MakeNdisRequest(int handle, bool set, uint32_t oid, void* buffer, uint32_t length) override;
  bool SetBpfProgram(int handle, const BpfInstruction* program, int count) override;
  bool PacketRead(int handle, uint8_t* buffer, int capacity, int& length, int timeoutMs) override;
  bool PacketSend(int handle, const uint8_t* frame, int length, int timeoutMs) override;

 private:
  struct OpenSocket {
    std::string interfaceName;
    unsigned interfaceIndex = 0;
    uint32_t packetFilter = 0;  // NDIS semantics: 0 receives nothing
  };
  // Records the last error of a failed socket call on an open adapter.
  void RecordSocketError(const OpenSocket& socket, int err);

  std::map<int, OpenSocket> open_;  // keyed by the socket descriptor (the handle)
  int lastError_ = kDriverOk;
};

// Maps an errno value of the socket calls to the driver's last-error codes.
int DriverErrorFromErrno(int err);

// Whether a frame of the given sll_pkttype passes an NDIS packet filter
// (a combination of the kPacketFilter* bits). Frames we sent ourselves
// (PACKET_OUTGOING) never pass.
bool PacketFilterAdmits(uint32_t filter, unsigned char packetType);

}  // namespace platform
