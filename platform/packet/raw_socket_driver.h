// The packet driver over Linux AF_PACKET raw sockets.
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
  bool MakeNdisRequest(int handle, bool set, uint32_t oid, void* buffer,
                       uint32_t length) override;
  bool SetBpfProgram(int handle, const BpfInstruction* program, int count) override;
  bool PacketRead(int handle, uint8_t* buffer, int capacity, int& length,
                  int timeoutMs) override;
  bool PacketSend(int handle, const uint8_t* frame, int length, int timeoutMs) override;

 private:
  struct OpenSocket {
    std::string interfaceName;
    uint32_t packetFilter = 0;  // NDIS semantics: 0 receives nothing
  };
  bool Admits(const OpenSocket& socket, unsigned char packetType) const;

  std::map<int, OpenSocket> open_;  // keyed by the socket descriptor (the handle)
  int lastError_ = kDriverOk;
};

// Maps an errno value of the socket calls to the driver's last-error codes.
int DriverErrorFromErrno(int err);

}  // namespace platform
