/*
 * Turns textual key and value pairs into the settings of an emulated device and prints those
 * settings back. A table maps each key to a setter that checks the text first and assigns only
 * when it is valid, so a refused value leaves the config unchanged. Setters return an empty string
 * for success or a reason, which ApplyConfigKey puts behind the key. The table is also what
 * decides whether a key exists, so a new setting needs just an entry there to be accepted. Values
 * with a special meaning, such as an empty interface list or role 0, are stored as they are and
 * resolved when asked for.
 */
#include "tools/emulator/core/device_config.h"

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>

namespace kqemu {
namespace {

using Setter = std::function<std::string(DeviceConfig&, const std::string&)>;

// Empty items are dropped, so "a,,b," gives a and b, and an empty text gives an empty list.
std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> items;
  std::stringstream stream(text);
  std::string item;
  while (std::getline(stream, item, ',')) {
    if (!item.empty()) items.push_back(item);
  }
  return items;
}

// Makes a setter for a numeric field with both limits included. The limits must fit the field's
// type, because the range test is what keeps the cast from cutting the number.
template <typename T>
Setter Number(T DeviceConfig::*field, long long low, long long high) {
  return [=](DeviceConfig& config, const std::string& value) -> std::string {
    std::optional<long long> number = ParseNumber(value);
    if (!number || *number < low || *number > high) return "not a number in range";
    config.*field = static_cast<T>(*number);
    return {};
  };
}

Setter Flag(bool DeviceConfig::*field) {
  return [=](DeviceConfig& config, const std::string& value) -> std::string {
    if (value != "0" && value != "1") return "not 0 or 1";
    config.*field = value == "1";
    return {};
  };
}

Setter Text(std::string DeviceConfig::*field) {
  return [=](DeviceConfig& config, const std::string& value) -> std::string {
    config.*field = value;
    return {};
  };
}

Setter TagList(std::vector<uint16_t> DeviceConfig::*field) {
  return [=](DeviceConfig& config, const std::string& value) -> std::string {
    // The list is built aside and assigned at the end, so one bad item refuses the whole value and
    // keeps the old list. An empty value clears the list.
    std::vector<uint16_t> tags;
    for (const std::string& item : SplitList(value)) {
      std::optional<long long> tag = ParseNumber(item);
      if (!tag || *tag < 0 || *tag > 0xFFFF) return "not a tag list";
      tags.push_back(static_cast<uint16_t>(*tag));
    }
    config.*field = tags;
    return {};
  };
}

const std::map<std::string, Setter>& Setters() {
  // Built on the first call and shared by all later ones. The setters hold member pointers and no
  // config, so one table serves every device.
  static const std::map<std::string, Setter> setters = {
      {"id", Number(&DeviceConfig::id, 0, 0xFFFFFFFFLL)},
      {"iface",
       [](DeviceConfig& config, const std::string& value) -> std::string {
         // An empty list stands for all interfaces, which is how OnInterface reads it.
         config.interfaces = value == "*" ? std::vector<std::string>{} : SplitList(value);
         return {};
       }},
      {"present", Flag(&DeviceConfig::present)},
      {"maker", Text(&DeviceConfig::maker)},
      {"t4", Text(&DeviceConfig::text4)},
      {"model", Text(&DeviceConfig::model)},
      {"role",
       [](DeviceConfig& config, const std::string& value) -> std::string {
         // Stored as -1, which RoleByte reports as no role. The number 0 is accepted too and
         // leaves the choice to the model.
         if (value == "none") {
           config.role = -1;
           return {};
         }
         std::optional<long long> role = ParseNumber(value);
         if (!role || *role < 0 || *role > 255) return "not a role byte or none";
         config.role = static_cast<int>(*role);
         return {};
       }},
      {"name",
       [](DeviceConfig& config, const std::string& value) -> std::string {
         config.name = value;
         return {};
       }},
      {"t8",
       [](DeviceConfig& config, const std::string& value) -> std::string {
         config.text8 = value;
         // Setting the text also lists tag 8 for discovery, once even if the key is set again. The
         // order of keys matters: a later "disc" replaces the whole list, and tag 8 with it.
         if (std::find(config.discoveryTags.begin(), config.discoveryTags.end(), 8) ==
             config.discoveryTags.end()) {
           config.discoveryTags.push_back(8);
         }
         return {};
       }},
      {"disc", TagList(&DeviceConfig::discoveryTags)},
      {"disc_term", Flag(&DeviceConfig::discoveryTerminator)},
      {"user", Text(&DeviceConfig::user)},
      {"password", Text(&DeviceConfig::password)},
      {"factory_password", Text(&DeviceConfig::factoryPassword)},
      {"policy",
       [](DeviceConfig& config, const std::string& value) -> std::string {
         if (value == "reuse") {
           config.slotPolicy = SlotPolicy::kReuse;
         } else if (value == "fresh") {
           config.slotPolicy = SlotPolicy::kFresh;
         } else {
           return "not reuse or fresh";
         }
         return {};
       }},
      {"full",
       [](DeviceConfig& config, const std::string& value) -> std::string {
         if (value == "evict") {
           config.fullPolicy = FullPolicy::kEvictOldest;
         } else if (value == "refuse") {
           config.fullPolicy = FullPolicy::kRefuse;
         } else {
           return "not evict or refuse";
         }
         return {};
       }},
      {"idle_ms", Number(&DeviceConfig::idleMs, 0, 86400000)},
      {"wrong_pw", Number(&DeviceConfig::wrongPasswordStatus, 0, 0xFFFF)},
      {"busy", Number(&DeviceConfig::busyStatus, 0, 0xFFFF)},
      {"bad", Number(&DeviceConfig::badRequestStatus, 0, 0xFFFF)},
      {"unknown_cmd",
       [](DeviceConfig& config, const std::string& value) -> std::string {
         // Decoded before anything is assigned, so text that is not hex keeps the previous reply
         // data.
         std::optional<Bytes> data = FromHex(value);
         if (!data) return "not hex";
         config.unknownCommandData = *data;
         return {};
       }},
      {"get_dups", Flag(&DeviceConfig::getRepeatsDuplicates)},
      {"unsupported", TagList(&DeviceConfig::unsupportedTags)},
      {"apply2_stores", Flag(&DeviceConfig::applyWithoutRestartStores)},
      {"cfg_size", Number(&DeviceConfig::cfgSize, 0, 0xFFFFFFFFLL)},
      {"cfg_room", Number(&DeviceConfig::cfgRoom, 0, 0xFFFFFFFFLL)},
      {"img_room", Number(&DeviceConfig::imageRoom, 0, 0xFFFFFFFFLL)},
      {"fw",
       [](DeviceConfig& config, const std::string& value) -> std::string {
         if (value == "any") {
           config.firmwareRule = FirmwareRule::kAnyNonEmpty;
         } else if (value == "header") {
           config.firmwareRule = FirmwareRule::kHeader;
         } else {
           return "not any or header";
         }
         return {};
       }},
      {"read_max", Number(&DeviceConfig::readMax, 0, 0xFFFF)},
      {"station_count", Number(&DeviceConfig::stationCountOverride, -1, 255)},
      {"new_id_on_reboot", Flag(&DeviceConfig::newIdAfterReboot)},
      {"strict_dest_id", Flag(&DeviceConfig::strictDestinationId)},
      {"reply_ms", Number(&DeviceConfig::replyMs, 0, 600000)},
      {"scan_ms", Number(&DeviceConfig::scanMs, 0, 600000)},
      {"join_ms", Number(&DeviceConfig::joinMs, 0, 600000)},
      {"boot_ms", Number(&DeviceConfig::bootMs, 0, 600000)},
      {"fw_takeover_ms", Number(&DeviceConfig::firmwareTakeoverMs, 0, 600000)},
      {"cfg_takeover_ms", Number(&DeviceConfig::cfgTakeoverMs, 0, 600000)},
  };
  return setters;
}

// An empty list prints as "-", so the key in the printed line still has a value.
std::string Join(const std::vector<uint16_t>& tags) {
  std::string text;
  for (uint16_t tag : tags) text += (text.empty() ? "" : ",") + std::to_string(tag);
  return text.empty() ? "-" : text;
}

}  // namespace

