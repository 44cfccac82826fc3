// The raw-socket driver over veth pairs: every socket lives in a private
// network namespace of the test; the guarded driver aborts otherwise.
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <net/if.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "tests/support/capabilities.h"
#include "tests/support/netns_guard.h"
#include "tests/support/raw_peer.h"
#include "tests/support/veth_lab.h"

namespace {

using testsupport::Bytes;
using testsupport::EthernetFrame;
using testsupport::GuardedPacketDriver;
using testsupport::MacBytes;
using testsupport::RawPeer;
using testsupport::VethLab;

// SetUp opens the peer with this type too. In the filter below, the half word at offset 12, the
// EtherType, is compared with it: a match falls through to the accepting return, a mismatch skips
// one instruction to the return of 0.
constexpr uint16_t kMgmtEtherType = 0xAAAA;
constexpr const char* kPeerMac = "02:00:00:00:20:01";

// The receive filter the adapter layer installs: EtherType 0xAAAA only.
const platform::BpfInstruction kMgmtFilter[] = {
    {0x28, 0, 0, 12}, {0x15, 0, 1, 0xAAAA}, {0x06, 0, 0, 0xFFFFFFFF}, {0x06, 0, 0, 0}};

// The bytes count up from first and wrap after 255. Another first value therefore gives a frame
// that can be told from the others: Payload(40, 3) starts 3, 4, 5.
Bytes Payload(size_t size, uint8_t first) {
  Bytes payload(size);
  for (size_t i = 0; i < size; ++i) payload[i] = static_cast<uint8_t>(first + i);
  return payload;
}

// One veth pair per test: the driver works on the pc end, the peer on the device end. A socket
// stays in the namespace it was created in, so the peer is made inside Devices() but can later
// send from code that runs inside Pc().
class RawSocketDriverTest : public ::testing::Test {
 protected:
  // The capability check has to come before the lab, because namespaces and veth pairs cannot be
  // made without the rights for them.
  void SetUp() override {
    SKIP_UNLESS_NETNS_CAPABLE();
    lab_ = std::make_unique<VethLab>(1);
    lab_->Devices().Run(
        [&] { peer_ = std::make_unique<RawPeer>(lab_->DeviceInterface(0), kMgmtEtherType); });
  }

  // Opens link 0's pc end as the adapter layer does: filter program, then
  // directed + broadcast. Call on a thread inside the pc namespace.
  int OpenConfigured() {
    // These checks are EXPECT because ASSERT returns without a value and does not compile in a
    // function returning int. A failed open is therefore reported and the function goes on.
    int handle = driver_.OpenAdapter(lab_->PcInterface(0));
    EXPECT_GE(handle, 0) << "error " << driver_.GetLastError();
    EXPECT_TRUE(driver_.SetBpfProgram(handle, kMgmtFilter, 4));
    // The packet filter is set last. A handle delivers nothing before that, as
    // PacketFilterZeroReceivesNothing shows, so no frame gets through ahead of the program.
    uint32_t filter = platform::kPacketFilterDirected | platform::kPacketFilterBroadcast;
    EXPECT_TRUE(driver_.MakeNdisRequest(handle, true, platform::kOidGenCurrentPacketFilter, &filter,
                                        sizeof filter));
    return handle;
  }

  // The next frame the driver admits, or an empty one after timeoutMs.
  Bytes Read(int handle, int timeoutMs = 300, int capacity = 1520) {
    // An empty result can mean a timeout or a failed read. Tests that must tell them apart look at
    // GetLastError afterwards.
    Bytes buffer(static_cast<size_t>(capacity));
    int length = 0;
    if (!driver_.PacketRead(handle, buffer.data(), capacity, length, timeoutMs)) return {};
    // The reported length is that of the whole frame and can exceed the capacity. Without the min,
    // a 1515-byte frame read with capacity 60 would grow the buffer with bytes that were never
    // received.
    buffer.resize(static_cast<size_t>(std::min(length, capacity)));
    return buffer;
  }

  // Builds both the frame the peer sends and the one expected from Read, so a comparison covers
  // header and payload.
  Bytes ToPc(const std::string& destination, const Bytes& payload,
             uint16_t etherType = kMgmtEtherType) {
    return EthernetFrame(destination, kPeerMac, etherType, payload);
  }

