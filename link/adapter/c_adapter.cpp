/*
 * Finds adapters by opening them on trial, then serves one open adapter through its handle.
 * Probing fills registry_ first and then usable_, whose entries point back into registry_ by
 * position, so a new enumeration calls for a new probe. Opening retries the driver, creates the
 * send and read completions, reads the MAC address if asked and sets the filters last. While
 * nothing is open handle_ is -1, and the read, write and request methods then return false without
 * calling the driver.
 */
#include "link/adapter/c_adapter.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "link/adapter/driver_services.h"
#include "link/adapter/message_box_hook.h"
#include "link/requests/link_params.h"
#include "link/state/link_state.h"
#include "platform/packet/packet_driver.h"

namespace devlink {
namespace {

// ldh [12]; jeq #0xAAAA, 0, 1; ret #0xFFFFFFFF; ret #0
constexpr platform::BpfInstruction kManagementFrameFilter[] = {
    {0x28, 0, 0, 12},
    {0x15, 0, 1, 0xAAAA},
    {0x06, 0, 0, 0xFFFFFFFF},
    {0x06, 0, 0, 0},
};

// An address beginning with "DEST" belongs to no real Ethernet adapter.
bool IsPlaceholderMac(const std::array<uint8_t, 6>& mac) {
  return mac[0] == 0x44 && mac[1] == 0x45 && mac[2] == 0x53 && mac[3] == 0x54;
}

// Directed and broadcast frames only.
constexpr uint32_t kManagementPacketFilter =
    platform::kPacketFilterDirected | platform::kPacketFilterBroadcast;

// These errors let OpenAdapter try again; any other error ends it at the first failure.
bool IsRetriedOpenError(int error) {
  return error == platform::kDriverFileNotFound || error == platform::kDriverPathNotFound ||
         error == platform::kDriverServiceNotActive;
}

}  // namespace

bool CAdapter::EnumRegistryAdapters() {
  platform::PacketDriver& driver = platform::ActivePacketDriver();
  registry_.clear();
  for (const std::string& key : driver.EnumerateAdapterKeys()) {
    platform::AdapterRegistryInfo info;
    if (driver.GetAdapterRegistryInfo(key, info) != 0) continue;
    // Keys whose information cannot be read were skipped above and take no place. Once 64 entries
    // are held, each further readable adapter prints the message and is dropped.
    if (static_cast<int>(registry_.size()) >= kMaxAdapters) {
      std::printf("over range %d !\n", kMaxAdapters);
      continue;
    }
    registry_.push_back({key, info.name});
  }
  return true;
}

bool CAdapter::ProbeAdapters() {
  usable_.clear();
  EnumRegistryAdapters();
  for (int index = 0; index < static_cast<int>(registry_.size()); ++index) {
    if (!OpenAdapter(index, true)) continue;
    CloseAdapter();
    // CloseAdapter leaves currentMac_ alone, so it still holds the address that this open has just
    // read.
    usable_.push_back({index, registry_[index].name, currentMac_});
  }
  return !usable_.empty();
}

bool CAdapter::OpenAdapter(int registryIndex, bool queryMac) {
  platform::PacketDriver& driver = platform::ActivePacketDriver();
  // Besides releasing an earlier adapter, this puts handle_ at -1, by which the loop below tells a
  // failed attempt from a successful one. It happens even when the index is then refused.
  CloseAdapter();
  if (registryIndex < 0 || registryIndex >= static_cast<int>(registry_.size())) {
    lastOpenError_ = platform::kDriverPathNotFound;
    return false;
  }
  // The adapter is opened by its own key: the position in the list names it.
  const std::string& key = registry_[registryIndex].key;
  for (int attempts = 0;;) {
    platform::AdapterRegistryInfo info;
    int error = driver.GetAdapterRegistryInfo(key, info);
    if (error == 0) {
      handle_ = driver.OpenAdapter(info.deviceName);
      if (handle_ == -1) error = driver.GetLastError();
    }
    if (handle_ != -1) break;
    lastOpenError_ = error;
    // The tenth failure returns before any reset, so ten failed attempts make 9 * 3 = 27 reset
    // calls.
    if (!IsRetriedOpenError(error) || ++attempts == kOpenAttempts) return false;
    for (int i = 0; i < kServiceResetsPerAttempt; ++i) ResetDriverServices();
  }
  lastOpenError_ = 0;

  // The driver has opened the adapter by now: a failure from here on closes the handle before
  // returning false, and lastOpenError_ stays 0.
  if (!driver.CreateCompletion(handle_, platform::CompletionKind::kSend)) {
    CloseAdapter();
    ShowLinkMessageBox("Could not create Overlapped Event", "Error");
    return false;
  }
  if (!driver.CreateCompletion(handle_, platform::CompletionKind::kRead)) {
    CloseAdapter();
    ShowLinkMessageBox("Could not create read_packet Overlapped Event", "Error");
    return false;
  }
  if (queryMac && (!QueryCurrentMac() || IsPlaceholderMac(currentMac_))) {
    CloseAdapter();
    return false;
  }
  SetPacketFilter(kManagementPacketFilter);
  SetFrameFilter();
  return true;
}

void CAdapter::CloseAdapter() {
  if (handle_ == -1) return;
  platform::ActivePacketDriver().CloseAdapter(handle_);
  handle_ = -1;
}

bool CAdapter::ReadFrame(uint8_t* buffer, int& length, int timeoutMs) {
  if (handle_ == -1) return false;
  // A 2000-byte buffer is offered as 1600 bytes, a 512-byte one as 512. When the read fails,
  // length keeps the caller's value.
  const int offered = std::min(length, kMaxOfferedFrameLength);
  int received = 0;
  if (!platform::ActivePacketDriver().PacketRead(handle_, buffer, offered, received, timeoutMs))
    return false;
  length = received;
  return true;
}

bool CAdapter::WriteFrame(const uint8_t* frame, int length) {
  if (handle_ == -1) return false;
  return platform::ActivePacketDriver().PacketSend(handle_, frame, length, kSendTimeoutMs);
}

bool CAdapter::QueryAdapterOid(uint32_t oid, void* buffer, uint32_t length) {
  if (handle_ == -1) return false;
  return platform::ActivePacketDriver().MakeNdisRequest(handle_, false, oid, buffer, length);
}

bool CAdapter::SetPacketFilter(uint32_t filter) {
  if (handle_ == -1) return false;
  // The second argument makes this a set request; QueryAdapterOid passes false there to read a
  // value.
  return platform::ActivePacketDriver().MakeNdisRequest(
      handle_, true, platform::kOidGenCurrentPacketFilter, &filter, sizeof filter);
}

bool CAdapter::QueryCurrentMac() {
  // The request fills a local array, so currentMac_ ends up either as the complete new address or
  // as zeros.
  std::array<uint8_t, 6> mac{};
  if (!QueryAdapterOid(platform::kOid8023CurrentAddress, mac.data(), mac.size())) {
    currentMac_ = {};
    return false;
  }
  currentMac_ = mac;
  return true;
}

bool CAdapter::SetFrameFilter() {
  if (handle_ == -1) return false;
  return platform::ActivePacketDriver().SetBpfProgram(handle_, kManagementFrameFilter,
                                                      std::size(kManagementFrameFilter));
}

void InitAdapters() {
  GlobalAdapter.ProbeAdapters();
  // The count is taken once here; a later ProbeAdapters call does not refresh it.
  UsableAdapterCount = static_cast<int>(GlobalAdapter.UsableAdapters().size());
  SetLinkParams(1500, 3, 3000);
}

void CloseGlobalAdapter() {
  GlobalAdapter.CloseAdapter();
}

}  // namespace devlink
