// Fault rules of the emulated devices: what each action does to the answer.
#include <gtest/gtest.h>

#include <functional>

#include "link/codec/byte_order.h"
#include "link/codec/element_list.h"
#include "tests/netns/emulator_harness.h"

namespace kqemutest {
namespace {

// Sets up one KQ640 device that answers without delay, and logs in before a test adds its rules.
// The login therefore can't be hit by a fault, and the polls start from a valid session.
class EmulatorFaultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness_.Must("add mac=02:00:00:00:00:01 model=KQ640 reply_ms=0");
    session_ = harness_.LogIn();
    // A session of 0 means that the login failed, and the polls would then prove nothing.
    ASSERT_NE(session_, 0);
  }

  // Asks for four tags and ends the list with 0xFFFF. The caller picks the sequence, because
  // several rules depend on whether it is repeated or new.
  Bytes StatusPoll(uint16_t sequence) {
    return harness_.Frame(
        devlink::GetRequest{session_, std::vector<uint16_t>{102, 97, 100, 18, 0xFFFF}}, sequence);
  }

  EmulatorHarness harness_;
  uint16_t session_ = 0;
};

// The rule is only the end of a "fault add" line; the loop puts the device and the type in front.
struct FrameFaultCase {
  const char* rule;
  std::function<void(const Reply&)> check;
};