  // Members are destroyed in reverse order: the peer first, then the lab, and the driver last.
  GuardedPacketDriver driver_;
  std::unique_ptr<VethLab> lab_;
  std::unique_ptr<RawPeer> peer_;
};

TEST_F(RawSocketDriverTest, EnumeratesOnlyThisNamespacesInterfacesInIfindexOrder) {
  // Created last but first by name: the order must follow the ifindex.
  lab_->Pc().Ip({"link", "add", "a-late", "type", "bridge"});
  lab_->Pc().Run([&] {
    std::vector<std::string> keys = driver_.EnumerateAdapterKeys();
    // An ASSERT inside the lambda returns from the lambda only, so code placed after Run would
    // still be executed.
    ASSERT_EQ(keys, (std::vector<std::string>{"lo", lab_->PcInterface(0), "a-late"}));
    for (size_t i = 1; i < keys.size(); ++i) {
      // if_nametoindex gives 0 for an unknown name, so a key after the first that does not exist
      // in this namespace fails here too.
      EXPECT_LT(if_nametoindex(keys[i - 1].c_str()), if_nametoindex(keys[i].c_str()));
    }
  });
}

TEST_F(RawSocketDriverTest, KnowsOnlyEthernetInterfacesAsAdapters) {
  // A tun device has no Ethernet header; it needs /dev/net/tun.
  bool haveTun = access("/dev/net/tun", F_OK) == 0;
  if (haveTun) lab_->Pc().Ip({"tuntap", "add", "dev", "kqtun", "mode", "tun"});
  lab_->Pc().Run([&] {
    // The same info is passed to the refused names first, so the name checks at the end look at
    // what the last, successful call filled in.
    platform::AdapterRegistryInfo info;
    EXPECT_NE(driver_.GetAdapterRegistryInfo("lo", info), platform::kDriverOk);
    if (haveTun) {
      EXPECT_NE(driver_.GetAdapterRegistryInfo("kqtun", info), platform::kDriverOk);
    }
    EXPECT_NE(driver_.GetAdapterRegistryInfo("no-such-if", info), platform::kDriverOk);
    ASSERT_EQ(driver_.GetAdapterRegistryInfo(lab_->PcInterface(0), info), platform::kDriverOk);
    EXPECT_EQ(info.name, lab_->PcInterface(0));
    EXPECT_EQ(info.deviceName, lab_->PcInterface(0));
  });
}

TEST_F(RawSocketDriverTest, EnumeratesEveryInterfaceBeyondSixtyFour) {
  lab_->AddPcEthernetInterfaces(70);
  lab_->Pc().Run([&] {
    std::vector<std::string> keys = driver_.EnumerateAdapterKeys();
    EXPECT_EQ(keys.size(), 72u);  // lo, the veth and 70 more: the cap is the adapter layer's
    int ethernet = 0;
    for (const std::string& key : keys) {
      platform::AdapterRegistryInfo info;
      if (driver_.GetAdapterRegistryInfo(key, info) == platform::kDriverOk) ++ethernet;
    }
    // One less than the number of keys, because lo is listed but is no Ethernet adapter.
    EXPECT_EQ(ethernet, 71);
  });
}

TEST_F(RawSocketDriverTest, ReportsTheInterfacesMacAddressAsItIs) {
  lab_->SetPcMac(0, "44:45:53:54:00:01");  // "DEST": the adapter layer refuses it, not the driver
  lab_->Pc().Run([&] {
    int handle = OpenConfigured();
    uint8_t mac[6] = {};
    // The false asks for a value to be read into the buffer, where OpenConfigured passes true to
    // set one.
    ASSERT_TRUE(driver_.MakeNdisRequest(handle, false, platform::kOid8023CurrentAddress, mac, 6));
    EXPECT_EQ(Bytes(mac, mac + 6), MacBytes("44:45:53:54:00:01"));
    driver_.CloseAdapter(handle);
    uint8_t again[6] = {};
    EXPECT_FALSE(
        driver_.MakeNdisRequest(handle, false, platform::kOid8023CurrentAddress, again, 6));
  });
}

TEST_F(RawSocketDriverTest, TakesDirectedAndBroadcastFramesOnly) {
  lab_->Pc().Run([&] {
    int handle = OpenConfigured();
    // The two unwanted frames go out first. If the driver let one through, the first Read would
    // return it and the comparison would fail.
    ASSERT_TRUE(peer_->Send(ToPc("02:00:00:00:99:99", Payload(40, 1))));  // another host
    ASSERT_TRUE(peer_->Send(ToPc("01:00:5e:00:00:01", Payload(40, 2))));  // multicast
    ASSERT_TRUE(peer_->Send(ToPc(lab_->PcMac(0), Payload(40, 3))));
    ASSERT_TRUE(peer_->Send(ToPc("ff:ff:ff:ff:ff:ff", Payload(40, 4))));
    EXPECT_EQ(Read(handle), ToPc(lab_->PcMac(0), Payload(40, 3)));
    EXPECT_EQ(Read(handle), ToPc("ff:ff:ff:ff:ff:ff", Payload(40, 4)));
    EXPECT_TRUE(Read(handle, 100).empty());
  });
}

TEST_F(RawSocketDriverTest, PacketFilterZeroReceivesNothing) {
  lab_->Pc().Run([&] {
    // Opened without OpenConfigured, so no packet filter is ever set on this handle.
    int handle = driver_.OpenAdapter(lab_->PcInterface(0));
    ASSERT_GE(handle, 0);
    ASSERT_TRUE(peer_->Send(ToPc(lab_->PcMac(0), Payload(40, 1))));
    EXPECT_TRUE(Read(handle, 100).empty());
  });
}

TEST_F(RawSocketDriverTest, InstallsTheGivenFilterProgram) {
  lab_->Pc().Run([&] {
    int handle = OpenConfigured();
    const platform::BpfInstruction dropAll[] = {{0x06, 0, 0, 0}};
    ASSERT_TRUE(driver_.SetBpfProgram(handle, dropAll, 1));
    ASSERT_TRUE(peer_->Send(ToPc(lab_->PcMac(0), Payload(40, 1))));
    EXPECT_TRUE(Read(handle, 100).empty());
    // The frame sent under dropAll must be gone and not merely held back: the next Read has to
    // give the payload starting with 2, not 1.
    ASSERT_TRUE(driver_.SetBpfProgram(handle, kMgmtFilter, 4));
    ASSERT_TRUE(peer_->Send(ToPc(lab_->PcMac(0), Payload(40, 2))));
    EXPECT_EQ(Read(handle), ToPc(lab_->PcMac(0), Payload(40, 2)));
  });
}

TEST_F(RawSocketDriverTest, OtherEtherTypesNeverArrive) {
  std::unique_ptr<RawPeer> ipPeer;
  lab_->Devices().Run([&] { ipPeer = std::make_unique<RawPeer>(lab_->DeviceInterface(0), 3); });
  lab_->Pc().Run([&] {
    int handle = OpenConfigured();
    // Sent before the 0xAAAA frame and to the same MAC address, so only its EtherType can keep it
    // from being the first one read.
    ASSERT_TRUE(ipPeer->Send(ToPc(lab_->PcMac(0), Payload(46, 1), 0x0800)));
    ASSERT_TRUE(peer_->Send(ToPc(lab_->PcMac(0), Payload(46, 2))));
    EXPECT_EQ(Read(handle), ToPc(lab_->PcMac(0), Payload(46, 2)));
  });
}

TEST_F(RawSocketDriverTest, TooLongFrameShowsItsRealLength) {
  // The MTU does not count the 14-byte Ethernet header. The payload here is 1515 - 14 = 1501
  // bytes, one more than the usual 1500 lets through.
  lab_->SetMtu(0, 1600);
  lab_->Pc().Run([&] {
    int handle = OpenConfigured();
    Bytes frame = ToPc(lab_->PcMac(0), Payload(1515 - 14, 7));
    ASSERT_EQ(frame.size(), 1515u);
    ASSERT_TRUE(peer_->Send(frame));
    ASSERT_TRUE(peer_->Send(frame));

    Bytes buffer(1520);
    int length = 0;
    // Called directly because the Read helper hides the reported length.
    ASSERT_TRUE(driver_.PacketRead(handle, buffer.data(), 1520, length, 300));
    EXPECT_EQ(length, 1515);
    EXPECT_TRUE(std::equal(frame.begin(), frame.end(), buffer.begin()));

    // The buffer has 64 bytes but the driver is told 60, which leaves four guard bytes. Byte 60 of
    // the frame is 7 + 46 = 53, so writing too far would change the 0xEE.
    Bytes small(64, 0xEE);
    ASSERT_TRUE(driver_.PacketRead(handle, small.data(), 60, length, 300));
    EXPECT_EQ(length, 1515);
    EXPECT_TRUE(std::equal(small.begin(), small.begin() + 60, frame.begin()));
    EXPECT_EQ(small[60], 0xEE);  // nothing written past the capacity
  });
}

TEST_F(RawSocketDriverTest, PadsShortFramesToSixtyBytes) {
  lab_->Pc().Run([&] {
    int handle = OpenConfigured();
    // 14 header bytes and 21 of payload make 35, which must arrive as 60 with zeros added at the
    // end.
    Bytes shortFrame = EthernetFrame(kPeerMac, lab_->PcMac(0), kMgmtEtherType, Payload(21, 1));
    ASSERT_TRUE(driver_.PacketSend(handle, shortFrame.data(), 35, 300));
    std::optional<Bytes> got = peer_->Receive(3000);
    ASSERT_TRUE(got.has_value());
    Bytes expected = shortFrame;
    expected.resize(60, 0);
    EXPECT_EQ(*got, expected);

    // 14 + 47 = 61 bytes, one above the minimum, must arrive without any padding.
    Bytes longer = EthernetFrame(kPeerMac, lab_->PcMac(0), kMgmtEtherType, Payload(47, 1));
    ASSERT_TRUE(driver_.PacketSend(handle, longer.data(), 61, 300));
    got = peer_->Receive(3000);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, longer);
  });
}

