// A packet driver in virtual time: scripted adapters, a queue of frames to
// receive and a record of the frames sent.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/packet/packet_driver.h"
#include "tests/link/fake_clock.h"
#include "tests/link/test_bytes.h"

namespace devlink::testing {

using Mac = std::array<uint8_t, 6>;

struct FakeAdapter {
  std::string key;
  int registryError = 0;  // what GetAdapterRegistryInfo answers; 0: an adapter it knows
  Mac mac{};
  std::deque<int> openErrors;  // the errors of the next opens; empty: the open succeeds
  bool macQueryFails = false;
  bool sendCompletionFails = false;
  bool readCompletionFails = false;
};

struct SentFrame {
  int64_t atMs;
  Bytes frame;
};

class FakePacketDriver final : public platform::PacketDriver {
 public:
  explicit FakePacketDriver(FakeClock& clock) : clock_(clock) {}

  FakeAdapter& AddAdapter(const std::string& key, Mac mac);
  // Queues a frame that arrives delayMs from now.
  void Deliver(Bytes frame, int64_t delayMs = 0);
  size_t QueuedFrames() const { return queue_.size(); }
  int OpenHandles() const { return static_cast<int>(open_.size()); }

  std::vector<FakeAdapter> adapters;
  std::vector<SentFrame> sent;
  // Called for every frame sent, after it was recorded.
  std::function<void(const Bytes& frame)> onSend;
  bool sendSucceeds = true;
  std::vector<std::string> openedDeviceNames;
  uint32_t packetFilter = 0;
  std::vector<platform::BpfInstruction> bpfProgram;
  int lastReadCapacity = 0;
  int lastSendTimeoutMs = 0;

  std::vector<std::string> EnumerateAdapterKeys() override;
  int GetAdapterRegistryInfo(const std::string& key, platform::AdapterRegistryInfo& info) override;
  int OpenAdapter(const std::string& deviceName) override;
  int GetLastError() const override { return lastError_; }
  void CloseAdapter(int handle) override;
  bool CreateCompletion(int handle, platform::CompletionKind kind) override;
  bool MakeNdisRequest(int handle, bool set, uint32_t oid, void* buffer, uint32_t length) override;
  bool SetBpfProgram(int handle, const platform::BpfInstruction* program, int count) override;
  bool PacketRead(int handle, uint8_t* buffer, int capacity, int& length, int timeoutMs) override;
  bool PacketSend(int handle, const uint8_t* frame, int length, int timeoutMs) override;

 private:
  struct QueuedFrame {
    int64_t atMs;
    Bytes frame;
  };
  FakeAdapter* Find(const std::string& key);
  FakeAdapter* Opened(int handle);

  FakeClock& clock_;
  std::deque<QueuedFrame> queue_;                  // in arrival order
  std::vector<std::pair<int, std::string>> open_;  // handle, key
  int nextHandle_ = 10;
  int lastError_ = 0;
};

}  // namespace devlink::testing