// Each rule acts on the status poll; the check looks at the one frame sent.
TEST_F(EmulatorFaultsTest, ActionsOnOneReply) {
  const Bytes pcMac(kPc.bytes.begin(), kPc.bytes.end());
  const FrameFaultCase cases[] = {
      {"status=7",
       [](const Reply& r) {
         // A failed ASSERT leaves just this lambda, so the loop goes on with the next rule.
         ASSERT_TRUE(r.valid);
         // The body holds the session in bytes 0 and 1, the status in bytes 2 and 3, and the
         // element list from byte 4.
         EXPECT_EQ(devlink::ReadBe16(&r.body[2]), 7);
         // Four elements of 4 bytes each (tag 2, length 1, value 1) and the 2-byte terminator make
         // 18.
         EXPECT_EQ(r.body.size(), 4u + 18);  // the list is still there
       }},
      {"status=7 omit-term=1",
       [](const Reply& r) {
         ASSERT_TRUE(r.valid);
         std::span<const uint8_t> list(r.body.data() + 4, r.body.size() - 4);
         // With the terminator left out, the search runs to the end of the list and finds nothing.
         EXPECT_FALSE(devlink::FindElement(list, list.size(), 0xFFFF).has_value());
       }},
      {"status=6",
       [](const Reply& r) {
         ASSERT_TRUE(r.valid);
         // Unlike status 7, status 6 takes the element list away and leaves its terminator.
         EXPECT_EQ(devlink::ReadBe16(&r.body[2]), 6);
         EXPECT_EQ(r.body.size(), 6u);  // session, status, terminator
       }},
      {"seq=+1",
       [](const Reply& r) {
         ASSERT_TRUE(r.valid);
         // The request goes out with sequence 500, and the rule adds 1 to that.
         EXPECT_EQ(r.header.sequence, 501);
       }},
      {"session=+1", [](const Reply& r) { EXPECT_EQ(devlink::ReadBe16(r.body.data()), 2); }},
      {"crc=1", [](const Reply& r) { EXPECT_FALSE(r.valid); }},
      {"magic=1", [](const Reply& r) { EXPECT_FALSE(r.valid); }},
      {"L=+40", [](const Reply& r) { EXPECT_FALSE(r.valid); }},
      {"truncate=35",
       [](const Reply& r) {
         // The 14-byte Ethernet header counts towards the 35, so the cut falls inside the packet.
         EXPECT_EQ(r.frame.size(), 35u);  // a 21-byte payload, not padded
         EXPECT_FALSE(r.valid);
       }},
      {"truncate=14", [](const Reply& r) { EXPECT_EQ(r.frame.size(), 14u); }},
      {"bodycut=2",
       [](const Reply& r) {
         ASSERT_TRUE(r.valid);  // L and CRC kept consistent
         // The number is what remains of the body, not what is removed: just the session is left
         // of 22 bytes.
         EXPECT_EQ(r.body.size(), 2u);
       }},
      {"pad=9",
       [](const Reply& r) {
         ASSERT_TRUE(r.valid);
         // The 22 is the body of 4 + 18 bytes. With the 9 bytes of padding at the end the frame
         // has 64 bytes, and the padding doesn't make the packet invalid.
         EXPECT_EQ(r.frame.size(), 14u + 17 + 22 + 2 + 9);
       }},
      {"oversize=1",
       [](const Reply& r) {
         // One byte more than the longest Ethernet frame, around a packet that is still valid, so
         // the length is the only fault.
         EXPECT_EQ(r.frame.size(), 1515u);
         EXPECT_TRUE(r.valid);
       }},
      {"ethertype=0x0800",
       [](const Reply& r) { EXPECT_EQ(devlink::ReadBe16(&r.frame[12]), 0x0800); }},
      {"from=02:00:00:00:00:99",
       [](const Reply& r) { EXPECT_EQ(r.source(), *Mac::Parse("02:00:00:00:00:99")); }},
      {"bcast=1", [](const Reply& r) { EXPECT_TRUE(r.destination().IsBroadcast()); }},
      {"to=02:00:00:00:10:07",
       [](const Reply& r) { EXPECT_EQ(r.destination(), *Mac::Parse("02:00:00:00:10:07")); }},
      {"rtype=7",
       [](const Reply& r) {
         // The packet still passes its checks, so a receiver has to notice the wrong type itself.
         ASSERT_TRUE(r.valid);
         EXPECT_EQ(r.header.type, 7);
       }},
      {"del-elem=18",
       [](const Reply& r) {
         std::span<const uint8_t> list(r.body.data() + 4, r.body.size() - 4);
         // A tag that is absent gives the position of the terminator. Without tag 18 the list has
         // 14 bytes, so the search ends at 12.
         EXPECT_EQ(*devlink::FindElement(list, list.size(), 18), list.size() - 2);  // none
       }},
      {"add-elem=49:21",
       [](const Reply& r) {
         std::span<const uint8_t> list(r.body.data() + 4, r.body.size() - 4);
         devlink::MgmtElementRecord record;
         ASSERT_TRUE(devlink::CopyElement(list, list.size(), 49, record, 259));
         // In the rule the tag is decimal and the value is hex, so 49:21 adds tag 49 with the byte
         // 0x21.
         EXPECT_EQ(record.value[0], 0x21);
       }},
  };
  for (const FrameFaultCase& c : cases) {
    SCOPED_TRACE(c.rule);
    // Rules stay until they are cleared, so without this each case would add its fault to the
    // earlier ones.
    harness_.Must("fault clear");
    harness_.Must(std::string("fault add dev=02:00:00:00:00:01 type=2 ") + c.rule);
    std::vector<Reply> replies = harness_.Exchange(StatusPoll(500));
    // Must stop here on a mismatch, because the check reads the first reply.
    ASSERT_EQ(replies.size(), 1u);
    c.check(replies[0]);
  }
}

TEST_F(EmulatorFaultsTest, DropSilencesTheKindOnly) {
  harness_.Must("fault add type=2 drop=1");
  EXPECT_TRUE(harness_.Exchange(StatusPoll(1)).empty());
  EXPECT_EQ(harness_.Exchange(harness_.Discovery(2)).size(), 1u);
}

