/*
 * Wraps the raw-socket driver so that a test cannot open an adapter or send a frame while in the
 * machine's own network namespace. Those two calls check the namespace first and end the process
 * if it is the wrong one; the others go straight to the inner driver. Once installed, the wrapper
 * is the active packet driver, so code that asks for that driver passes through the check without
 * knowing of it.
 */
#include "tests/support/netns_guard.h"

#include <cstdio>
#include <cstdlib>

#include "platform/packet/raw_socket_driver.h"
#include "tools/emulator/net/network_namespace.h"

namespace testsupport {

void AbortIfInInitNetworkNamespace(const char* what) {
  if (!kqemu::InInitNetworkNamespace()) return;
  std::fprintf(stderr,
               "SAFETY: %s would open a raw socket in the machine's own network namespace; "
               "aborting\n",
               what);
  // Unlike an exception, an abort cannot be caught by a test that would then carry on to the
  // socket.
  std::abort();
}

GuardedPacketDriver::GuardedPacketDriver()
    : inner_(std::make_unique<platform::RawSocketDriver>()) {}

GuardedPacketDriver::~GuardedPacketDriver() = default;

std::vector<std::string> GuardedPacketDriver::EnumerateAdapterKeys() {
  return inner_->EnumerateAdapterKeys();
}

int GuardedPacketDriver::GetAdapterRegistryInfo(const std::string& key,
                                                platform::AdapterRegistryInfo& info) {
  return inner_->GetAdapterRegistryInfo(key, info);
}

// The check must come before the inner call, which would otherwise already have opened the socket.
int GuardedPacketDriver::OpenAdapter(const std::string& deviceName) {
  AbortIfInInitNetworkNamespace("the packet driver");
  return inner_->OpenAdapter(deviceName);
}

int GuardedPacketDriver::GetLastError() const {
  return inner_->GetLastError();
}

void GuardedPacketDriver::CloseAdapter(int handle) {
  inner_->CloseAdapter(handle);
}

bool GuardedPacketDriver::CreateCompletion(int handle, platform::CompletionKind kind) {
  return inner_->CreateCompletion(handle, kind);
}

bool GuardedPacketDriver::MakeNdisRequest(int handle, bool set, uint32_t oid, void* buffer,
                                          uint32_t length) {
  return inner_->MakeNdisRequest(handle, set, oid, buffer, length);
}

bool GuardedPacketDriver::SetBpfProgram(int handle, const platform::BpfInstruction* program,
                                        int count) {
  return inner_->SetBpfProgram(handle, program, count);
}

bool GuardedPacketDriver::PacketRead(int handle, uint8_t* buffer, int capacity, int& length,
                                     int timeoutMs) {
  return inner_->PacketRead(handle, buffer, capacity, length, timeoutMs);
}

// A namespace belongs to a thread, so a successful open does not prove that the sending thread is
// in the right one; the check is repeated for each frame.
bool GuardedPacketDriver::PacketSend(int handle, const uint8_t* frame, int length, int timeoutMs) {
  AbortIfInInitNetworkNamespace("the packet driver");
  return inner_->PacketSend(handle, frame, length, timeoutMs);
}

void InstallGuardedPacketDriver() {
  // Built on the first call and kept until the process ends, so the pointer handed over stays
  // valid after this function returns; later calls install the same object.
  static GuardedPacketDriver guarded;
  platform::SetActivePacketDriver(&guarded);
}

}  // namespace testsupport
