// The safety net of every test that opens raw sockets: nothing may broadcast
// management frames on the machine's real interfaces.
#pragma once

#include <memory>

#include "platform/packet/packet_driver.h"

namespace testsupport {

// Ends the process at once when the calling thread is in the machine's own
// network namespace. Call it right before a raw socket is opened.
void AbortIfInInitNetworkNamespace(const char* what);

// A packet driver that checks the namespace before every open and then hands
// each call to the raw-socket driver.
class GuardedPacketDriver final : public platform::PacketDriver {
 public:
  GuardedPacketDriver();
  ~GuardedPacketDriver() override;
  std::vector<std::string> EnumerateAdapterKeys() override;
  int GetAdapterRegistryInfo(const std::string& key, platform::AdapterRegistryInfo& info) override;
  int OpenAdapter(const std::string& deviceName) override;
  int GetLastError() const override;
  void CloseAdapter(int handle) override;
  bool CreateCompletion(int handle, platform::CompletionKind kind) override;
  bool MakeNdisRequest(int handle, bool set, uint32_t oid, void* buffer, uint32_t length) override;
  bool SetBpfProgram(int handle, const platform::BpfInstruction* program, int count) override;
  bool PacketRead(int handle, uint8_t* buffer, int capacity, int& length, int timeoutMs) override;
  bool PacketSend(int handle, const uint8_t* frame, int length, int timeoutMs) override;

 private:
  std::unique_ptr<platform::PacketDriver> inner_;
};

// Makes the guarded driver the active packet driver for the rest of the
// process. Test binaries that reach the adapter layer call it before main
// (see NETNS_GUARD_ACTIVE_DRIVER below).
void InstallGuardedPacketDriver();

}  // namespace testsupport

// Put once into one source file of a test binary whose tests reach the
// adapter layer: the guard is then in place before the first test runs.
#define NETNS_GUARD_ACTIVE_DRIVER()              \
  namespace {                                    \
  const bool netnsGuardInstalled = [] {          \
    ::testsupport::InstallGuardedPacketDriver(); \
    return true;                                 \
  }();                                           \
  }