TEST_F(EmulatorFaultsTest, AnswersOnlyTheThirdCopyOfOneSequence) {
  // A copy is a repeat of the same sequence: copies 1 and 2 of sequence 30 are dropped and the
  // third gets through.
  harness_.Must("fault add type=2 copy=1-2 drop=1");
  EXPECT_TRUE(harness_.Exchange(StatusPoll(30)).empty());
  EXPECT_TRUE(harness_.Exchange(StatusPoll(30)).empty());
  std::vector<Reply> third = harness_.Exchange(StatusPoll(30));
  ASSERT_EQ(third.size(), 1u);
  EXPECT_EQ(third[0].header.sequence, 30);
  EXPECT_TRUE(harness_.Exchange(StatusPoll(31)).empty());  // a new request starts at copy 1
}

TEST_F(EmulatorFaultsTest, CountAndNthLimitWhenARuleActs) {
  harness_.Must("fault add type=2 status=7 count=1");
  harness_.Must("fault add type=2 nth=3 drop=1");
  std::vector<int> statuses;
  for (uint16_t sequence = 40; sequence < 44; ++sequence) {
    std::vector<Reply> replies = harness_.Exchange(StatusPoll(sequence));
    // The value -1 stands for no reply, so a drop can be told from any status.
    statuses.push_back(replies.empty() ? -1 : devlink::ReadBe16(&replies[0].body[2]));
  }
  // Poll 40 uses up the first rule's single count. Poll 42 is the third match of the second rule,
  // which also counted poll 40, and is dropped; 41 and 43 pass unchanged.
  EXPECT_EQ(statuses, (std::vector<int>{7, 0, -1, 0}));
}

TEST_F(EmulatorFaultsTest, DelayedAndDuplicatedReplies) {
  // The first frame is due at 500 ms and its duplicate at 600. The two steps of 1 ms check both
  // times exactly, and count=1 covers the pair as one use of the rule.
  harness_.Must("fault add type=2 delay=500 dup=1 gap=100 count=1");
  EXPECT_TRUE(harness_.Exchange(StatusPoll(60), 499).empty());
  std::vector<Reply> first = harness_.Advance(1);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_TRUE(harness_.Advance(99).empty());
  std::vector<Reply> second = harness_.Advance(1);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].frame, first[0].frame);
}

TEST_F(EmulatorFaultsTest, PreviousSequenceIsTheClientsRequestBeforeThisOne) {
  // This poll runs before the rule exists; the emulator must remember its sequence so that the
  // next answer can carry it.
  harness_.Exchange(StatusPoll(70));
  harness_.Must("fault add type=2 seq=prev");
  std::vector<Reply> replies = harness_.Exchange(StatusPoll(71));
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].header.sequence, 70);
}

TEST_F(EmulatorFaultsTest, MatchesCommandCodeFileAndTag) {
  harness_.Must("set dev=02:00:00:00:00:01 scan_ms=0");
  harness_.Must("fault add cmd=0x1005 data=0100");
  harness_.Must("fault add file=ap.img status=9");
  harness_.Must("fault add tag=97 status=12");
  EXPECT_EQ(harness_.Command(session_, {0x10, 0x05}).second, HexBytes("0100"));
  // The same kind of request with another code must be left alone, so this one still gets status
  // 0.
  EXPECT_EQ(harness_.Command(session_, {0x10, 0x02}).first, 0);
  Reply open = harness_.Ask(devlink::OpenFileRequest{session_, 2, "ap.img"});
  EXPECT_EQ(devlink::ReadBe16(&open.body[2]), 9);
  // Only the file name differs from the refused request, which shows that the rule goes by the
  // name.
  open = harness_.Ask(devlink::OpenFileRequest{session_, 2, "ap.cfg"});
  EXPECT_EQ(devlink::ReadBe16(&open.body[2]), 0);
  std::vector<Reply> poll = harness_.Exchange(StatusPoll(80));
  ASSERT_EQ(poll.size(), 1u);
  // The rule on tag 97 applies because the poll asks for that tag among others.
  EXPECT_EQ(devlink::ReadBe16(&poll[0].body[2]), 12);
}

