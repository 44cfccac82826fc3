/*
 * Plays the packet driver with adapters that a test adds and frames that fall due on the shared
 * fake clock. Opening an adapter by its device name yields a handle, and the calls that take one
 * look it up first and fail if it is not open. Reading moves the clock to the next frame or to the
 * end of the timeout, so no real time passes. Sending records the frame and passes it to onSend,
 * from where a test can queue the reply.
 */
#include "tests/link/fake_packet_driver.h"

#include <algorithm>
#include <cstring>

namespace devlink::testing {

FakeAdapter& FakePacketDriver::AddAdapter(const std::string& key, Mac mac) {
  adapters.push_back(FakeAdapter{key, 0, mac, {}, false, false, false});
  return adapters.back();
}

void FakePacketDriver::Deliver(Bytes frame, int64_t delayMs) {
  const int64_t at = clock_.nowMs + delayMs;
  // Inserting before the first later frame keeps the queue sorted by due time, which PacketRead
  // relies on when it looks only at the front. Frames due at the same time stay in the order they
  // were delivered.
  auto later = std::find_if(queue_.begin(), queue_.end(),
                            [at](const QueuedFrame& queued) { return queued.atMs > at; });
  queue_.insert(later, QueuedFrame{at, std::move(frame)});
}

FakeAdapter* FakePacketDriver::Find(const std::string& key) {
  auto it = std::find_if(adapters.begin(), adapters.end(),
                         [&](const FakeAdapter& a) { return a.key == key; });
  return it == adapters.end() ? nullptr : &*it;
}

// Gives null for a handle that was never opened or is closed. The open list holds keys, so the
// adapter is looked up afresh each time.
FakeAdapter* FakePacketDriver::Opened(int handle) {
  auto it =
      std::find_if(open_.begin(), open_.end(), [&](const auto& o) { return o.first == handle; });
  return it == open_.end() ? nullptr : Find(it->second);
}

std::vector<std::string> FakePacketDriver::EnumerateAdapterKeys() {
  std::vector<std::string> keys;
  for (const FakeAdapter& adapter : adapters) keys.push_back(adapter.key);
  return keys;
}

int FakePacketDriver::GetAdapterRegistryInfo(const std::string& key,
                                             platform::AdapterRegistryInfo& info) {
  FakeAdapter* adapter = Find(key);
  if (adapter == nullptr) return platform::kDriverFileNotFound;
  if (adapter->registryError != 0) return adapter->registryError;
  info.name = "name of " + key;
  info.deviceName = "device " + key;
  return 0;
}

int FakePacketDriver::OpenAdapter(const std::string& deviceName) {
  openedDeviceNames.push_back(deviceName);
  // Undoes the "device " prefix that GetAdapterRegistryInfo puts before the key.
  const std::string key = deviceName.substr(std::string("device ").size());
  FakeAdapter* adapter = Find(key);
  if (adapter == nullptr) {
    lastError_ = platform::kDriverFileNotFound;
    return -1;
  }
  // Each planned error fails one call and is then used up, so a single entry means that the second
  // attempt succeeds.
  if (!adapter->openErrors.empty()) {
    lastError_ = adapter->openErrors.front();
    adapter->openErrors.pop_front();
    return -1;
  }
  lastError_ = 0;
  open_.emplace_back(nextHandle_, key);
  return nextHandle_++;
}

void FakePacketDriver::CloseAdapter(int handle) {
  std::erase_if(open_, [&](const auto& o) { return o.first == handle; });
}

bool FakePacketDriver::CreateCompletion(int handle, platform::CompletionKind kind) {
  FakeAdapter* adapter = Opened(handle);
  if (adapter == nullptr) return false;
  return kind == platform::CompletionKind::kSend ? !adapter->sendCompletionFails
                                                 : !adapter->readCompletionFails;
}

bool FakePacketDriver::MakeNdisRequest(int handle, bool set, uint32_t oid, void* buffer,
                                       uint32_t length) {
  FakeAdapter* adapter = Opened(handle);
  if (adapter == nullptr) return false;
  // Just two requests are understood, the address query and setting the filter; anything else
  // fails.
  if (!set && oid == platform::kOid8023CurrentAddress && length >= 6) {
    if (adapter->macQueryFails) return false;
    std::memcpy(buffer, adapter->mac.data(), 6);
    return true;
  }
  if (set && oid == platform::kOidGenCurrentPacketFilter && length == 4) {
    std::memcpy(&packetFilter, buffer, 4);
    return true;
  }
  return false;
}

bool FakePacketDriver::SetBpfProgram(int handle, const platform::BpfInstruction* program,
                                     int count) {
  if (Opened(handle) == nullptr) return false;
  bpfProgram.assign(program, program + count);
  return true;
}

bool FakePacketDriver::PacketRead(int handle, uint8_t* buffer, int capacity, int& length,
                                  int timeoutMs) {
  lastReadCapacity = capacity;
  if (Opened(handle) == nullptr) return false;
  // A frame due exactly at the end of the timeout still arrives. At time 100 with a timeout of 50,
  // one due at 150 is read, while one due at 151 moves the clock to 150 and fails.
  if (queue_.empty() || queue_.front().atMs > clock_.nowMs + timeoutMs) {
    clock_.nowMs += timeoutMs;
    return false;
  }
  QueuedFrame next = std::move(queue_.front());
  queue_.pop_front();
  // The frame may have been due earlier, and the clock must not run backwards.
  clock_.nowMs = std::max(clock_.nowMs, next.atMs);
  // Reports the full size even when the copy below is cut to the capacity.
  length = static_cast<int>(next.frame.size());
  std::memcpy(buffer, next.frame.data(), std::min<size_t>(next.frame.size(), capacity));
  return true;
}

bool FakePacketDriver::PacketSend(int handle, const uint8_t* frame, int length, int timeoutMs) {
  lastSendTimeoutMs = timeoutMs;
  if (Opened(handle) == nullptr) return false;
  sent.push_back({clock_.nowMs, Bytes(frame, frame + length)});
  // Runs before the call returns, and also when sendSucceeds is false, so a reply can be queued
  // before the caller starts to read.
  if (onSend) onSend(sent.back().frame);
  return sendSucceeds;
}

}  // namespace devlink::testing