TEST_F(RawSocketDriverTest, KeepsFramesThatArriveBetweenReads) {
  lab_->Pc().Run([&] {
    int handle = OpenConfigured();
    for (uint8_t i = 1; i <= 3; ++i) ASSERT_TRUE(peer_->Send(ToPc(lab_->PcMac(0), Payload(40, i))));
    for (uint8_t i = 1; i <= 3; ++i) EXPECT_EQ(Read(handle), ToPc(lab_->PcMac(0), Payload(40, i)));
  });
}

TEST_F(RawSocketDriverTest, ReadWithoutTrafficWaitsItsTimeout) {
  lab_->Pc().Run([&] {
    int handle = OpenConfigured();
    auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(Read(handle, 100).empty());
    // Only a lower bound is checked, with 5 ms of tolerance, because a busy machine may take
    // longer.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(95));
  });
}

TEST_F(RawSocketDriverTest, OpenFailuresGiveTheirErrorCodes) {
  lab_->Pc().Ip({"link", "add", "kqdown", "type", "bridge"});  // stays down
  lab_->Pc().Run([&] {
    EXPECT_EQ(driver_.OpenAdapter("no-such-if"), -1);
    EXPECT_EQ(driver_.GetLastError(), platform::kDriverFileNotFound);
    // This interface exists, so only its being down can cause the failure, and the code must
    // differ from that of an unknown name.
    EXPECT_EQ(driver_.OpenAdapter("kqdown"), -1);
    EXPECT_EQ(driver_.GetLastError(), platform::kDriverNotReady);
  });
}

