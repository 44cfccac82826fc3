// The configuration and status elements a device keeps, with their lengths
// and the emulator's factory values.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "tools/emulator/core/bytes.h"

namespace kqemu {

// tag -> value bytes (wire form).
using ElementMap = std::map<uint16_t, Bytes>;

inline constexpr uint16_t kTagMac = 1;
inline constexpr uint16_t kTagFirmwareVersion = 2;
inline constexpr uint16_t kTagMaker = 3;
inline constexpr uint16_t kTagDiscoveryText4 = 4;
inline constexpr uint16_t kTagModel = 5;
inline constexpr uint16_t kTagRole = 7;
inline constexpr uint16_t kTagDiscoveryText8 = 8;
inline constexpr uint16_t kTagApName = 17;
inline constexpr uint16_t kTagWirelessMode = 18;
inline constexpr uint16_t kTagEssid = 20;
inline constexpr uint16_t kTagChannel = 22;
inline constexpr uint16_t kTagStationState = 97;
inline constexpr uint16_t kTagCurrentChannel = 100;
inline constexpr uint16_t kTagLinkQuality = 102;
inline constexpr uint16_t kTagPassword = 0x1201;
inline constexpr uint16_t kTagDeviceName = 0x1202;
inline constexpr uint16_t kTagUser = 0x1203;
inline constexpr uint8_t kPasswordFieldLength = 34;

// The value length of a configuration or status element; none for other tags.
std::optional<uint8_t> ConfigElementLength(uint16_t tag);

// Whether the model is the KQ642, whose role (access point or station) is a
// setting of its own; the other models take their role from the name.
bool IsKq642(const std::string& model);

// The wireless mode (element 18) a new device of the model starts with.
uint8_t DefaultWirelessMode(const std::string& model, int role);

// Every configuration and status element at its factory value.
ElementMap FactoryElements(const std::string& model, int role, const Mac& mac);

}  // namespace kqemu