TEST_F(EmulatorFaultsTest, ReadAndCommandLengthsCanLie) {
  uint16_t session = session_;
  harness_.Must("fault add type=12 length=+100");
  Reply opened = harness_.Ask(devlink::OpenFileRequest{session, 1, "ap.cfg"});
  uint16_t handle = devlink::ReadBe16(&opened.body[4]);
  Reply read = harness_.Ask(devlink::ReadBlockRequest{session, handle, 16, 0});
  // The length field claims 16 + 100 bytes. It sits at offset 6, after session, handle and status.
  EXPECT_EQ(devlink::ReadBe16(&read.body[6]), 116);
  // The 12 bytes are the fixed fields: four of 2 bytes and the 4-byte offset.
  EXPECT_EQ(read.body.size(), 12u + 16);  // the data are 16 bytes all the same
}

TEST_F(EmulatorFaultsTest, LoginIndexOutsideTheSlots) {
  harness_.Must("fault add type=4 index=9");
  std::vector<Reply> replies = harness_.Exchange(harness_.Login("admin", 90));
  ASSERT_EQ(replies.size(), 1u);
  devlink::MgmtBodyReader reader = replies[0].Reader();
  reader.U16();
  // The login still reports success; only the index after the status is replaced by the rule's 9.
  EXPECT_EQ(reader.U16(), 0);
  EXPECT_EQ(reader.U16(), 9);
}

TEST_F(EmulatorFaultsTest, SessionCheckGoesOutJustBeforeTheReply) {
  harness_.Must("fault add type=2 pre=sessioncheck:3 count=1");
  std::vector<Reply> replies = harness_.Exchange(StatusPoll(95));
  // Both frames come from one request: the session check of type 4 first, then the normal reply of
  // type 3. The 3 in the rule is the session that the check asks about.
  ASSERT_EQ(replies.size(), 2u);
  ASSERT_TRUE(replies[0].valid);
  EXPECT_EQ(replies[0].header.type, 4);
  EXPECT_EQ(replies[0].header.destinationId, kPcId);
  devlink::MgmtBodyReader reader = replies[0].Reader();
  EXPECT_EQ(reader.U16(), devlink::kSessionCheck);
  EXPECT_EQ(reader.U16(), 0);
  EXPECT_EQ(reader.U16(), 3);
  EXPECT_EQ(replies[1].header.type, 3);
}

TEST_F(EmulatorFaultsTest, RebootFirstLeavesTheRequestUnansweredAndTheDeviceBooting) {
  harness_.Must("set dev=02:00:00:00:00:01 boot_ms=200");
  // The device reboots before it would answer, so the command is never acknowledged.
  harness_.Must("fault add cmd=0x0100 reboot-first=1");
  Bytes code{0x01, 0x00};
  EXPECT_TRUE(
      harness_.Exchange(harness_.Frame(devlink::CommandRequest{session_, 2, code}, 99)).empty());
  EXPECT_TRUE(harness_.Exchange(harness_.Discovery(100), 100).empty());
  // The 100 ms of the discovery above and these 100 ms cover the boot time of 200, so the next
  // discovery is answered.
  harness_.Advance(100);
  EXPECT_EQ(harness_.Exchange(harness_.Discovery(101)).size(), 1u);
}

TEST_F(EmulatorFaultsTest, RefusesRulesWithoutActionOrWithUnknownKeys) {
  // In order: no action, an unknown key, a range that runs backwards, a MAC that can't be parsed,
  // and a seq value that is neither a number nor prev.
  for (const char* line :
       {"fault add type=2", "fault add type=2 explode=1", "fault add copy=3-1 drop=1",
        "fault add dev=nonsense drop=1", "fault add type=2 seq=later"}) {
    kqemu::ControlAnswer answer = harness_.Control(line);
    EXPECT_EQ(answer.lines[0].rfind("err", 0), 0u) << line;
  }
}

}  // namespace
}  // namespace kqemutest
