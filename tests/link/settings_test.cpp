/*
 * Checks how a device's configuration reply becomes the global DeviceSettings record, and that the
 * element tag table agrees with that record. TableValues and DeviceValues make up the contents,
 * ConfigReplyList puts them in the order of kConfigurationTagList, and the tests feed the list
 * through a get and UnpackConfigReply or straight into the unpacking functions. CurrentModel
 * decides whether UnpackConfigReply stores anything, so it has to be set before the call.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <string>

#include "link/requests/mgmt_requests.h"
#include "link/settings/config_unpack.h"
#include "link/settings/element_tags.h"
#include "link/state/link_state.h"
#include "tests/link/link_fixture.h"

namespace devlink {
namespace {

using namespace devlink::testing;

// Every configuration tag at its table length (66 as one byte), with bytes
// counting up from the tag.
std::map<uint16_t, Bytes> TableValues() {
  std::map<uint16_t, Bytes> values;
  for (uint16_t tag : kConfigurationTagList) {
    // The terminator closes the list and is no element, so it is not looked up in the table.
    if (tag == kElementTerminator) continue;
    const ElementTagInfo* info = FindElementTagInfo(tag);
    // A table length of 0 would give an empty value; one byte is used instead.
    Bytes value(info->length == 0 ? 1 : info->length, 0);
    // With this pattern an expected byte can be worked out from tag and position: byte 5 of tag 51
    // is 56. Sums above 255 wrap.
    for (size_t i = 0; i < value.size(); ++i) value[i] = static_cast<uint8_t>(tag + i);
    values[tag] = value;
  }
  return values;
}

// The values a device reports, some of them with their own meaning.
std::map<uint16_t, Bytes> DeviceValues() {
  std::map<uint16_t, Bytes> values = TableValues();
  auto text = [](const char* t, size_t length) {
    Bytes value(length, 0);
    std::memcpy(value.data(), t, std::strlen(t));
    return value;
  };
  values[kTagMac] = {0x00, 0x0A, 0x0B, 0x00, 0x00, 0x01};
  values[kTagFirmwareVersion] = text("1.0.0", 40);
  values[kTagBootVersion] = text("boot 1", 32);
  values[kTagEssid] = {'h', 'e', 'l', 'l', 'o'};  // shorter than its field
  values[kTagTransmitRate] = {0, 0, 0, 0x0B};
  values[kTagCountry] = {0, 0, 0x03, 0x48};
  values[kTagKeyFormat] = {0, 0, 0, 1};
  // The low byte comes first in the two-byte fields: 00 09 is 0x0900 = 2304, and 64 00 below is
  // 100. The four-byte numbers above have the high byte first: 00 00 03 48 is 840.
  values[kTagRtsThreshold] = {0x00, 0x09};
  values[kTagBeaconInterval] = {0x64, 0x00};
  values[kTagFixedIp] = {192, 168, 1, 20};
  values[kTagAnyIpDns] = {4, 3, 2, 1};
  values[kTagReadCommunity] = text("public", 34);
  values[kTagStationState] = {2};
  values[kTagLinkQuality] = {55};
  return values;
}

// The reply list in the device's order: the tags as asked, 259 twice (the
// second time with another value).
InMemoryList ConfigReplyList(std::map<uint16_t, Bytes> values) {
  InMemoryList list;
  bool bootSeen = false;
  for (uint16_t tag : kConfigurationTagList) {
    if (tag == kElementTerminator) break;
    // The second occurrence gets "boot 2", so a reader that let the later element win would be
    // noticed.
    if (tag == kTagBootVersion && bootSeen) {
      Bytes later(32, 0);
      std::memcpy(later.data(), "boot 2", 6);
      list.Add(tag, later);
      continue;
    }
    bootSeen |= tag == kTagBootVersion;
    list.Add(tag, values[tag]);
  }
  return list.End();
}

// Slot 2 is held for the get, and the model is one that UnpackConfigReply accepts.
class ConfigReadTest : public LinkTest {
 protected:
  void SetUp() override {
    LinkTest::SetUp();
    HoldSlot(2);
    CurrentModel = "KQ640+";
  }
  std::array<uint8_t, 1514> buffer{};
};

TEST_F(ConfigReadTest, AFullGetIsUnpackedIntoDeviceSettings) {
  const InMemoryList list = ConfigReplyList(DeviceValues());
  Respond([&](const SentPacket& request) {
    return std::vector<Bytes>{Packet(request.header.sequence, GetReply{2, 0, list.bytes()})};
  });
  ASSERT_EQ(MgmtGetElements(2, kConfigurationTagList, buffer.data(), 1514), kMgmtOk);
  // 51 tags and the terminator make 104 bytes, the session word 2, and the header with the two
  // closing bytes 19, together 125. The 14 is the Ethernet header.
  EXPECT_EQ(driver.sent[0].frame.size(), 14u + 125u);  // the request packet is 125 bytes
  // The whole buffer is passed, not the reply's length, so the terminator is what ends the
  // unpacking.
  UnpackConfigReply(buffer, buffer.size());

  const DeviceSettingsRecord& s = DeviceSettings;
  EXPECT_EQ(s.mac, (MacAddress{0x00, 0x0A, 0x0B, 0x00, 0x00, 0x01}));
  EXPECT_STREQ(s.firmwareVersion, "1.0.0");
  EXPECT_STREQ(s.bootVersion, "boot 1");  // the first of the two
  // Six characters are compared in order to include the zero after the short value.
  EXPECT_EQ(std::string(s.essid, 6), std::string("hello\0", 6));
  EXPECT_EQ(s.transmitRate, 11u);
  EXPECT_EQ(s.country, 840u);
  EXPECT_EQ(s.keyFormat, 1u);
  EXPECT_EQ(s.rtsThreshold, 2304);
  EXPECT_EQ(s.beaconInterval, 100);
  // A pattern value, low byte first: 130 + 131 × 256 = 33666.
  EXPECT_EQ(s.fragmentThreshold, 130 | 131 << 8);
  EXPECT_EQ(s.fixedIp, (Ipv4Bytes{192, 168, 1, 20}));
  EXPECT_EQ(s.anyIpDns, (Ipv4Bytes{4, 3, 2, 1}));
  EXPECT_STREQ(s.readCommunity, "public");
  EXPECT_EQ(s.stationState, 2);
  EXPECT_EQ(s.linkQuality, 55);
  EXPECT_EQ(s.wirelessMode, 18);
  EXPECT_EQ(s.accessList[0], (MacAddress{51, 52, 53, 54, 55, 56}));
  // The access list has 32 addresses of 6 bytes, so its last byte is number 191 and holds 51 + 191
  // = 242.
  EXPECT_EQ(s.accessList[31][5], static_cast<uint8_t>(51 + 191));
  EXPECT_EQ(s.wdsPeers[3][5], static_cast<uint8_t>(67 + 23));
  EXPECT_EQ(std::string(s.wepKeys[3], 2), "()");  // 40, 41
  EXPECT_EQ(s.currentGateway, (Ipv4Bytes{87, 88, 89, 90}));
  // The reply did carry this element, with the byte 66, so the 0 shows that it was passed over.
  EXPECT_EQ(s.element66, 0);       // never written
  EXPECT_EQ(s.currentChannel, 0);  // written by the status poll only
}

// Table lengths are used here because the shortened ESSID of DeviceValues would make the list
// smaller. The 846 list bytes, two words for session and status, and 19 bytes of header and
// closing bytes give 869.
TEST_F(ConfigReadTest, TheDeviceReplyOfEveryTagIs869Bytes) {
  std::array<uint8_t, kMgmtMaxPacketSize> packet{};
  const InMemoryList list = ConfigReplyList(TableValues());
  EXPECT_EQ(list.bytes().size(), 844u + 2u);
  EXPECT_EQ(BuildMgmtPacket(packet, 0, 0, 0, GetReply{2, 0, list.bytes()}), 869u);
}

// The model is compared as a whole and by case: a lower-case letter, a trailing space or an
// unlisted number is enough for nothing to be stored.
TEST_F(ConfigReadTest, OnlyTheFiveModelTextsAreUnpackedExactly) {
  const Bytes list = WireList().Add(kTagEssid, "net").End().bytes();
  for (const char* model : {"kq640+", "KQ640+ ", "KQ643", ""}) {
    SCOPED_TRACE(model);
    CurrentModel = model;
    UnpackConfigReply(list, list.size());
    EXPECT_STREQ(DeviceSettings.essid, "");
  }
  for (const char* model : {"KQ640", "KQ640S", "KQ640+", "KQ640S+", "KQ642"}) {
    SCOPED_TRACE(model);
    // Cleared for each model; otherwise the text stored for the previous one would satisfy the
    // check.
    DeviceSettings = {};
    CurrentModel = model;
    UnpackConfigReply(list, list.size());
    EXPECT_STREQ(DeviceSettings.essid, "net");
  }
}

// Unpacking writes only the fields whose elements are present, so a partial reply does not clear
// the rest of the record.
TEST_F(ConfigReadTest, AFieldWhoseElementIsMissingKeepsItsContent) {
  std::strcpy(DeviceSettings.apName, "previous");
  DeviceSettings.country = 36;
  const Bytes list = WireList().Add(kTagEssid, "net").End().bytes();
  UnpackConfigElements(list, list.size());
  EXPECT_STREQ(DeviceSettings.apName, "previous");
  EXPECT_EQ(DeviceSettings.country, 36u);
}

struct KeyFormatCase {
  Bytes bytes;
  uint32_t stored;
};

// The value is read high byte first, with one exception: 01 00 00 00, which would be 16777216, is
// stored as 1.
TEST_F(ConfigReadTest, TheKeyFormatReadsBothByteOrdersOfOne) {
  const KeyFormatCase cases[] = {
      {{0, 0, 0, 1}, 1}, {{1, 0, 0, 0}, 1}, {{0, 0, 0, 0}, 0}, {{0, 0, 0, 2}, 2}};
  for (const KeyFormatCase& c : cases) {
    SCOPED_TRACE(ToHex(c.bytes));
    const Bytes list = WireList().Add(kTagKeyFormat, c.bytes).End().bytes();
    UnpackConfigElements(list, list.size());
    EXPECT_EQ(DeviceSettings.keyFormat, c.stored);
  }
}

// The table's length and the size of the field must stay equal; changing one without the other
// fails here. For the keys one array entry is measured, for the access list and the peers the
// whole array.
TEST(ElementTagTable, GivesEachConfigurationFieldItsElementLength) {
  const DeviceSettingsRecord s;
  const std::pair<uint16_t, size_t> fields[] = {
      {kTagMac, sizeof s.mac},
      {kTagFirmwareVersion, sizeof s.firmwareVersion},
      {kTagBootVersion, sizeof s.bootVersion},
      {kTagWebVersion, sizeof s.webVersion},
      {kTagApName, sizeof s.apName},
      {kTagEssid, sizeof s.essid},
      {kTagTransmitRate, sizeof s.transmitRate},
      {kTagCountry, sizeof s.country},
      {kTagWpaPsk, sizeof s.wpaPsk},
      {kTagKeyFormat, sizeof s.keyFormat},
      {kTagWepKey1, sizeof s.wepKeys[0]},
      {kTagAccessList, sizeof s.accessList},
      {kTagWdsPeers, sizeof s.wdsPeers},
      {kTagRtsThreshold, sizeof s.rtsThreshold},
      {kTagAnyIpDns, sizeof s.anyIpDns},
      {kTagTrapServer, sizeof s.trapServer},
      {kTagReadCommunity, sizeof s.readCommunity},
      {kTagWriteCommunity, sizeof s.writeCommunity},
      {kTagFixedIp, sizeof s.fixedIp},
      {kTagCurrentGateway, sizeof s.currentGateway},
      {kTagLinkQuality, sizeof s.linkQuality},
      {kTagStationState, sizeof s.stationState},
  };
  for (const auto& [tag, size] : fields) {
    SCOPED_TRACE(tag);
    const ElementTagInfo* info = FindElementTagInfo(tag);
    // Stops the test on an unknown tag, since info is read in the next check.
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->length, size);
  }
  EXPECT_EQ(FindElementTagInfo(9999), nullptr);
}

// Tag 259 is in the list twice on purpose, and the terminator must stay last. Each other entry
// needs a row in the table, which TableValues also relies on when it reads the length without a
// check.
TEST(ElementTagTable, TheConfigurationTagListAsks51TagsWith259Twice) {
  EXPECT_EQ(kConfigurationTagList.back(), kElementTerminator);
  EXPECT_EQ(std::count(kConfigurationTagList.begin(), kConfigurationTagList.end(), 259), 2);
  for (uint16_t tag : kConfigurationTagList) {
    if (tag != kElementTerminator) {
      EXPECT_NE(FindElementTagInfo(tag), nullptr) << tag;
    }
  }
}

}  // namespace
}  // namespace devlink
