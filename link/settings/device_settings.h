// The device-settings store: the open device's configuration, one field per
// configuration element, each of its element's length. Texts are NUL-padded
// to their field; a text that fills its field has no NUL.
#pragma once

#include <array>
#include <cstdint>

namespace devlink {

using MacAddress = std::array<uint8_t, 6>;
using Ipv4Bytes = std::array<uint8_t, 4>;

struct DeviceSettingsRecord {
  MacAddress mac{};                         // 1
  char firmwareVersion[40] = {};            // 2
  char bootVersion[32] = {};                // 259
  char webVersion[40] = {};                 // 260
  char apName[34] = {};                     // 17
  uint8_t wirelessMode = 0;                 // 18: 1 access point, 2 station, 3 access point + WDS
  uint8_t macClone = 0;                     // 29
  uint8_t networkType = 0;                  // 19: 1 infrastructure, 2 ad hoc
  char essid[34] = {};                      // 20
  uint8_t channel = 0;                      // 22
  uint8_t currentChannel = 0;               // 100, written by the status poll only
  uint8_t bgMode = 0;                       // 23: 0 mixed, 1 802.11b, 2 802.11g
  uint32_t transmitRate = 0;                // 24, host order
  uint32_t country = 0;                     // 21, host order
  uint8_t security = 0;                     // 33: 1 none, 2 WEP40, 3 WEP128, 4 WPA-PSK
  uint8_t authentication = 0;               // 34: 1 automatic, 2 open system, 3 shared key
  char wpaPsk[66] = {};                     // 41
  uint32_t keyFormat = 0;                   // 35: 1 ASCII, 0 hexadecimal
  uint8_t defaultKey = 0;                   // 36
  char wepKeys[4][13] = {};                 // 37 to 40
  uint8_t accessListCount = 0;              // 49
  uint8_t accessControl = 0;                // 50: 0 open, 1 allow the list, 2 deny the list
  std::array<MacAddress, 32> accessList{};  // 51
  uint8_t wdsMode = 0;                      // 65: 0 off, 1 manual, 2 automatic
  uint8_t element66 = 0;                    // 66, never written
  std::array<MacAddress, 4> wdsPeers{};     // 67
  uint16_t rtsThreshold = 0;                // 129, sent least significant byte first
  uint16_t fragmentThreshold = 0;           // 130, likewise
  uint16_t beaconInterval = 0;              // 131, likewise
  uint8_t dtimPeriod = 0;                   // 132
  uint8_t preamble = 0;                     // 133
  uint8_t protection = 0;                   // 134
  uint8_t hiddenAp = 0;                     // 135
  uint8_t anyIp = 0;                        // 136
  Ipv4Bytes anyIpDns{};                     // 137, last dotted part first
  uint8_t snmpAgent = 0;                    // 161
  Ipv4Bytes trapServer{};                   // 162, last dotted part first
  char readCommunity[34] = {};              // 163
  char writeCommunity[34] = {};             // 164
  uint8_t dhcpClient = 0;                   // 81
  Ipv4Bytes fixedIp{};                      // 82, dotted order
  Ipv4Bytes fixedMask{};                    // 83
  Ipv4Bytes fixedGateway{};                 // 84
  Ipv4Bytes currentIp{};                    // 85
  Ipv4Bytes currentMask{};                  // 86
  Ipv4Bytes currentGateway{};               // 87
  uint8_t linkQuality = 0;                  // 102: 0 to 80
  uint8_t stationState = 0;  // 97: 1 connected, 2 disconnected, 3 scanning, 4 starting
};

}  // namespace devlink