DeviceConfig DeviceConfig::ForMac(const Mac& mac) {
  DeviceConfig config;
  config.mac = mac;
  // Bytes 2 to 5 of the address, highest first: 02:00:11:22:33:44 gives 0x11223344. The casts come
  // before the shifts because a byte would otherwise be promoted to a signed int, where a shift by
  // 24 can reach the sign bit.
  config.id = static_cast<uint32_t>(mac.bytes[2]) << 24 |
              static_cast<uint32_t>(mac.bytes[3]) << 16 | static_cast<uint32_t>(mac.bytes[4]) << 8 |
              mac.bytes[5];
  return config;
}

// A set role wins over the model: -1 gives none and a positive value is returned as it is. Role 0
// derives it, so "KQ642" and "KQ640+" give 1 while "KQ640" gives 2. An empty model also gives 2,
// and is tested before its last character is read.
std::optional<uint8_t> DeviceConfig::RoleByte() const {
  if (role < 0) return std::nullopt;
  if (role > 0) return static_cast<uint8_t>(role);
  if (model == "KQ642") return 1;
  return !model.empty() && model.back() == '+' ? 1 : 2;
}

bool DeviceConfig::OnInterface(const std::string& name) const {
  return interfaces.empty() ||
         std::find(interfaces.begin(), interfaces.end(), name) != interfaces.end();
}

