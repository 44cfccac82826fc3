/*
 * Tests the path of a management frame through SendMgmtFrame, ReceiveMgmtFrame and WaitForReply on
 * a simulated driver and clock. The tests set up a pending set request, queue a frame for a chosen
 * time, and check whether the request's status and ReplyFlag change. Since the clock is simulated,
 * the limits on how long a wait lasts can be checked to the millisecond. The last test leaves the
 * fixture and runs a wait in real time without a host.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "link/requests/mgmt_requests.h"
#include "link/state/link_state.h"
#include "link/transport/frame_transport.h"
#include "link/transport/reply_wait.h"
#include "link/transport/reply_wait_host.h"
#include "tests/link/link_fixture.h"

namespace devlink {
namespace {

using namespace devlink::testing;

class TransportTest : public LinkTest {
 protected:
  // A set request of session 1 and sequence 5 waits for the device.
  void WaitForSet() {
    Pending.set = {};
    Pending.set.busy = 1;
    // Starting from kMgmtNoReply makes a handled reply visible, because only then does the status
    // turn to kMgmtOk.
    Pending.set.status = kMgmtNoReply;
    Pending.set.target = AddressOf(kDeviceMac);
    Pending.set.session = 1;
    Pending.set.sequence = 5;
  }
  // Session 1 and sequence 5 are those of the request set up in WaitForSet, so this reply belongs
  // to it.
  static Bytes SetReplyPacket() { return Packet(5, SetReply{1, 0}); }
};

TEST_F(TransportTest, SendMgmtFrameAddressesTheTargetOrBroadcasts) {
  const Bytes packet = Packet(1, SetReply{3, 0});
  // An empty address has no target, so the frame goes to the broadcast MAC.
  ASSERT_TRUE(SendMgmtFrame(DeviceAddress{}, packet));
  ASSERT_TRUE(SendMgmtFrame(AddressOf(kDeviceMac), packet));
  ASSERT_EQ(driver.sent.size(), 2u);
  const std::vector<SentPacket> sent = Sent();
  EXPECT_EQ(sent[0].destination, (Mac{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(sent[1].destination, kDeviceMac);
  for (const SentPacket& frame : sent) {
    EXPECT_EQ(frame.source, kProgramMac);
    EXPECT_EQ(frame.etherType, 0xAAAA);
    EXPECT_TRUE(frame.valid);
  }
  // The Ethernet header adds 14 bytes in front of the packet: two MACs of 6 and the EtherType of
  // 2.
  EXPECT_EQ(driver.sent[1].frame.size(), packet.size() + 14);

  driver.sendSucceeds = false;
  EXPECT_FALSE(SendMgmtFrame(AddressOf(kDeviceMac), packet));
}

TEST_F(TransportTest, ReceiveMgmtFrameDropsFramesThatAreNoManagementReplies) {
  Bytes tooShort = FrameFrom(kDeviceMac, SetReplyPacket());
  // The two lengths lie just outside the accepted range: 14 bytes are a header without payload,
  // and 1515 is one more than the longest Ethernet frame of 1514.
  tooShort.resize(14);
  Bytes tooLong = FrameFrom(kDeviceMac, SetReplyPacket());
  tooLong.resize(1515);
  Bytes badCrc = FrameFrom(kDeviceMac, SetReplyPacket());
  // One bit of the packet's last byte is flipped; length, addresses and EtherType stay right, so
  // the CRC check has to catch it.
  badCrc[14 + SetReplyPacket().size() - 1] ^= 1;
  struct Case {
    const char* name;
    Bytes frame;
    bool handled;
  } cases[] = {
      {"a reply", FrameFrom(kDeviceMac, SetReplyPacket()), true},
      {"padded to 1514 bytes",
       [] {
         Bytes frame = FrameFrom(kDeviceMac, SetReplyPacket());
         frame.resize(1514);
         return frame;
       }(),
       true},
      {"14 bytes", tooShort, false},
      {"1515 bytes", tooLong, false},
      {"from the program's own adapter", FrameFrom(kProgramMac, SetReplyPacket()), false},
      {"EtherType 0x0800", FrameFrom(kDeviceMac, SetReplyPacket(), 0x0800), false},
      {"a bad CRC", badCrc, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A handled reply changes the pending request, so every case needs a fresh one.
    WaitForSet();
    ReplyFlag = 0;
    driver.Deliver(c.frame);
    ReceiveMgmtFrame(100);
    // A dropped frame is still taken from the queue; otherwise it would be read again by the next
    // call.
    EXPECT_EQ(driver.QueuedFrames(), 0u);
    EXPECT_EQ(Pending.set.status, c.handled ? kMgmtOk : kMgmtNoReply);
    EXPECT_EQ(ReplyFlag, c.handled ? 1 : 0);
  }
}

TEST_F(TransportTest, WithoutAnAdapterInUseAWaitReadsNothingAndLastsItsTimeout) {
  CurrentAdapterIndex = -1;
  WaitForSet();
  driver.Deliver(FrameFrom(kDeviceMac, SetReplyPacket()));
  EXPECT_FALSE(WaitForReply(3000));
  EXPECT_GE(clock.nowMs, 3000);
  EXPECT_EQ(driver.QueuedFrames(), 1u);
  EXPECT_GE(host.pumps, 3000);  // messages were processed all the time
}

TEST_F(TransportTest, AWaitEndsAsSoonAsTheReplyIsHandled) {
  WaitForSet();
  driver.Deliver(FrameFrom(kDeviceMac, SetReplyPacket()), 20);
  EXPECT_TRUE(WaitForReply(3000));
  // The wait ends at the arrival time, not at the end of the 100 ms read slice.
  EXPECT_EQ(clock.nowMs, 20);
}

TEST_F(TransportTest, AWaitWithoutReplyLastsItsTimeoutRoundedToTheReadSlice) {
  WaitForSet();
  EXPECT_FALSE(WaitForReply(3000));
  EXPECT_GE(clock.nowMs, 3000);
  // The timer may run out just after a read has begun, so up to one slice of 100 ms is added, with
  // 10 ms to spare.
  EXPECT_LT(clock.nowMs, 3000 + 100 + 10);
}

TEST_F(TransportTest, EveryWaitRunsItsOwnFullTimeout) {
  WaitForSet();
  driver.Deliver(FrameFrom(kDeviceMac, SetReplyPacket()), 200);
  EXPECT_TRUE(WaitForReply(3000));
  const int64_t second = clock.nowMs;
  WaitForSet();
  Pending.set.sequence = 6;
  // The second wait starts at about 200 ms. With an inherited timer it would end near 3000, after
  // only 2800 ms.
  EXPECT_FALSE(WaitForReply(3000));  // the first wait's timer is restarted, not inherited
  EXPECT_GE(clock.nowMs - second, 3000);
}

TEST_F(TransportTest, AReplyInTheLastSliceBeforeTheTimerIsStillHandled) {
  WaitForSet();
  driver.Deliver(FrameFrom(kDeviceMac, SetReplyPacket()), 2990);
  EXPECT_TRUE(WaitForReply(3000));
  EXPECT_EQ(Pending.set.status, kMgmtOk);
}

TEST_F(TransportTest, ABlockTransferCostsNoReadSlicePerBlock) {
  HoldSlot(1);
  Respond([](const SentPacket& request) {
    // The request holds session, handle and length as 16-bit fields and then a 32-bit offset; the
    // reply repeats them so that it fits the block asked for.
    MgmtBodyReader reader(request.body);
    const uint16_t session = reader.U16(), handle = reader.U16(), length = reader.U16();
    const uint32_t offset = reader.U32();
    const Bytes data(length, 0x5A);
    return std::vector<Bytes>{
        Packet(request.header.sequence, ReadBlockReply{session, handle, 0, length, offset, data})};
  });
  uint8_t block[1024];
  for (uint32_t i = 0; i < 3; ++i) {
    uint16_t length = sizeof block;
    ASSERT_EQ(MgmtReadBlock(1, 7, i * 1024, block, length), kMgmtOk);
    EXPECT_EQ(length, 1024);
  }
  // Three blocks may take 6 ms, so a single 100 ms slice spent waiting would fail the test.
  EXPECT_LE(clock.nowMs, 3 * 2);  // each reply arrives 1 ms after its request
}

}  // namespace
}  // namespace devlink

namespace devlink {
namespace {

TEST(HeadlessReplyWaitHost, EndsAWaitOnceItsIntervalHasPassed) {
  ResetLinkState();
  // With no host set, the wait must fall back on a built-in one, and the time that passes is real,
  // hence the short interval of 30 ms.
  SetReplyWaitHost(nullptr);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(WaitForReply(30));  // no adapter in use: nothing is read
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
  EXPECT_FALSE(ActiveReplyWaitHost().PollingPktEnabled());
}

}  // namespace
}  // namespace devlink