TEST_F(RawSocketDriverTest, OpenWithoutRawSocketRightIsAccessDenied) {
  lab_->Pc().Run([&] {
    // Capabilities are per thread: drop CAP_NET_RAW for this one only.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    ASSERT_EQ(syscall(SYS_capget, &header, data), 0);
    // The capability bits come in two 32-bit words. CAP_NET_RAW is 13, so this clears bit 13 of
    // data[0]. The sets were read by capget first, so the other capabilities stay as they are.
    data[CAP_NET_RAW / 32].effective &= ~(1u << (CAP_NET_RAW % 32));
    ASSERT_EQ(syscall(SYS_capset, &header, data), 0);
    EXPECT_EQ(driver_.OpenAdapter(lab_->PcInterface(0)), -1);
    EXPECT_EQ(driver_.GetLastError(), platform::kDriverAccessDenied);
  });
}

TEST_F(RawSocketDriverTest, SendOnAnInterfaceThatWentDownIsNotReady) {
  lab_->Pc().Run([&] {
    int handle = OpenConfigured();
    // The link goes down after the open, so the error has to come from the send itself.
    lab_->SetPcLinkUp(0, false);
    Bytes frame = EthernetFrame(kPeerMac, lab_->PcMac(0), kMgmtEtherType, Payload(46, 1));
    EXPECT_FALSE(driver_.PacketSend(handle, frame.data(), static_cast<int>(frame.size()), 300));
    EXPECT_EQ(driver_.GetLastError(), platform::kDriverNotReady);
  });
}

TEST_F(RawSocketDriverTest, VanishedInterfaceIsFileNotFoundOnReadAndSend) {
  lab_->Pc().Run([&] {
    int handle = OpenConfigured();
    lab_->DeletePcLink(0);
    EXPECT_TRUE(Read(handle, 100).empty());
    // The code is what tells a vanished interface from a plain timeout, as Read gives an empty
    // frame for both.
    EXPECT_EQ(driver_.GetLastError(), platform::kDriverFileNotFound);
    Bytes frame = EthernetFrame(kPeerMac, lab_->PcMac(0), kMgmtEtherType, Payload(46, 1));
    EXPECT_FALSE(driver_.PacketSend(handle, frame.data(), static_cast<int>(frame.size()), 300));
    EXPECT_EQ(driver_.GetLastError(), platform::kDriverFileNotFound);
    EXPECT_EQ(driver_.OpenAdapter(lab_->PcInterface(0)), -1);
    EXPECT_EQ(driver_.GetLastError(), platform::kDriverFileNotFound);
  });
}

TEST_F(RawSocketDriverTest, ClosedHandleHasNoCompletionObjects) {
  lab_->Pc().Run([&] {
    int handle = OpenConfigured();
    EXPECT_TRUE(driver_.CreateCompletion(handle, platform::CompletionKind::kRead));
    driver_.CloseAdapter(handle);
    // Asks for the kind that was not created before, so the refusal cannot come from a completion
    // that already exists.
    EXPECT_FALSE(driver_.CreateCompletion(handle, platform::CompletionKind::kSend));
  });
}

}  // namespace
