/*
 * Holds the list of elements a device knows and builds the factory state from it. One table of
 * tags and lengths feeds both the length lookup and FactoryElements, so a tag added there is at
 * once known and present with a zero value. FactoryElements first fills every element with zeros
 * and then overwrites those that have a default, some of which depend on the model, the role and
 * the address.
 */
#include "tools/emulator/core/element_table.h"

#include <cstdio>

namespace kqemu {
namespace {

struct ElementInfo {
  uint16_t tag;
  uint8_t length;
};

// Tag and value length in bytes. The order has no effect, as lookups scan the table and the
// factory values go into a sorted map.
constexpr ElementInfo kElements[] = {
    {1, 6},   {2, 40},  {259, 32}, {260, 40}, {17, 34},  {18, 1},   {29, 1},  {19, 1},   {20, 34},
    {22, 1},  {100, 1}, {23, 1},   {24, 4},   {21, 4},   {33, 1},   {34, 1},  {41, 66},  {35, 4},
    {36, 1},  {37, 13}, {38, 13},  {39, 13},  {40, 13},  {49, 1},   {50, 1},  {51, 192}, {65, 1},
    {66, 1},  {67, 24}, {129, 2},  {130, 2},  {131, 2},  {132, 1},  {133, 1}, {134, 1},  {135, 1},
    {136, 1}, {137, 4}, {161, 1},  {162, 4},  {163, 34}, {164, 34}, {81, 1},  {82, 4},   {83, 4},
    {84, 4},  {85, 4},  {86, 4},   {87, 4},   {102, 1},  {97, 1},
};

}  // namespace

std::optional<uint8_t> ConfigElementLength(uint16_t tag) {
  for (const ElementInfo& info : kElements) {
    if (info.tag == tag) return info.length;
  }
  return std::nullopt;
}

bool IsKq642(const std::string& model) {
  return model == "KQ642";
}

// The role counts only for the KQ642, where 2 gives mode 2 and any other value mode 1. Other
// models go by a "+" at the end of the name, which gives mode 1.
uint8_t DefaultWirelessMode(const std::string& model, int role) {
  if (IsKq642(model)) return role == 2 ? 2 : 1;
  return !model.empty() && model.back() == '+' ? 1 : 2;
}

ElementMap FactoryElements(const std::string& model, int role, const Mac& mac) {
  ElementMap elements;
  for (const ElementInfo& info : kElements) elements[info.tag] = Bytes(info.length, 0);
  auto text = [&](uint16_t tag, const std::string& value) {
    // Takes the field length from the zero value already there, so this works only for tags in the
    // table. The bytes helper below replaces the value without a length check, so its callers must
    // pass the full length.
    elements[tag] = TextField(value, elements[tag].size());
  };
  auto bytes = [&](uint16_t tag, Bytes value) { elements[tag] = std::move(value); };

  elements[kTagMac] = Bytes(mac.bytes.begin(), mac.bytes.end());
  text(2, "1.0.0");
  text(259, "1.0.0");
  text(260, "1.0.0");
  char name[40];
  // The last three address bytes keep devices of one model apart, as in "KQ640-223344". A long
  // model name is cut to fit the buffer.
  std::snprintf(name, sizeof name, "%s-%02X%02X%02X", model.c_str(), mac.bytes[3], mac.bytes[4],
                mac.bytes[5]);
  text(kTagApName, name);
  uint8_t mode = DefaultWirelessMode(model, role);
  bytes(kTagWirelessMode, {mode});
  bytes(19, {1});
  // In mode 2 the name starts empty, and a join cannot succeed until one is set.
  text(kTagEssid, mode == 1 ? "Wireless" : "");
  bytes(kTagChannel, {6});
  bytes(kTagCurrentChannel, {6});
  bytes(24, {0x00, 0x00, 0x00, 0xFF});  // automatic rate
  bytes(21, {0x00, 0x00, 0x03, 0x48});  // country 840
  bytes(33, {1});
  bytes(34, {1});
  bytes(35, {0x00, 0x00, 0x00, 0x01});  // ASCII keys
  bytes(129, {0x2B, 0x09});             // 2347, least significant byte first
  bytes(130, {0x2A, 0x09});             // 2346
  bytes(131, {0x64, 0x00});             // 100
  bytes(132, {1});
  text(163, "public");
  text(164, "private");
  bytes(81, {1});
  bytes(82, {192, 168, 1, 1});
  bytes(83, {255, 255, 255, 0});
  bytes(84, {192, 168, 1, 254});
  bytes(85, {192, 168, 1, 1});
  bytes(86, {255, 255, 255, 0});
  bytes(87, {192, 168, 1, 254});
  bytes(kTagStationState, {2});
  return elements;
}

}  // namespace kqemu
