// The settings of one emulated device: what it reports, how it answers, and
// the statuses and timings that the protocol leaves to the device.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/emulator/core/bytes.h"

namespace kqemu {

enum class SlotPolicy { kReuse, kFresh };  // reuse: a client gets its own slot back
enum class FullPolicy { kEvictOldest, kRefuse };
enum class FirmwareRule { kAnyNonEmpty, kHeader };

struct NeighbourAp {
  Mac bssid;
  std::string essid;
  uint8_t channel = 6;
  uint8_t signal = 60;                  // 0..80
  uint16_t capability = 1;              // bit 0 ESS, bit 1 IBSS, bit 4 privacy
  Bytes rates{0x82, 0x84, 0x8B, 0x96};  // basic 1, 2, 5.5, 11 Mbit/s
  uint8_t security = 0;                 // 0 none, 1 WPA-PSK, 2 WPA
};

struct AssociatedStation {
  Mac mac;
  bool connected = true;
  bool is11b = false;
  bool wds = false;
};

struct DeviceConfig {
  Mac mac;
  uint32_t id = 0;                      // the device id of its replies
  std::vector<std::string> interfaces;  // empty: all of the emulator's interfaces
  bool present = true;

  // Discovery.
  std::string maker = "Y-ARC";
  std::string text4 = "WLAN";
  std::string model = "KQ640";
  int role = 0;                      // 0: from the model; -1: tag 7 sent empty
  std::optional<std::string> name;   // default: the AP name (element 17)
  std::optional<std::string> text8;  // tag 8, absent unless set
  std::vector<uint16_t> discoveryTags{3, 4, 5, 7, 0x1202};
  bool discoveryTerminator = false;

  // Login.
  std::string user = "admin";
  std::string password = "admin";
  std::string factoryPassword = "admin";
  SlotPolicy slotPolicy = SlotPolicy::kReuse;
  FullPolicy fullPolicy = FullPolicy::kEvictOldest;
  int idleMs = 0;  // 0: sessions never expire

  // Statuses the device picks.
  uint16_t wrongPasswordStatus = 5;
  uint16_t busyStatus = 9;
  uint16_t badRequestStatus = 5;  // unknown tag, wrong length, bad handle or file
  Bytes unknownCommandData{0x00, 0x01};

  // Elements and files.
  bool getRepeatsDuplicates = true;
  std::vector<uint16_t> unsupportedTags;   // left out of get replies
  bool applyWithoutRestartStores = false;  // 0x0400 in its 2-byte form
  uint32_t cfgSize = 3000;
  uint32_t cfgRoom = 4096;
  uint32_t imageRoom = 1 << 20;
  FirmwareRule firmwareRule = FirmwareRule::kAnyNonEmpty;
  uint32_t readMax = 0;           // >0: read replies carry at most this many bytes
  int stationCountOverride = -1;  // the count byte of the station list
  bool newIdAfterReboot = false;
  bool strictDestinationId = false;  // ignore requests to another device id

  // Timings in ms.
  int replyMs = 2;
  int scanMs = 1500;
  int joinMs = 1500;
  int bootMs = 3000;
  int firmwareTakeoverMs = 3000;
  int cfgTakeoverMs = 1000;

  std::vector<NeighbourAp> neighbours;
  std::vector<AssociatedStation> stations;

  // Defaults for a device with this MAC (its id: the MAC's low four bytes).
  static DeviceConfig ForMac(const Mac& mac);
  // The role byte reported in discovery, or none for an empty tag 7.
  std::optional<uint8_t> RoleByte() const;
  bool OnInterface(const std::string& name) const;
};

// Sets one key; the answer is empty or the reason it was refused.
std::string ApplyConfigKey(DeviceConfig& config, const std::string& key, const std::string& value);
bool IsConfigKey(const std::string& key);

// The config as key=value lines (for "state").
std::vector<std::string> DescribeConfig(const DeviceConfig& config);

}  // namespace kqemu