// An unknown key is refused before any setter runs. A bad value comes back with its key in front,
// as in "busy: not a number in range".
std::string ApplyConfigKey(DeviceConfig& config, const std::string& key, const std::string& value) {
  auto it = Setters().find(key);
  if (it == Setters().end()) return "unknown key " + key;
  std::string refused = it->second(config, value);
  return refused.empty() ? refused : key + ": " + refused;
}

bool IsConfigKey(const std::string& key) {
  return Setters().count(key) != 0;
}

// Returns a single line and covers part of the settings; the login texts, for example, are left
// out. Interfaces, policies and timings are printed in the spelling that ApplyConfigKey takes,
// while neighbours and stations appear only as counts.
std::vector<std::string> DescribeConfig(const DeviceConfig& config) {
  std::string interfaces;
  for (const std::string& name : config.interfaces)
    interfaces += (interfaces.empty() ? "" : ",") + name;
  std::ostringstream line;
  line << "config mac=" << config.mac.Text() << " id=" << Hex32(config.id)
       << " iface=" << (interfaces.empty() ? "*" : interfaces) << " present=" << config.present
       << " model=\"" << config.model << "\" maker=\"" << config.maker
       << "\" role=" << (config.role < 0 ? std::string("none") : std::to_string(config.role))
       << " disc=" << Join(config.discoveryTags) << " disc_term=" << config.discoveryTerminator
       << " policy=" << (config.slotPolicy == SlotPolicy::kReuse ? "reuse" : "fresh")
       << " full=" << (config.fullPolicy == FullPolicy::kEvictOldest ? "evict" : "refuse")
       << " reply_ms=" << config.replyMs << " boot_ms=" << config.bootMs
       << " scan_ms=" << config.scanMs << " join_ms=" << config.joinMs
       << " fw_takeover_ms=" << config.firmwareTakeoverMs
       << " cfg_takeover_ms=" << config.cfgTakeoverMs << " neighbours=" << config.neighbours.size()
       << " stations=" << config.stations.size();
  return {line.str()};
}

}  // namespace kqemu
