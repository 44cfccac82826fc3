// The network adapter layer over the packet driver: finds the adapters that
// can be opened and report a real MAC address (the usable adapters), opens one
// with a receive filter for EtherType 0xAAAA, reads and writes frames, and
// closes it again. The program keeps one instance (GlobalAdapter).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace devlink {

inline constexpr int kMaxAdapters = 64;
inline constexpr int kMaxOfferedFrameLength = 1600;  // the most a read asks the driver for
inline constexpr int kSendTimeoutMs = 300;
inline constexpr int kOpenAttempts = 10;
inline constexpr int kServiceResetsPerAttempt = 3;

class CAdapter {
 public:
  struct RegistryAdapter {
    std::string key;   // what the driver enumerated
    std::string name;  // the adapter's name
  };
  struct UsableAdapter {
    int registryIndex = 0;
    std::string name;  // shown while the adapter is probed
    std::array<uint8_t, 6> mac{};
  };

  // Rebuilds the list of adapters the driver knows, at most 64; true.
  bool EnumRegistryAdapters();
  // Rebuilds the usable list: every registry adapter that opens and reports a
  // real MAC address, in registry order. True when at least one is usable.
  bool ProbeAdapters();
  // Opens the registry adapter with that index (closing any open one first),
  // sets its packet and frame filters and, when asked, reads its MAC address.
  bool OpenAdapter(int registryIndex, bool queryMac);
  bool IsAdapterOpen() const { return handle_ != -1; }
  void CloseAdapter();

  // Reads one frame within the timeout. length: in the buffer's capacity, out
  // the frame's real length, which may exceed what was copied.
  bool ReadFrame(uint8_t* buffer, int& length, int timeoutMs);
  // True when the frame went out within 300 ms.
  bool WriteFrame(const uint8_t* frame, int length);

  bool QueryAdapterOid(uint32_t oid, void* buffer, uint32_t length);
  bool SetPacketFilter(uint32_t filter);
  // Reads the open adapter's MAC address into CurrentMac; on failure the
  // recorded address is cleared.
  bool QueryCurrentMac();
  // Installs the EtherType 0xAAAA receive filter.
  bool SetFrameFilter();

  std::span<const RegistryAdapter> RegistryAdapters() const { return registry_; }
  std::span<const UsableAdapter> UsableAdapters() const { return usable_; }
  const std::array<uint8_t, 6>& CurrentMac() const { return currentMac_; }
  // The driver's reason when the last OpenAdapter could not open the adapter
  // (5: raw network access is not permitted); 0 when it opened.
  int LastOpenError() const { return lastOpenError_; }

 private:
  std::vector<RegistryAdapter> registry_;
  std::vector<UsableAdapter> usable_;
  int handle_ = -1;
  std::array<uint8_t, 6> currentMac_{};
  int lastOpenError_ = 0;
};

// Probes the global adapter, keeps the usable count program-wide and sets the
// link parameters for work (1500, 3 resends, 3000 ms).
void InitAdapters();
// Closes the global adapter (at exit).
void CloseGlobalAdapter();

}  // namespace devlink
