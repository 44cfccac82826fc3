// The device link over real packet sockets against the emulated devices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <set>

#include "link/adapter/c_adapter.h"
#include "link/codec/element_list.h"
#include "link/requests/mgmt_requests.h"
#include "link/settings/config_unpack.h"
#include "link/settings/element_tags.h"
#include "link/state/link_state.h"
#include "tests/netns/link_lab.h"
#include "tools/emulator/core/config_file.h"

namespace linktest {
namespace {

using devlink::GlobalAdapter;

constexpr const char* kKq640Plus = "02:00:00:00:00:01";

// One text form for each address, so that it can serve as a map or set key and be compared with
// the lab's MAC strings.
std::string MacText(const devlink::DeviceAddress& address) {
  return kqemu::Mac::From(address.mac.data()).Text();
}

class LinkOverVethTest : public LinkLabTest {};

TEST_F(LinkOverVethTest, UsableAdaptersAreTheEthernetInterfacesWithARealAddress) {
  StartLab(3, "");
  // The address must change before InitAdapters runs, since that is when the adapters are looked
  // up.
  Lab().SetPcMac(2, "44:45:53:54:00:01");  // "DEST": not a real adapter
  OnPc([&] {
    devlink::InitAdapters();
    EXPECT_EQ(devlink::UsableAdapterCount, 2);
    auto usable = GlobalAdapter.UsableAdapters();
    ASSERT_EQ(usable.size(), 2u);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(usable[i].name, Lab().PcInterface(i));
      EXPECT_EQ(kqemu::Mac::From(usable[i].mac.data()).Text(), Lab().PcMac(i));
    }
    // The third link is still registered, though it is not usable: three registry entries against
    // two usable ones.
    EXPECT_EQ(GlobalAdapter.RegistryAdapters().size(), 3u);  // lo is no adapter
    EXPECT_EQ(devlink::LinkParams.sendRepeatCount, 3);
    EXPECT_EQ(devlink::LinkParams.replyTimeoutMs, 3000);
    EXPECT_FALSE(GlobalAdapter.IsAdapterOpen());
  });
}

TEST_F(LinkOverVethTest, AtMostSixtyFourAdaptersAreKept) {
  StartLab(1, "");
  // With the one veth end this makes 71 candidates, seven more than are kept.
  Lab().AddPcEthernetInterfaces(70);
  OnPc([&] {
    devlink::InitAdapters();
    EXPECT_EQ(GlobalAdapter.RegistryAdapters().size(), 64u);
    EXPECT_EQ(devlink::UsableAdapterCount, 64);
    // The veth end must survive the cut at 64, so the ones left out are among the added
    // interfaces.
    EXPECT_EQ(GlobalAdapter.UsableAdapters()[0].name, Lab().PcInterface(0));
  });
}

// The shared device sits on both links and answers both discoveries, so the lists hold 3 + 1 = 4
// and 2 + 1 = 3 records. Merging the seven by MAC leaves six devices.
TEST_F(LinkOverVethTest, DiscoveryOverTwoAdaptersTakesEachDeviceOnce) {
  StartLab(2,
           "add mac=02:00:00:00:00:01 count=3 iface=@0 model=KQ640+\n"
           "add mac=02:00:00:00:01:01 count=2 iface=@1 model=KQ642 role=2 maker=4VANE\n"
           "add mac=02:00:00:00:02:01 iface=@0,@1 model=KQ640 name=shared\n");
  std::vector<devlink::ProbeRecord> first;
  std::vector<devlink::ProbeRecord> second;
  unsigned long long mark = Emulator().LogMark();
  OnPc([&] {
    InitAdaptersWith(3, 300);
    first = Discover(0);
    second = Discover(1);
  });
  EXPECT_EQ(first.size(), 4u);
  EXPECT_EQ(second.size(), 3u);
  std::map<std::string, devlink::ProbeRecord> merged;  // by MAC, as the device list does
  for (const auto* list : {&first, &second}) {
    // emplace keeps the record already present, so for the shared device the one from the first
    // adapter stays.
    for (const devlink::ProbeRecord& record : *list)
      merged.emplace(MacText(record.address), record);
  }
  ASSERT_EQ(merged.size(), 6u);
  const devlink::ProbeRecord& shared = merged.at("02:00:00:00:02:01");
  EXPECT_STREQ(shared.deviceName, "shared");
  EXPECT_STREQ(shared.model, "KQ640");
  // The id is the low four bytes of the MAC, here 00 00 02 01.
  EXPECT_EQ(shared.address.deviceId, 0x00000201u);
  // The second device of the count=2 line: its MAC is the given one plus one.
  const devlink::ProbeRecord& station = merged.at("02:00:00:00:01:02");
  EXPECT_STREQ(station.maker, "4VANE");
  EXPECT_STREQ(station.model, "KQ642");
  EXPECT_EQ(station.devicePattern, 2);
  // No name was given for this device, so it reports its model and the last three MAC bytes.
  EXPECT_STREQ(merged.at("02:00:00:00:00:01").deviceName, "KQ640+-000001");
  EXPECT_EQ(merged.at("02:00:00:00:00:01").devicePattern, 1);
  // Three copies went out on each adapter, the program's own frames padded to 60 bytes.
  EXPECT_EQ(Emulator().Log("dir=rx type=0 if=" + Lab().DeviceInterface(0), mark).size(), 3u);
  // The log is limited to this interface and to entries after the mark, so the discovery on the
  // other adapter does not count.
  auto received = Emulator().Log("dir=rx type=0 if=" + Lab().DeviceInterface(1), mark);
  ASSERT_EQ(received.size(), 3u);
  EXPECT_EQ(received[0]["len"], "60");
  EXPECT_EQ(received[0]["src"], Lab().PcMac(1));
}

// Up to 200 ms of jitter spreads the replies out, and the 500 ms timeout stays above it. The 240
// devices also fit Discover's default capacity of 300.
TEST_F(LinkOverVethTest, TwoHundredSixtyDevicesOverTwoAdapters) {
  StartLab(2,
           "add mac=02:00:00:01:00:00 count=240 iface=@0 model=KQ640\n"
           "add mac=02:00:00:02:00:00 count=20 iface=@1 model=KQ642\n",
           200);
  std::vector<devlink::ProbeRecord> first;
  std::vector<devlink::ProbeRecord> second;
  OnPc([&] {
    InitAdaptersWith(3, 500);
    first = Discover(0);
    second = Discover(1);
  });
  std::set<std::string> macs;
  for (const devlink::ProbeRecord& record : first) macs.insert(MacText(record.address));
  EXPECT_EQ(first.size(), 240u);
  // As many distinct MACs as records means that no device was recorded twice, even though the
  // probe is sent more than once.
  EXPECT_EQ(macs.size(), 240u);
  EXPECT_EQ(second.size(), 20u);
}

TEST_F(LinkOverVethTest, LoginAndAFullGetFillTheDeviceSettings) {
  StartLab(1, std::string("add mac=") + kKq640Plus + " model=KQ640+\n");
  OnPc([&] {
    InitAdaptersWith(2, 500);
    OpenAdapter(0);
    int16_t session = LogIn(kKq640Plus);
    // Slots count from 1, so the first login after the reset in SetUp takes slot 1.
    ASSERT_EQ(session, 1);
    EXPECT_NE(devlink::SessionTable.entries[1].inUse, 0);
    // 1514 bytes is the largest Ethernet frame without its checksum at an MTU of 1500, so a reply
    // that fits one frame fits here.
    std::vector<uint8_t> buffer(1514);
    ASSERT_EQ(devlink::MgmtGetElements(session, devlink::kConfigurationTagList, buffer.data(),
                                       static_cast<int>(buffer.size())),
              0);
    devlink::CurrentModel = "KQ640+";
    devlink::UnpackConfigReply(buffer, buffer.size());
    CloseAdapter();
  });
  // The settings are a global filled on the pc side; OnPc has returned by now, so they can be read
  // here.
  const devlink::DeviceSettingsRecord& settings = devlink::DeviceSettings;
  EXPECT_EQ(kqemu::Mac::From(settings.mac.data()).Text(), kKq640Plus);
  EXPECT_STREQ(settings.firmwareVersion, "1.0.0");
  EXPECT_STREQ(settings.apName, "KQ640+-000001");
  EXPECT_EQ(settings.wirelessMode, 1);
  EXPECT_STREQ(settings.essid, "Wireless");
  EXPECT_EQ(settings.channel, 6);
  EXPECT_EQ(settings.transmitRate, 255u);
  EXPECT_EQ(settings.country, 840u);
  EXPECT_EQ(settings.keyFormat, 1u);
  // The bytes are compared as stored, which keeps the check independent of the host's byte order.
  // 2B 09 with the low byte first is 0x092B, or 2347.
  uint8_t rts[2];
  std::memcpy(rts, &settings.rtsThreshold, 2);
  EXPECT_EQ(rts[0], 0x2B);  // stored as received, least significant byte first
  EXPECT_EQ(rts[1], 0x09);
  EXPECT_STREQ(settings.readCommunity, "public");
  EXPECT_EQ(settings.dhcpClient, 1);
  EXPECT_EQ(settings.stationState, 2);
}

// After the refusal no slot from 1 to 8 may be in use, and the login with the right password must
// then get slot 1, which shows that the failed attempt did not use one up.
TEST_F(LinkOverVethTest, WrongPasswordIsRefusedAndHoldsNoSlot) {
  StartLab(1, std::string("add mac=") + kKq640Plus + " password=secret\n");
  OnPc([&] {
    InitAdaptersWith(2, 500);
    OpenAdapter(0);
    int16_t index = 0;
    EXPECT_EQ(devlink::MgmtLogin(EmulatedDevice(kKq640Plus), "admin", "brocade", index), 5);
    for (int slot = 1; slot <= 8; ++slot) EXPECT_EQ(devlink::SessionTable.entries[slot].inUse, 0);
    EXPECT_EQ(LogIn(kKq640Plus, "secret"), 1);
    CloseAdapter();
  });
}

TEST_F(LinkOverVethTest, SetElementsChangesTheDevicesRunningValues) {
  StartLab(1, std::string("add mac=") + kKq640Plus + " model=KQ640+\n");
  OnPc([&] {
    InitAdaptersWith(2, 500);
    OpenAdapter(0);
    int16_t session = LogIn(kKq640Plus);
    std::vector<uint8_t> list(256);
    // Write position in the list: PutElement returns the place after the element it wrote, so each
    // call continues where the last one ended.
    uint8_t* at = list.data();
    kqemu::Bytes essid = kqemu::TextField("office", 34);
    at = devlink::PutElement(devlink::kTagEssid, 34, essid.data(), at);
    uint8_t channel = 11;
    at = devlink::PutElement(devlink::kTagChannel, 1, &channel, at);
    // Taken before the terminator is written, so the length passed on covers the two elements
    // only. The terminator still follows them in the buffer.
    size_t length = static_cast<size_t>(at - list.data());
    // Both bytes are FF, so copying the value needs no byte swap.
    uint16_t terminator = 0xFFFF;
    std::memcpy(at, &terminator, 2);
    EXPECT_EQ(devlink::MgmtSetElements(session, list, length), 0);
    CloseAdapter();
  });
  // Read back over the emulator's control connection and not over the link, so this checks what
  // the device holds. Channel 11 is 0b in hex.
  EXPECT_EQ(Emulator().Must(std::string("elem? dev=") + kKq640Plus + " tag=22").Get("hex"), "0b");
  EXPECT_EQ(Emulator().Must(std::string("elem? dev=") + kKq640Plus + " tag=20").Get("hex"),
            kqemu::ToHex(kqemu::TextField("office", 34)));
}

// The 3000 bytes are read at offsets 0, 1024 and 2048, with lengths 1024, 1024 and 952. The
// emulator's log then confirms the count and the last block.
TEST_F(LinkOverVethTest, ReadsTheConfigurationFileInThreeBlocks) {
  StartLab(1, std::string("add mac=") + kKq640Plus + " model=KQ640+\n");
  std::vector<uint8_t> file;
  unsigned long long mark = Emulator().LogMark();
  OnPc([&] {
    InitAdaptersWith(2, 500);
    OpenAdapter(0);
    int16_t session = LogIn(kKq640Plus);
    uint16_t handle = 0;
    uint32_t size = 0;
    // Opening also reports the file's size, which sets the buffer and the loop bound below. If an
    // ASSERT leaves the lambda early, the adapter stays open until TearDown resets the link state.
    ASSERT_EQ(devlink::MgmtOpenFile(session, "ap.cfg", 1, handle, size), 0);
    ASSERT_EQ(size, 3000u);
    file.resize(size);
    for (uint32_t offset = 0; offset < size; offset += 1024) {
      // Goes in as the bytes wanted and comes back as the bytes received, so the check after the
      // read would catch a short block.
      uint16_t length = static_cast<uint16_t>(std::min<uint32_t>(1024, size - offset));
      ASSERT_EQ(devlink::MgmtReadBlock(session, handle, offset, file.data() + offset, length), 0);
      EXPECT_EQ(length, std::min<uint32_t>(1024, size - offset));
    }
    EXPECT_EQ(devlink::MgmtCloseFile(session, handle), 0);
    CloseAdapter();
  });
  kqemu::Mac mac = *kqemu::Mac::Parse(kKq640Plus);
  // The expected file is built from the same model, MAC and factory elements as the device, so
  // each byte is compared, not just the size.
  EXPECT_EQ(file, kqemu::SerializeConfig("KQ640+", kqemu::FactoryElements("KQ640+", 0, mac), 3000));
  auto reads = Emulator().Log("dir=rx type=12", mark);
  ASSERT_EQ(reads.size(), 3u);
  EXPECT_EQ(reads[2]["offset"], "2048");
  EXPECT_EQ(reads[2]["length"], "952");
}

TEST_F(LinkOverVethTest, WritesAnImageInThreeBlocks) {
  StartLab(1, std::string("add mac=") + kKq640Plus + " model=KQ640+\n");
  std::vector<uint8_t> image(2500);
  // A fixed seed gives the same image on every run, and its varied bytes would reveal blocks that
  // were swapped or written at a wrong offset.
  std::mt19937 random(7);
  for (uint8_t& byte : image) byte = static_cast<uint8_t>(random());
  OnPc([&] {
    InitAdaptersWith(2, 500);
    OpenAdapter(0);
    int16_t session = LogIn(kKq640Plus);
    uint16_t handle = 0;
    uint32_t room = 0;
    ASSERT_EQ(devlink::MgmtOpenFile(session, "ap.img", 2, handle, room), 0);
    // For a file opened for writing, the last output is the room available, here 1,048,576 bytes,
    // not a current size.
    EXPECT_EQ(room, 1u << 20);
    // The 2500 bytes go out as 1024, 1024 and 452, the last span being cut to what remains.
    for (size_t offset = 0; offset < image.size(); offset += 1024) {
      size_t length = std::min<size_t>(1024, image.size() - offset);
      ASSERT_EQ(devlink::MgmtWriteBlock(session, handle, static_cast<uint32_t>(offset),
                                        std::span(image).subspan(offset, length)),
                0);
    }
    EXPECT_EQ(devlink::MgmtCloseFile(session, handle), 0);
    CloseAdapter();
  });
  // Fetched after the close through the control connection, so the stored length and content are
  // checked without relying on the link's own read path.
  kqemu::ControlReply written =
      Emulator().Must(std::string("file dev=") + kKq640Plus + " name=ap.img hex=1");
  EXPECT_EQ(written.Get("length"), "2500");
  EXPECT_EQ(written.Get("hex"), kqemu::ToHex(image));
}

TEST_F(LinkOverVethTest, AnswersTheDevicesSessionCheckWhileItWaits) {
  StartLab(1, std::string("add mac=") + kKq640Plus + "\n");
  unsigned long long mark = Emulator().LogMark();
  OnPc([&] {
    InitAdaptersWith(2, 500);
    OpenAdapter(0);
    int16_t session = LogIn(kKq640Plus);
    // For a single get, the device first sends two session checks, one for the slot just logged in
    // and one for slot 5, which is not held. The get must still succeed, so the checks may not be
    // taken for its reply.
    Emulator().Must("fault add type=2 pre=sessioncheck:" + std::to_string(session) +
                    " pre=sessioncheck:5 count=1");
    std::vector<uint8_t> buffer(256);
    const uint16_t poll[] = {102, 97, 100, 18, 0xFFFF};
    EXPECT_EQ(devlink::MgmtGetElements(session, poll, buffer.data(), 256), 0);
    CloseAdapter();
  });
  // The emulator is a separate process and may log the answers after the get has returned, so wait
  // up to 2000 ms for both. Stopping here on failure also protects the indexing of answers below.
  ASSERT_TRUE(Emulator().Wait("info=sessioncheck-answer", 2, mark, 2000));
  auto answers = Emulator().Log("info=sessioncheck-answer", mark);
  EXPECT_EQ(answers[0]["a"], "0");  // the slot the program holds for this device
  EXPECT_EQ(answers[0]["b"], "1");
  EXPECT_EQ(answers[1]["a"], "6");  // a slot it does not hold
  EXPECT_EQ(answers[1]["b"], "5");
}

}  // namespace
}  // namespace linktest
