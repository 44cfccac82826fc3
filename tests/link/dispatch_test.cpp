/*
 * Delivers reply packets to HandleMgmtPacket and checks what they do to the global request state
 * in Pending, SessionTable and ReplyFlag. A test first marks a request as waiting with the status
 * kMgmtNoReply, then delivers a packet; if that status is still there, the packet was ignored.
 * Session checks and logout notices need no waiting request: the first is answered through the
 * driver, the second changes the session table. Discovery replies differ again, as they gather in
 * a record array and leave ReplyFlag alone.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>

#include "link/dispatch/reply_dispatch.h"
#include "link/state/link_state.h"
#include "link/transport/frame_transport.h"
#include "tests/link/link_fixture.h"

namespace devlink {
namespace {

using namespace devlink::testing;

constexpr uint16_t kSequence = 5;
constexpr uint16_t kSession = 1;
constexpr uint16_t kHandle = 7;
constexpr uint32_t kOffset = 1024;

class DispatchTest : public LinkTest {
 protected:
  // As a frame brings it: padded to the 46 bytes of a minimal Ethernet payload.
  void Deliver(Bytes packet, const Mac& sender = kDeviceMac) {
    // The zeros behind a short packet look like further body bytes, so the cases with missing
    // fields can pass only if the handler goes by the packet's own length and not by the size of
    // the payload.
    if (packet.size() < 46) packet.resize(46, 0);
    HandleMgmtPacket(AddressOf(sender), packet);
  }
  // Pending keeps a raw pointer to this buffer once a get or read is arranged. It starts zeroed
  // for each test but is not cleared between the cases of a table.
  std::array<uint8_t, 1514> buffer{};
};

// Sets the fields the request kinds have in common. Handles, offsets, lengths and buffers belong
// to single kinds and are added by the lambdas below.
void Waiting(PendingRequest& request) {
  request.busy = 1;
  request.status = kMgmtNoReply;
  request.target = AddressOf(kDeviceMac, kDeviceId);
  request.session = kSession;
  request.sequence = kSequence;
}

// One delivery against one waiting request. The status is a function, not a value, because it has
// to be read after the packet was handled.
struct MatchCase {
  const char* name;
  std::function<void(std::array<uint8_t, 1514>&)> arrange;  // a request waits
  Bytes packet;
  bool stored;
  std::function<int()> status;
  Mac sender = kDeviceMac;
};

const Bytes kThree = {1, 2, 3};
const Bytes kTwo = {0, 0};
// Seven bytes in all: a 2-byte tag, a length byte, the two letters and a 2-byte terminator. The
// capacity cases for get rely on this size.
const Bytes kReplyList = WireList().Add(17, "ap").End().bytes();

auto WaitingGet = [](std::array<uint8_t, 1514>& buffer) {
  Waiting(Pending.get);
  Pending.get.list = buffer.data();
  Pending.get.capacity = static_cast<int>(buffer.size());
};
auto WaitingSet = [](std::array<uint8_t, 1514>&) { Waiting(Pending.set); };
auto WaitingOpen = [](std::array<uint8_t, 1514>&) { Waiting(Pending.open); };
auto WaitingClose = [](std::array<uint8_t, 1514>&) {
  Waiting(Pending.close);
  Pending.close.handle = kHandle;
};
auto WaitingRead = [](std::array<uint8_t, 1514>& buffer) {
  Waiting(Pending.read);
  Pending.read.handle = kHandle;
  Pending.read.offset = kOffset;
  Pending.read.buffer = buffer.data();
  // Before the reply this is the room in the buffer; a stored reply overwrites it with its own
  // length. It therefore has to be set again before each delivery.
  Pending.read.length = 1024;
};
auto WaitingWrite = [](std::array<uint8_t, 1514>&) {
  Waiting(Pending.write);
  Pending.write.handle = kHandle;
  Pending.write.length = 2;
  Pending.write.offset = kOffset;
};
auto WaitingCommand = [](std::array<uint8_t, 1514>&) { Waiting(Pending.command); };
auto WaitingLogin = [](std::array<uint8_t, 1514>&) {
  Waiting(SessionTable.login);
  SessionTable.login.session = 9;  // never compared: a login answer has no session word
};

int GetStatus() {
  return Pending.get.status;
}
int SetStatus() {
  return Pending.set.status;
}
int OpenStatus() {
  return Pending.open.status;
}
int CloseStatus() {
  return Pending.close.status;
}
int ReadStatus() {
  return Pending.read.status;
}
int WriteStatus() {
  return Pending.write.status;
}
int CommandStatus() {
  return Pending.command.status;
}
int LoginStatus() {
  return SessionTable.login.status;
}

// Writes each word with its high byte first and appends the tail unchanged, so Body({1, 0x1234},
// {9}) gives 00 01 12 34 09. Used with RawPacket for bodies that are cut short or whose length
// word disagrees with the data.
Bytes Body(std::initializer_list<uint16_t> words, const Bytes& tail = {}) {
  Bytes body;
  for (uint16_t w : words) {
    body.push_back(static_cast<uint8_t>(w >> 8));
    body.push_back(static_cast<uint8_t>(w));
  }
  body.insert(body.end(), tail.begin(), tail.end());
  return body;
}

// The first eight cases are accepted, one for each kind of request. The next group spoils one
// matching property at a time: waiting state, device, sequence, session, kind, handle, offset or
// length. The last group holds bodies that end too early. One of these is still accepted: a read
// reply with status 4 and length 1024 needs no data, while one with status 0, length 3 and two
// data bytes is ignored.
TEST_F(DispatchTest, AReplyIsStoredOnlyWhenItAnswersTheWaitingRequestOfItsKind) {
  // Has to equal kOffset, or the refused read would be ignored for its offset and its missing data
  // would go untested.
  const Bytes offset = {0, 0, 4, 0};  // 1024
  const MatchCase cases[] = {
      {"get", WaitingGet, Packet(kSequence, GetReply{kSession, 0, InMemoryList().End().bytes()}),
       true, GetStatus},
      {"set", WaitingSet, Packet(kSequence, SetReply{kSession, 0}), true, SetStatus},
      {"open", WaitingOpen, Packet(kSequence, OpenFileReply{kSession, 0, kHandle, 99}), true,
       OpenStatus},
      {"close", WaitingClose, Packet(kSequence, CloseFileReply{kSession, kHandle, 0}), true,
       CloseStatus},
      {"read", WaitingRead,
       Packet(kSequence, ReadBlockReply{kSession, kHandle, 0, 3, kOffset, kThree}), true,
       ReadStatus},
      {"write", WaitingWrite, Packet(kSequence, WriteBlockReply{kSession, kHandle, 0, 2, kOffset}),
       true, WriteStatus},
      {"command", WaitingCommand, Packet(kSequence, CommandReply{kSession, 0, 2, kTwo}), true,
       CommandStatus},
      {"login answer, by device and sequence alone", WaitingLogin,
       Packet(kSequence, SessionPacket{.subtype = kSessionLoginAnswer, .a = 0, .b = 3}), true,
       LoginStatus},

      {"the request stopped waiting",
       [](auto&) {
         Waiting(Pending.set);
         // Everything else still matches the reply, so only the cleared busy mark can be the
         // reason it is ignored.
         Pending.set.busy = 0;
       },
       Packet(kSequence, SetReply{kSession, 0}), false, SetStatus},
      {"from another device", WaitingSet, Packet(kSequence, SetReply{kSession, 0}), false,
       SetStatus, kOtherDeviceMac},
      {"another sequence", WaitingSet, Packet(kSequence + 1, SetReply{kSession, 0}), false,
       SetStatus},
      {"another session", WaitingSet, Packet(kSequence, SetReply{kSession + 1, 0}), false,
       SetStatus},
      {"a reply of another kind", WaitingSet, Packet(kSequence, OpenFileReply{kSession, 0, 1, 2}),
       false, SetStatus},
      {"a request type with a reply's body", WaitingSet, RawPacket(kSequence, 6, Body({1, 0})),
       false, SetStatus},
      {"login answer from another device", WaitingLogin,
       Packet(kSequence, SessionPacket{.subtype = kSessionLoginAnswer, .a = 0, .b = 3}), false,
       LoginStatus, kOtherDeviceMac},
      {"login answer with another sequence", WaitingLogin,
       Packet(kSequence + 1, SessionPacket{.subtype = kSessionLoginAnswer, .a = 0, .b = 3}), false,
       LoginStatus},
      {"close of another handle", WaitingClose,
       Packet(kSequence, CloseFileReply{kSession, kHandle + 1, 0}), false, CloseStatus},
      {"read of another handle", WaitingRead,
       Packet(kSequence, ReadBlockReply{kSession, kHandle + 1, 0, 3, kOffset, kThree}), false,
       ReadStatus},
      {"read at another offset", WaitingRead,
       Packet(kSequence, ReadBlockReply{kSession, kHandle, 0, 3, kOffset + 1, kThree}), false,
       ReadStatus},
      {"write of another handle", WaitingWrite,
       Packet(kSequence, WriteBlockReply{kSession, kHandle + 1, 0, 2, kOffset}), false,
       WriteStatus},
      {"write of another length", WaitingWrite,
       Packet(kSequence, WriteBlockReply{kSession, kHandle, 0, 3, kOffset}), false, WriteStatus},
      {"write at another offset", WaitingWrite,
       Packet(kSequence, WriteBlockReply{kSession, kHandle, 0, 2, 0}), false, WriteStatus},

      {"a set reply without its status", WaitingSet, RawPacket(kSequence, 7, Body({kSession})),
       false, SetStatus},
      {"an open reply without its size", WaitingOpen,
       RawPacket(kSequence, 9, Body({kSession, 0, kHandle})), false, OpenStatus},
      {"a read reply cut in its fixed fields", WaitingRead,
       RawPacket(kSequence, 13, Body({kSession, kHandle, 0, 3})), false, ReadStatus},
      {"a read reply with fewer data bytes than its length", WaitingRead,
       RawPacket(kSequence, 13, Body({kSession, kHandle, 0, 3}, {0, 0, 4, 0, 1, 2})), false,
       ReadStatus},
      {"a refused read carries no data", WaitingRead,
       RawPacket(kSequence, 13, Body({kSession, kHandle, 4, 1024}, offset)), true, ReadStatus},
      {"a command reply with fewer data bytes than its length", WaitingCommand,
       RawPacket(kSequence, 21, Body({kSession, 0, 4}, {0, 0})), false, CommandStatus},
      {"a session packet shorter than 6 bytes", WaitingLogin,
       RawPacket(kSequence, 4, Body({kSessionLoginAnswer, 0})), false, LoginStatus},
      {"a get reply without its status", WaitingGet, RawPacket(kSequence, 3, Body({kSession})),
       false, GetStatus},
  };
  for (const MatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The state is global, so a status or flag left by the case before could decide this one. The
    // reset comes before arrange, which fills in only the fields its kind needs.
    Pending = {};
    SessionTable = {};
    ReplyFlag = 0;
    c.arrange(buffer);
    Deliver(c.packet, c.sender);
    // Both signs must agree: a stored reply raises the flag and replaces the status, an ignored
    // one does neither.
    EXPECT_EQ(ReplyFlag, c.stored ? 1 : 0);
    EXPECT_EQ(c.status() != kMgmtNoReply, c.stored);
  }
}

// The word 0xFFFE is -2 when read as signed and 65534 when read as unsigned, so the stored int
// shows how it was widened. Code that tests for a negative status would thus miss such a value
// from a write or a login.
TEST_F(DispatchTest, StatusesAreSignedExceptForLoginReadAndWrite) {
  WaitingSet(buffer);
  Deliver(Packet(kSequence, SetReply{kSession, 0xFFFE}));
  EXPECT_EQ(Pending.set.status, -2);
  WaitingWrite(buffer);
  Deliver(Packet(kSequence, WriteBlockReply{kSession, kHandle, 0xFFFE, 2, kOffset}));
  EXPECT_EQ(Pending.write.status, 0xFFFE);
  WaitingLogin(buffer);
  Deliver(Packet(kSequence, SessionPacket{.subtype = kSessionLoginAnswer, .a = 0x8001, .b = 2}));
  EXPECT_EQ(SessionTable.login.status, 0x8001);
  EXPECT_EQ(SessionTable.login.sessionIndex, 2);
}

// Here status is the word sent in the reply and stored is the status expected in Pending
// afterwards. They differ when the list itself is rejected.
struct GetCase {
  const char* name;
  uint16_t status;
  Bytes list;
  int capacity;
  int stored;
  bool copied;
};

// With status 0 or 7 the list is examined: a missing terminator turns the status into 1, and a
// list that does not fit turns it into 8. The 7-byte list fails with capacity 6 and fits with
// exactly 7. Status 5 and 6 are stored as sent and nothing is copied, even when a complete list
// follows.
TEST_F(DispatchTest, AGetReplyListMustHaveItsTerminatorAndFitTheBuffer) {
  const Bytes unterminated = WireList().Add(17, "ap").bytes();
  const GetCase cases[] = {
      {"status 0 and a list", 0, kReplyList, 1514, 0, true},
      {"status 7 and a complete list", 7, kReplyList, 1514, 7, true},
      {"status 7 without terminator", 7, unterminated, 1514, 1, false},
      {"status 0 without terminator", 0, unterminated, 1514, 1, false},
      {"status 5", 5, kReplyList, 1514, 5, false},
      {"status 6", 6, {}, 1514, 6, false},
      {"a list longer than the buffer", 0, kReplyList, 6, 8, false},
      {"a list exactly the buffer", 0, kReplyList, 7, 0, true},
  };
  for (const GetCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The buffer still holds the list of an earlier case, so it is overwritten with a value that
    // cannot pass for a copied one.
    buffer.fill(0xEE);
    WaitingGet(buffer);
    Pending.get.capacity = c.capacity;
    Deliver(RawPacket(kSequence, 3, Body({kSession, c.status}, c.list)));
    EXPECT_EQ(Pending.get.status, c.stored);
    // The copied list begins with tag 17, high byte first: 00 11.
    EXPECT_EQ(buffer[0] == 0x00 && buffer[1] == 0x11, c.copied);
  }
}

TEST_F(DispatchTest, AReadReplyLongerThanTheCapacityGives8AndNoData) {
  WaitingRead(buffer);
  // Less than the 600 bytes in the reply, though the buffer itself could hold them: the length
  // asked for is the limit, not the array.
  Pending.read.length = 512;
  const Bytes data(600, 0x5A);
  Deliver(Packet(kSequence, ReadBlockReply{kSession, kHandle, 0, 600, kOffset, data}));
  EXPECT_EQ(Pending.read.status, kMgmtReplyTooLarge);
  EXPECT_EQ(Pending.read.length, 0);
  EXPECT_EQ(buffer[0], 0);

  // Needed because the oversized reply left the length at 0, which would leave no room for these
  // three bytes.
  WaitingRead(buffer);
  Deliver(Packet(kSequence, ReadBlockReply{kSession, kHandle, 0, 3, kOffset, kThree}));
  EXPECT_EQ(Pending.read.status, kMgmtOk);
  EXPECT_EQ(Pending.read.length, 3);  // its own length, not the one asked
  EXPECT_EQ(buffer[2], 3);
}

// The reply counts as a success and reports 1024 bytes although none were copied, so replyLength
// alone does not prove that replyData was filled.
TEST_F(DispatchTest, ACommandReplyOf1024BytesStoresItsLengthButNoData) {
  WaitingCommand(buffer);
  const Bytes data(1024, 0x5A);
  Deliver(Packet(kSequence, CommandReply{kSession, 0, 1024, data}));
  EXPECT_EQ(Pending.command.status, kMgmtOk);
  EXPECT_EQ(Pending.command.replyLength, 1024);
  EXPECT_EQ(Pending.command.replyData[0], 0);

  WaitingCommand(buffer);
  // A failure status does not hold back the data: the reply with status 6 still stores its two
  // bytes.
  Deliver(RawPacket(kSequence, 21, Body({kSession, 6, 2}, {0x01, 0x00})));
  EXPECT_EQ(Pending.command.status, kMgmtSessionInvalid);
  EXPECT_EQ(Pending.command.replyLength, 2);
  EXPECT_EQ(Pending.command.replyData[0], 0x01);
}

// The answer is 0 when the asker holds the slot it names and 6 otherwise.
struct SessionCheckCase {
  const char* name;
  uint16_t index;
  Mac asker;
  uint16_t answer;
};

// Only slot 3 is held, and by one device. The same slot asked for by another device is refused
// like a free slot, so the owner is compared and not just the use mark. Indexes 0 and 9 get an
// ordinary refusal too.
TEST_F(DispatchTest, ASessionCheckIsAnsweredAtOnceWithTheIdsSwapped) {
  HoldSlot(3, kDeviceMac, kDeviceId);
  const SessionCheckCase cases[] = {
      {"the holder of slot 3", 3, kDeviceMac, 0},
      {"another device", 3, kOtherDeviceMac, 6},
      {"slot 0", 0, kDeviceMac, 6},
      {"slot 9", 9, kDeviceMac, 6},
      {"a free slot", 4, kDeviceMac, 6},
  };
  for (const SessionCheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each case, so that Sent()[0] is the answer to this check and the size of 1 rules
    // out a second packet.
    driver.sent.clear();
    ReplyFlag = 0;
    // The last two arguments are the destination and source ids. In the answer they change places,
    // so 0x22222222 becomes the destination.
    Deliver(Packet(0x4321, SessionPacket{.subtype = kSessionCheck, .a = 0, .b = c.index},
                   0x11111111, 0x22222222),
            c.asker);
    ASSERT_EQ(driver.sent.size(), 1u);
    const SentPacket answer = Sent()[0];
    ASSERT_TRUE(answer.valid);
    EXPECT_EQ(answer.destination, c.asker);
    EXPECT_EQ(answer.header.sequence, 0x4321);
    EXPECT_EQ(answer.header.destinationId, 0x22222222u);
    EXPECT_EQ(answer.header.sourceId, 0x11111111u);
    EXPECT_EQ(answer.header.type, 4);
    // The index is echoed as it was asked, even when no such slot is held.
    EXPECT_EQ(answer.body, Body({kSessionCheckAnswer, c.answer, c.index}));
    EXPECT_EQ(ReplyFlag, 0);
  }
}

// All notices come from kDeviceMac, which holds slot 2. Naming slot 3, index 9 or nothing at all
// must change nothing, and the valid notice comes last so that slot 2 can show this first.
TEST_F(DispatchTest, ALogoutNoticeFreesOnlyTheSendersOwnSlot) {
  HoldSlot(2, kDeviceMac);
  HoldSlot(3, kOtherDeviceMac);
  // A request is left waiting to show that losing the session does not complete it.
  Pending.set.busy = 1;
  Pending.set.status = kMgmtNoReply;
  Deliver(RawPacket(1, 5, Body({3})));
  EXPECT_EQ(SessionTable.entries[3].inUse, 1);
  Deliver(RawPacket(1, 5, Body({9})));
  Deliver(RawPacket(1, 5, {}));
  EXPECT_EQ(SessionTable.entries[2].inUse, 1);
  Deliver(RawPacket(1, 5, Body({2})));
  EXPECT_EQ(SessionTable.entries[2].inUse, 0);
  EXPECT_EQ(SessionTable.entries[2].address.mac, kDeviceMac);  // a freed slot keeps its address
  EXPECT_EQ(ReplyFlag, 0);                                   // a waiting request is not ended
  EXPECT_EQ(Pending.set.status, kMgmtNoReply);
}

// Sets up a waiting discovery with room for three records. The array has a fourth, which lies
// beyond the stated capacity and reveals a write past it.
class DiscoveryDispatchTest : public DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    Pending.discovery.busy = 1;
    Pending.discovery.records = records.data();
    Pending.discovery.capacity = 3;
  }
  // The id goes in as the packet's source id and comes back as the record's deviceId.
  void Reply(const Mac& device, uint32_t id, const Bytes& elements, uint16_t sequence = 77) {
    Deliver(RawPacket(sequence, 1, elements, 0, id), device);
  }
  std::array<ProbeRecord, 4> records{};
};

// The second reply has another id and model but the same MAC address, so the MAC decides what
// counts as one device and the first reply's values stay. The list has no terminator, yet its
// elements are still read.
TEST_F(DiscoveryDispatchTest, CollectsOneRecordPerDevice) {
  const Bytes elements = WireList()
                             .Add(3, "Y-ARC")
                             .Add(4, "t4")
                             .Add(5, "KQ642")
                             .Add(7, "\x02")
                             .Add(0x1202, "office")
                             .Add(8, "t8")
                             .bytes();  // no terminator
  Reply(kDeviceMac, kDeviceId, elements);
  Reply(kDeviceMac, 0x99, WireList().Add(5, "KQ640").bytes());  // the same device again
  ASSERT_EQ(Pending.discovery.count, 1);
  const ProbeRecord& record = records[0];
  EXPECT_EQ(record.address.length, 6);
  EXPECT_EQ(record.address.mac, kDeviceMac);
  EXPECT_EQ(record.address.deviceId, kDeviceId);
  EXPECT_STREQ(record.maker, "Y-ARC");
  EXPECT_STREQ(record.tag4Text, "t4");
  EXPECT_STREQ(record.model, "KQ642");
  EXPECT_EQ(record.devicePattern, 2);
  EXPECT_STREQ(record.deviceName, "office");
  EXPECT_STREQ(record.tag8Text, "t8");
  EXPECT_EQ(ReplyFlag, 0);  // a discovery waits out its timeout
}

// A text needs room for its NUL: 79 characters are kept whole, while 80 are dropped rather than
// cut. The dropped model does not stop the maker behind it from being read, and an empty tag 7
// gives pattern 0.
TEST_F(DiscoveryDispatchTest, TextsOf80BytesOrMoreAndMissingElementsStayEmpty) {
  // Shows that old content of a record is cleared and does not survive when its element is
  // unusable.
  records[0].model[0] = 'x';
  Reply(kDeviceMac, 1,
        WireList().Add(5, std::string(80, 'M')).Add(3, std::string(79, 'Y')).Add(7, "").bytes());
  ASSERT_EQ(Pending.discovery.count, 1);
  EXPECT_STREQ(records[0].model, "");
  EXPECT_EQ(std::string(records[0].maker), std::string(79, 'Y'));
  EXPECT_EQ(records[0].devicePattern, 0);
  EXPECT_STREQ(records[0].deviceName, "");
}

// Four devices answer a discovery with room for three; the fourth is dropped and its record stays
// empty.
TEST_F(DiscoveryDispatchTest, StopsAtTheCapacityAndOnlyWhileADiscoveryWaits) {
  const Mac macs[] = {
      {0, 1, 0, 0, 0, 1}, {0, 1, 0, 0, 0, 2}, {0, 1, 0, 0, 0, 3}, {0, 1, 0, 0, 0, 4}};
  for (const Mac& mac : macs) Reply(mac, mac[5], WireList().Add(5, "KQ640").bytes());
  EXPECT_EQ(Pending.discovery.count, 3);
  EXPECT_EQ(records[3].address.length, 0);
  // Clears the busy mark, then restores the array and capacity, so the missing mark alone explains
  // why the reply is not counted.
  Pending.discovery = {};
  Pending.discovery.records = records.data();
  Pending.discovery.capacity = 3;
  Reply(macs[0], 1, WireList().Add(5, "KQ640").bytes());
  EXPECT_EQ(Pending.discovery.count, 0);
}

}  // namespace
}  // namespace devlink
