/*
 * Runs the management requests end to end against a simulated driver, clock and device: sending,
 * repeating, waiting, matching replies and keeping the session slots. A test installs a device
 * with Respond, which turns a sent packet into the replies to deliver; without one, or with
 * driver.onSend cleared, requests run into their timeouts. Outcomes are judged by return code, by
 * the frames recorded in the driver and by simulated time. The requests share global state
 * (LinkParams, SessionTable, Pending, SourceId) that tests change directly before the call, and
 * several expected values depend on the sequence counter and the clock starting at 0.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "link/requests/link_params.h"
#include "link/requests/mgmt_requests.h"
#include "link/requests/sessions.h"
#include "link/state/link_state.h"
#include "tests/link/link_fixture.h"

namespace devlink {
namespace {

using namespace devlink::testing;

// The list of wanted tags closes with 0xFFFF, the same terminator that ends an element list.
constexpr uint16_t kStatusTags[] = {102, 97, 100, 18, 0xFFFF};

// The device's answer to a get, set or command, echoing session and sequence.
std::vector<Bytes> DeviceAnswer(const SentPacket& request) {
  // The three request types answered here all begin with the session word, so it can be read
  // before the type is looked at. The sequence has to be echoed, because a waiting request passes
  // over replies that carry another one.
  MgmtBodyReader reader(request.body);
  const uint16_t session = reader.U16();
  const uint16_t sequence = request.header.sequence;
  static const InMemoryList list = InMemoryList().Add(102, "\x30").End();
  static const Bytes accepted = {0, 0};
  switch (request.header.type) {
    case 2:
      return {Packet(sequence, GetReply{session, 0, list.bytes()})};
    case 6:
      return {Packet(sequence, SetReply{session, 0})};
    case 20:
      return {Packet(sequence, CommandReply{session, 0, 2, accepted})};
    // Any other type gets no packets, so its request sees a silent device and times out.
    default:
      return {};
  }
}

// Slot 1 is held before each test so that the helpers work with their default session. A test that
// uses another slot has to hold it first.
class RequestTest : public LinkTest {
 protected:
  void SetUp() override {
    LinkTest::SetUp();
    HoldSlot(1);
  }
  MgmtResult Get(int16_t session = 1) {
    return MgmtGetElements(session, kStatusTags, buffer.data(), 256);
  }
  MgmtResult Set(int16_t session = 1) {
    // The length passed leaves out the terminator, yet the packet sent still ends with it.
    return MgmtSetElements(session, setList.bytes(), setList.lengthWithoutTerminator());
  }
  MgmtResult Command(int16_t session = 1) {
    static const uint8_t restart[] = {0x01, 0x00};
    return MgmtCommand(session, restart, replyData, replyLength);
  }
  size_t SentOfType(uint16_t type) const {
    size_t count = 0;
    for (const SentPacket& p : Sent()) count += p.header.type == type;
    return count;
  }

  std::array<uint8_t, 1514> buffer{};
  InMemoryList setList = InMemoryList().Add(20, "net").End();
  const uint8_t* replyData = nullptr;
  // Starts at a value that neither a reply of two bytes nor a missing reply produces, so both
  // outcomes show that the command wrote it.
  int replyLength = -1;
};

// The repeat count of 3 comes on top of the first send: 1 + 3 = 4 sends, each followed by a wait
// of 3000 ms, so 12000 ms pass before the request gives up and clears its busy mark.
TEST_F(RequestTest, ASilentDeviceGetsSendRepeatCountPlusOneSendsThenResult2) {
  EXPECT_EQ(Get(), kMgmtNoReply);
  const std::vector<SentPacket> sent = Sent();
  ASSERT_EQ(sent.size(), 4u);
  for (size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(driver.sent[i].frame, driver.sent[0].frame);  // the same packet, sequence included
    EXPECT_GE(sent[i].atMs, static_cast<int64_t>(i) * 3000);
  }
  EXPECT_GE(clock.nowMs, 12000);
  // Each of the four waits may overrun by up to 110 ms, which puts the limit at 12440 ms.
  EXPECT_LT(clock.nowMs, 12000 + 4 * 110);
  EXPECT_EQ(Pending.get.busy, 0);
}

// A repeat count of 0 means different things to the two kinds of request. A get sends once plus
// the repeats, so one packet still goes out; a discovery sends exactly as often as the count says,
// so it sends nothing, yet reports success with no devices.
TEST_F(RequestTest, WithTheInitialLinkParametersAGetIsSentOnceAndADiscoveryNotAtAll) {
  LinkParams = {};
  EXPECT_EQ(Get(), kMgmtNoReply);
  EXPECT_EQ(driver.sent.size(), 1u);
  EXPECT_GE(clock.nowMs, 500);
  EXPECT_LT(clock.nowMs, 700);

  std::array<ProbeRecord, 4> records{};
  // Passed in as the room in records and overwritten with the number of devices found, here from 4
  // to 0.
  int count = 4;
  EXPECT_EQ(DiscoverDevices({}, records.data(), count), kMgmtOk);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(driver.sent.size(), 1u);
}

TEST_F(RequestTest, AReplyToTheSecondSendIsAccepted) {
  int sends = 0;
  Respond([&](const SentPacket& request) {
    return ++sends == 2 ? DeviceAnswer(request) : std::vector<Bytes>{};
  });
  EXPECT_EQ(Get(), kMgmtOk);
  EXPECT_EQ(driver.sent.size(), 2u);
  // The first wait runs out at 3000 ms and the second ends as soon as the reply is there.
  EXPECT_LT(clock.nowMs, 3000 + 110);
  // The buffer begins with the element list itself, high byte of the tag first; the reply's
  // session and status words are not copied.
  EXPECT_EQ(buffer[0], 0x00);
  EXPECT_EQ(buffer[1], 102);
}

// All repeats carry the same sequence, so an answer to the first send still matches later. It
// arrives at 4000 ms, inside the second wait, which runs from 3000 to 6000 ms, and no third send
// follows.
TEST_F(RequestTest, ALateReplyToAnEarlierSendIsAcceptedToo) {
  // The first send is answered after 4 s: during the second wait.
  Respond(
      [&](const SentPacket& request) {
        return driver.sent.size() == 1 ? DeviceAnswer(request) : std::vector<Bytes>{};
      },
      4000);
  EXPECT_EQ(Get(), kMgmtOk);
  EXPECT_EQ(driver.sent.size(), 2u);
}

// The first get takes one reply and returns, leaving the copy queued. The second get has a new
// sequence, so it takes the copy off the queue without accepting it and ends with no reply.
TEST_F(RequestTest, ADuplicateReplyIsIgnoredByTheNextWait) {
  Respond([](const SentPacket& request) {
    std::vector<Bytes> replies = DeviceAnswer(request);
    if (!replies.empty()) replies.push_back(replies[0]);
    return replies;
  });
  EXPECT_EQ(Get(), kMgmtOk);
  EXPECT_EQ(driver.QueuedFrames(), 1u);  // the copy waits in the driver

  driver.onSend = nullptr;  // now the device is silent
  EXPECT_EQ(Get(), kMgmtNoReply);
  EXPECT_EQ(driver.QueuedFrames(), 0u);
}

// Kinds are guarded separately: a set may run inside the wait of a get, while a second get is
// turned away at once. The outer get sends at 0 ms, again shortly after the nested set at 500 ms,
// and a third time about 3000 ms later; the reply at 4500 ms falls into that third wait.
TEST_F(RequestTest, ARequestOfAnotherKindInsideAWaitRunsNestedAndBothSucceed) {
  // The device answers only sets; the get's reply comes 4.5 s after its first send.
  Respond([](const SentPacket& request) {
    return request.header.type == 6 ? DeviceAnswer(request) : std::vector<Bytes>{};
  });
  // Sequence 0 belongs to the outer get, which is the first request of the test; the nested set
  // takes the next one.
  const Bytes getReply = Packet(0, GetReply{1, 0, InMemoryList().End().bytes()});
  driver.Deliver(FrameFrom(kDeviceMac, getReply), 4500);
  MgmtResult inner = -1;
  MgmtResult sameKind = -1;
  host.At(500, [&] {
    inner = Set();
    sameKind = Get();
  });
  EXPECT_EQ(Get(), kMgmtOk);
  EXPECT_EQ(inner, kMgmtOk);
  EXPECT_EQ(sameKind, kMgmtKindBusy);
  EXPECT_EQ(SentOfType(6), 1u);
  // The inner wait ended the outer get's first wait early: that cost it one send.
  EXPECT_EQ(SentOfType(2), 3u);
}

// A request uses the counter's value and then moves it on. Starting at 65530, ten requests use
// 65530 to 65535 and then 0 to 3, which leaves the counter at 4. No repeats and a 10 ms timeout
// keep the unanswered gets short.
TEST_F(RequestTest, TenRequestsUseTenConsecutiveSequencesAndTheCounterWraps) {
  SessionTable.sequenceCounter = 65530;
  LinkParams.sendRepeatCount = 0;
  LinkParams.replyTimeoutMs = 10;
  for (int i = 0; i < 10; ++i) Get();
  const std::vector<SentPacket> sent = Sent();
  ASSERT_EQ(sent.size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(sent[i].header.sequence, (65530 + i) % 65536);
  EXPECT_EQ(SessionTable.sequenceCounter, 4);
}

TEST_F(RequestTest, RequestsGoToTheSlotsDeviceWithTheProgramsSourceId) {
  HoldSlot(4, kOtherDeviceMac, kOtherDeviceId);
  SourceId = 0x51525354;
  LinkParams.sendRepeatCount = 0;
  Get(4);
  const SentPacket sent = Sent()[0];
  EXPECT_EQ(sent.destination, kOtherDeviceMac);
  EXPECT_EQ(sent.header.destinationId, kOtherDeviceId);
  EXPECT_EQ(sent.header.sourceId, 0x51525354u);
  // The session word is sent high byte first, so the slot number 4 is in the second byte.
  EXPECT_EQ(sent.body[1], 4);  // the session word
}

// The session is checked before anything else happens: no packet leaves and no sequence is used
// up, so the counter is still 0 after all the calls.
TEST_F(RequestTest, ASessionOutsideOneToEightGives4AndSendsNothing) {
  uint16_t handle = 0;
  uint32_t size = 0;
  uint16_t length = 16;
  const uint8_t data[] = {1};
  for (int16_t session : {0, 9, -1}) {
    SCOPED_TRACE(session);
    EXPECT_EQ(Get(session), kMgmtBadSession);
    EXPECT_EQ(Set(session), kMgmtBadSession);
    EXPECT_EQ(Command(session), kMgmtBadSession);
    EXPECT_EQ(MgmtOpenFile(session, "ap.cfg", kFileModeRead, handle, size), kMgmtBadSession);
    EXPECT_EQ(MgmtCloseFile(session, 1), kMgmtBadSession);
    EXPECT_EQ(MgmtWriteBlock(session, 1, 0, data), kMgmtBadSession);
    EXPECT_EQ(MgmtReadBlock(session, 1, 0, buffer.data(), length), kMgmtBadSession);
    EXPECT_EQ(MgmtLogout(session), kMgmtBadSession);
  }
  EXPECT_TRUE(driver.sent.empty());
  EXPECT_EQ(SessionTable.sequenceCounter, 0);
}

// The list is checked before the busy mark. With a set already pending, the unterminated list
// still gives the does-not-fit result, and only the well-formed list gets as far as the busy
// result.
TEST_F(RequestTest, ASetListWithoutTerminatorGives1WithoutSending) {
  InMemoryList unterminated = InMemoryList().Add(20, "net");
  Pending.set.busy = 1;  // even while another set waits
  EXPECT_EQ(MgmtSetElements(1, unterminated.bytes(), unterminated.bytes().size()), kMgmtDoesNotFit);
  EXPECT_EQ(Set(), kMgmtKindBusy);
  EXPECT_TRUE(driver.sent.empty());
}

TEST_F(RequestTest, ASetSendsItsListUpToTheTerminator) {
  Respond(DeviceAnswer);
  ASSERT_EQ(Set(), kMgmtOk);
  // Session 1, then tag 20 (00 14), length 3, the bytes of "net" and the terminator FF FF.
  EXPECT_EQ(Sent()[0].body, Hex("00 01 00 14 03 6E 65 74 FF FF"));
}

// 1500 data bytes cannot fit a packet limited to 1500, since the header and the block's own fields
// come on top. The request has already taken its sequence and busy mark by then, so the failing
// path has to release the mark.
TEST_F(RequestTest, ARequestThatDoesNotFitGives1AndLeavesNothingPending) {
  const std::vector<uint8_t> tooLong(1500, 0);
  EXPECT_EQ(MgmtWriteBlock(1, 1, 0, tooLong), kMgmtDoesNotFit);
  EXPECT_EQ(Pending.write.busy, 0);
  EXPECT_EQ(SessionTable.sequenceCounter, 1);  // the sequence was taken all the same
  EXPECT_TRUE(driver.sent.empty());
}

TEST_F(RequestTest, ACommandReportsItsReplyDataAndNoDataWithoutReply) {
  Respond(DeviceAnswer);
  EXPECT_EQ(Command(), kMgmtOk);
  ASSERT_EQ(replyLength, 2);
  EXPECT_EQ(replyData[0], 0);
  EXPECT_EQ(replyData[1], 0);
  // Session 1, data length 2, then the two command bytes.
  EXPECT_EQ(Sent()[0].body, Hex("00 01 00 02 01 00"));

  driver.onSend = nullptr;
  EXPECT_EQ(Command(), kMgmtNoReply);
  EXPECT_EQ(replyLength, 0);
}

// One file goes through open, read, write and close, with the handle from the open reply used in
// each later call.
TEST_F(RequestTest, OpenReadWriteAndCloseAFile) {
  Respond([](const SentPacket& request) {
    MgmtBodyReader reader(request.body);
    const uint16_t session = reader.U16();
    const uint16_t sequence = request.header.sequence;
    switch (request.header.type) {
      case 8:
        return std::vector<Bytes>{Packet(sequence, OpenFileReply{session, 0, 0x42, 3000})};
      case 12: {
        // The fields are read in the order they are sent: handle, length, offset. The offset is
        // echoed in the reply.
        const uint16_t handle = reader.U16(), length = reader.U16();
        const uint32_t offset = reader.U32();
        // The device returns 600 bytes although 1024 are asked for. The caller's length goes in as
        // the amount wanted and comes back as 600, the amount received.
        const Bytes data(600, 0x5A);  // a short block
        return std::vector<Bytes>{
            Packet(sequence, ReadBlockReply{session, handle, 0, 600, offset, data})};
        (void)length;
      }
      case 14: {
        const uint16_t handle = reader.U16(), length = reader.U16();
        const uint32_t offset = reader.U32();
        return std::vector<Bytes>{
            Packet(sequence, WriteBlockReply{session, handle, 0, length, offset})};
      }
      case 10: {
        const uint16_t handle = reader.U16();
        return std::vector<Bytes>{Packet(sequence, CloseFileReply{session, handle, 0})};
      }
      default:
        return std::vector<Bytes>{};
    }
  });
  uint16_t handle = 0;
  uint32_t size = 0;
  ASSERT_EQ(MgmtOpenFile(1, "ap.cfg", kFileModeRead, handle, size), kMgmtOk);
  EXPECT_EQ(handle, 0x42);
  EXPECT_EQ(size, 3000u);
  // Session 1, mode byte 01, then the file name with its closing zero.
  EXPECT_EQ(Sent()[0].body, Hex("00 01 01 61 70 2E 63 66 67 00"));

  uint16_t length = 1024;
  ASSERT_EQ(MgmtReadBlock(1, handle, 1024, buffer.data(), length), kMgmtOk);
  EXPECT_EQ(length, 600);
  EXPECT_EQ(buffer[599], 0x5A);
  // Session 1, handle 0x42, length 0x0400 and offset 0x00000400, both 1024.
  EXPECT_EQ(Sent()[1].body, Hex("00 01 00 42 04 00 00 00 04 00"));

  const Bytes block(1024, 0x77);
  EXPECT_EQ(MgmtWriteBlock(1, handle, 2048, block), kMgmtOk);
  // The ten bytes before the data are session, handle and length with two bytes each and the
  // offset with four.
  EXPECT_EQ(Sent()[2].body.size(), 10u + 1024u);
  EXPECT_EQ(MgmtCloseFile(1, handle), kMgmtOk);
}

// The device's status becomes the result of the call. A refused open leaves handle and size at 9
// although the reply carries other values, but a refused read does change its length, from 1024 to
// 0.
TEST_F(RequestTest, ARefusedOpenOrReadLeavesTheOutValues) {
  Respond([](const SentPacket& request) {
    const uint16_t sequence = request.header.sequence;
    if (request.header.type == 8)
      return std::vector<Bytes>{Packet(sequence, OpenFileReply{1, 5, 0x42, 3000})};
    return std::vector<Bytes>{Packet(sequence, ReadBlockReply{1, 0x42, 4, 1024, 0, {}})};
  });
  uint16_t handle = 9;
  uint32_t size = 9;
  EXPECT_EQ(MgmtOpenFile(1, "ap.img", kFileModeWrite, handle, size), 5);
  EXPECT_EQ(handle, 9);
  EXPECT_EQ(size, 9u);
  uint16_t length = 1024;
  EXPECT_EQ(MgmtReadBlock(1, 0x42, 0, buffer.data(), length), 4);
  EXPECT_EQ(length, 0);
}

// In the answer, word a is the status and word b the slot the device assigned. The host takes over
// that number instead of choosing a slot itself, and records the device's address there.
TEST_F(RequestTest, LoginHoldsTheSlotTheDeviceNames) {
  Respond(
      [](const SentPacket& request) {
        return std::vector<Bytes>{
            Packet(request.header.sequence,
                   SessionPacket{.subtype = kSessionLoginAnswer, .a = 0, .b = 3})};
      },
      1, kOtherDeviceMac);
  int16_t index = 0;
  const DeviceAddress device = AddressOf(kOtherDeviceMac, kOtherDeviceId);
  ASSERT_EQ(MgmtLogin(device, "admin", "secret", index), kMgmtOk);
  EXPECT_EQ(index, 3);
  EXPECT_EQ(SessionTable.entries[3].inUse, 1);
  EXPECT_EQ(SessionTable.entries[3].state, 1);
  EXPECT_EQ(SessionTable.entries[3].address.deviceId, kOtherDeviceId);
  EXPECT_EQ(SessionOwnerState(3, device), 1);
  const SentPacket sent = Sent()[0];
  EXPECT_EQ(sent.destination, kOtherDeviceMac);
  EXPECT_EQ(sent.header.destinationId, kOtherDeviceId);
  // Three session words (1, 0, 0) come first, then the user name as element 12 03 with length 5
  // and the password as element 12 01 with length 6.
  EXPECT_EQ(sent.body, Hex("00 01 00 00 00 00 12 03 05 61 64 6D 69 6E 12 01 06 73 65 63 72 65 74"));
}

// One login answer: status and index are the two words the device returns, result is what the
// login call must give for them.
struct LoginAnswerCase {
  const char* name;
  uint16_t status;
  uint16_t index;
  MgmtResult result;
};

// A nonzero status is returned as it is, even when the index beside it is usable. With status 0
// the index must lie in 1 to 8; 0xFFFF, which is -1 as a signed word, is refused too. The caller's
// index keeps its 77 in all four cases.
TEST_F(RequestTest, ARefusedLoginOrAnIndexOutsideOneToEightTouchesNoSlot) {
  const LoginAnswerCase cases[] = {
      {"refused with status 5", 5, 2, 5},
      {"index 0", 0, 0, kMgmtBadSession},
      {"index 9", 0, 9, kMgmtBadSession},
      {"index 0xFFFF", 0, 0xFFFF, kMgmtBadSession},
  };
  for (const LoginAnswerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A full copy of the table, so that a login writing to the wrong slot would show up, slot 0
    // included.
    const SessionTableRecord before = SessionTable;
    Respond([&](const SentPacket& request) {
      return std::vector<Bytes>{
          Packet(request.header.sequence,
                 SessionPacket{.subtype = kSessionLoginAnswer, .a = c.status, .b = c.index})};
    });
    int16_t index = 77;
    EXPECT_EQ(MgmtLogin(AddressOf(kDeviceMac, kDeviceId), "admin", "pw", index), c.result);
    EXPECT_EQ(index, 77);
    for (int slot = 0; slot <= kLastSession; ++slot) {
      EXPECT_EQ(SessionTable.entries[slot].inUse, before.entries[slot].inUse);
      EXPECT_EQ(SessionTable.entries[slot].address.mac, before.entries[slot].address.mac);
    }
  }
}

// Logout sends one packet and returns without waiting, so simulated time stays at 0. The packet's
// body is just the session word 00 03; the 00 06 further ahead counts that word and the four
// header bytes before it.
TEST_F(RequestTest, LogoutFreesTheSlotAndTellsItsDeviceOnce) {
  HoldSlot(3, kOtherDeviceMac, kOtherDeviceId);
  EXPECT_EQ(MgmtLogout(3), kMgmtOk);
  EXPECT_EQ(SessionTable.entries[3].inUse, 0);
  ASSERT_EQ(driver.sent.size(), 1u);
  EXPECT_EQ(clock.nowMs, 0);  // no reply is awaited
  const Bytes& frame = driver.sent[0].frame;
  EXPECT_EQ(Sent()[0].destination, kOtherDeviceMac);
  EXPECT_EQ(ToHex(frame.data() + 14, frame.size() - 14),
            "F6 00 00 0A 0B 00 02 00 00 00 00 00 06 00 00 00 05 00 03 DB 93");
  EXPECT_EQ(MgmtLogout(3), kMgmtOk);  // a freed slot is logged out again
}

// Ownership needs both a held slot and the matching address. Slot numbers 0 and 9 are answered
// with 0 or false.
TEST_F(RequestTest, SessionOwnerStateAndFreeSessionKeepToSlotsOneToEight) {
  HoldSlot(8);
  EXPECT_EQ(SessionOwnerState(8, AddressOf(kDeviceMac)), 1);
  EXPECT_EQ(SessionOwnerState(8, AddressOf(kOtherDeviceMac)), 0);
  EXPECT_EQ(SessionOwnerState(0, AddressOf(kDeviceMac)), 0);
  EXPECT_EQ(SessionOwnerState(9, AddressOf(kDeviceMac)), 0);
  EXPECT_FALSE(FreeSession(0));
  EXPECT_FALSE(FreeSession(9));
  EXPECT_TRUE(FreeSession(8));
  EXPECT_EQ(SessionOwnerState(8, AddressOf(kDeviceMac)), 0);
}

// A refused call changes nothing: packet size and repeat count keep their earlier values.
TEST_F(RequestTest, LinkParametersRefuseAPacketSizeAbove1500) {
  EXPECT_EQ(SetLinkParams(1501, 1, 10), kMgmtDoesNotFit);
  EXPECT_EQ(LinkParams.maxPacketSize, 1500);
  EXPECT_EQ(LinkParams.sendRepeatCount, 3);
  EXPECT_EQ(SetLinkParams(1000, 1, 10), kMgmtOk);
  EXPECT_EQ(LinkParams.maxPacketSize, 1000);
  EXPECT_EQ(SetReplyTimeout(250), kMgmtOk);
  EXPECT_EQ(GetReplyTimeout(), 250);

  const std::vector<uint8_t> block(1000, 0);
  // A block of 1000 bytes would fit a 1500-byte packet, but not one of 1000 once the header is
  // added.
  EXPECT_EQ(MgmtWriteBlock(1, 1, 0, block), kMgmtDoesNotFit);  // beyond the smaller packets
}

// The simulated device answers all three sends, yet it is listed once. The text of element 5
// becomes the record's model.
TEST_F(RequestTest, DiscoveryCollectsEveryDeviceOnceOverAllItsSends) {
  Respond([](const SentPacket& request) {
    return std::vector<Bytes>{RawPacket(request.header.sequence, 1,
                                        WireList().Add(3, "Y-ARC").Add(5, "KQ640").bytes(), 0,
                                        kDeviceId)};
  });
  std::array<ProbeRecord, 8> records{};
  int count = static_cast<int>(records.size());
  // The wanted elements go out as a tag with length 0, for example 00 03 00 for tag 3.
  const std::array<MgmtElementRecord, 3> wanted = {Record(3), Record(4), Record(5)};
  SourceId = 0;
  ASSERT_EQ(DiscoverDevices(wanted, records.data(), count), kMgmtOk);
  EXPECT_EQ(count, 1);
  EXPECT_STREQ(records[0].model, "KQ640");
  EXPECT_EQ(records[0].address.deviceId, kDeviceId);
  const std::vector<SentPacket> sent = Sent();
  ASSERT_EQ(sent.size(), 3u);  // exactly the send-repeat count
  EXPECT_EQ(sent[0].destination, (Mac{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  // 14 skips the Ethernet header. The final two bytes are taken from the frame itself, so only the
  // 26 bytes before them are really compared.
  EXPECT_EQ(ToHex(driver.sent[0].frame.data() + 14, 28),
            "F6 00 00 00 00 00 00 00 00 00 00 00 0D 00 00 00 00 00 03 00 00 04 00 00 05 00 " +
                ToHex(driver.sent[0].frame.data() + 40, 2));
  EXPECT_GE(clock.nowMs, 9000);  // every send waits its full timeout
  EXPECT_EQ(Pending.discovery.busy, 0);

  Pending.discovery.busy = 1;
  count = 8;
  EXPECT_EQ(DiscoverDevices(wanted, records.data(), count), kMgmtKindBusy);
  // A refused discovery also resets the count, so the caller does not read old records as new
  // ones.
  EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace devlink
