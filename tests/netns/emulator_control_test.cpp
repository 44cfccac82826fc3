// The control verbs, the log and the waits of the emulator.
#include <gtest/gtest.h>

#include "tests/netns/emulator_harness.h"
#include "tools/emulator/client/kqemu_client.h"
#include "tools/emulator/core/command_line.h"
#include "tools/emulator/core/config_file.h"

namespace kqemutest {
namespace {

bool IsOk(const kqemu::ControlAnswer& answer) {
  // Matching at position 0 accepts both a bare "ok" and an "ok" followed by fields. An answer
  // without lines counts as not ok.
  return !answer.lines.empty() && answer.lines[0].rfind("ok", 0) == 0;
}

TEST(CommandLine, SplitsVerbWordsAndQuotedValues) {
  kqemu::CommandLine line =
      kqemu::CommandLine::Parse("fault add  dev=02:00:00:00:00:01 name=\"my ap\" empty=");
  EXPECT_EQ(line.verb, "fault add");
  // The doubled blank yields no empty argument, and both words before the first key=value pair
  // belong to the verb.
  ASSERT_EQ(line.arguments.size(), 3u);
  EXPECT_EQ(line.Get("name"), "my ap");
  EXPECT_EQ(line.Get("empty"), "");
  // A key given without a value returns an empty string, while an absent key returns no value at
  // all, so callers can tell the two apart.
  EXPECT_FALSE(line.Get("missing").has_value());
  // The words without "=" must not disturb the fields around them.
  EXPECT_EQ(kqemu::ParseFields("ok n=3 name=\"a b\" lone")["name"], "a b");
}

TEST(ConfigFile, RoundTripsTheStoredElements) {
  kqemu::ElementMap stored = kqemu::FactoryElements("KQ640+", 0, *Mac::Parse("02:00:00:00:00:05"));
  stored[20] = kqemu::TextField("round trip", 34);
  Bytes file = kqemu::SerializeConfig("KQ640+", stored, 3000);
  EXPECT_EQ(file.size(), 3000u);
  // The target starts with another MAC, ending in 06. It can equal the stored map afterwards only
  // if the parse has replaced that default and the text in tag 20.
  kqemu::ElementMap parsed = kqemu::FactoryElements("KQ640+", 0, *Mac::Parse("02:00:00:00:00:06"));
  EXPECT_EQ(kqemu::ParseConfig(file, "KQ640+", parsed), kqemu::ConfigCheck::kOk);
  EXPECT_EQ(parsed, stored);
  EXPECT_EQ(kqemu::ParseConfig(file, "KQ640", parsed), kqemu::ConfigCheck::kWrongModel);
  // The model is right this time, so the missing bytes alone lead to kBadFile.
  Bytes cut(file.begin(), file.begin() + 100);
  EXPECT_EQ(kqemu::ParseConfig(cut, "KQ640+", parsed), kqemu::ConfigCheck::kBadFile);
}

// Every test gets a new harness, so devices, rules and log records don't carry over and each test
// adds the devices it needs.
class EmulatorControlTest : public ::testing::Test {
 protected:
  EmulatorHarness harness_;
};

TEST_F(EmulatorControlTest, RefusesWhatItCannotDo) {
  harness_.Must("add mac=02:00:00:00:00:01");
  // One device exists, the one ending in 01. Lines that name 77 fail because no such device is
  // found; those that name 01 must fail for another reason, such as an unknown key, a value that
  // can't be parsed or a tag it doesn't have.
  const char* refused[] = {
      "explode",
      "add model=KQ640",
      "add mac=02:00:00:00:00:01",             // exists
      "add mac=02:00:00:00:00:00 count=3",     // the second one exists
      "add mac=02:00:00:00:00:09 iface=eth7",  // not served
      "add mac=02:00:00:00:00:09 iface=@2",    // two interfaces: @0 and @1
      "add mac=02:00:00:00:00:09 reply_ms=soon",
      "set dev=02:00:00:00:00:01 colour=red",
      "set dev=02:00:00:00:00:77 present=0",
      "set present=0",
      "elem dev=02:00:00:00:00:01 tag=17 hex=zz",
      "elem? dev=02:00:00:00:00:01 tag=9999",
      "file dev=02:00:00:00:00:01 name=other",
      "send dev=02:00:00:00:00:01 kind=sessioncheck b=1",  // nobody spoke to it yet
      "log since=x",
  };
  for (const char* line : refused) {
    kqemu::ControlAnswer answer = harness_.Control(line);
    ASSERT_FALSE(answer.lines.empty());
    // The blank after "err" is part of the match, so a bare "err" without a reason would fail.
    EXPECT_EQ(answer.lines[0].rfind("err ", 0), 0u) << line << " -> " << answer.lines[0];
  }
}

TEST_F(EmulatorControlTest, AddsConsecutiveDevicesAndResolvesInterfaceIndexes) {
  // Counting up carries into the next byte: fe, ff, then 01:00. The ids count along from decimal
  // 100, so the third device has 102, listed in hex as 00000066.
  harness_.Must("add mac=02:00:00:00:00:fe count=3 iface=@1 model=KQ640+ id=100");
  kqemu::ControlAnswer devices = harness_.Control("devices");
  ASSERT_EQ(devices.lines.size(), 5u);  // ok, three lines, "."
  EXPECT_EQ(devices.lines[0], "ok lines=3");
  EXPECT_NE(devices.lines[3].find("mac=02:00:00:00:01:00 id=00000066 iface=dv1"), std::string::npos)
      << devices.lines[3];
  EXPECT_EQ(devices.lines[4], ".");
  // The index @1 stands for dv1, so a discovery on dv0 finds nobody and one on dv1 finds all
  // three.
  EXPECT_TRUE(harness_.Exchange(harness_.Discovery(1), 50, "dv0").empty());
  EXPECT_EQ(harness_.Exchange(harness_.Discovery(2), 50, "dv1").size(), 3u);
}

TEST_F(EmulatorControlTest, ElementsCanBeWrittenAndReadPerMap) {
  harness_.Must("add mac=02:00:00:00:00:01");
  harness_.Must("elem dev=02:00:00:00:00:01 tag=102 hex=37");
  // Without map= the write and the read use the running value; the stored map still has 00, as the
  // next check shows. With map=all the write reaches the factory map too.
  EXPECT_EQ(harness_.Control("elem? dev=02:00:00:00:00:01 tag=102").lines[0], "ok hex=37 length=1");
  EXPECT_EQ(harness_.Control("elem? dev=02:00:00:00:00:01 tag=102 map=stored").lines[0],
            "ok hex=00 length=1");
  harness_.Must("elem dev=02:00:00:00:00:01 tag=102 hex=20 map=all");
  EXPECT_EQ(harness_.Control("elem? dev=02:00:00:00:00:01 tag=102 map=factory").lines[0],
            "ok hex=20 length=1");
}

TEST_F(EmulatorControlTest, FileReportsLengthAndDigest) {
  harness_.Must("add mac=02:00:00:00:00:01");
  // A known file name that holds no data yet is reported with length 0; it is not refused like the
  // unknown name "other" in the refusal test.
  EXPECT_EQ(harness_.Control("file dev=02:00:00:00:00:01 name=ap.img").lines[0],
            "ok length=0 "
            "sha256=e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST_F(EmulatorControlTest, LogRecordsCanBeFilteredFromAMark) {
  harness_.Must("add mac=02:00:00:00:00:01 reply_ms=0");
  // This exchange lies before the mark, so its records show whether since= really leaves older
  // ones out.
  harness_.Exchange(harness_.Discovery(1));
  // Next() is the number the next record will get, so since= with this value includes that record.
  uint64_t mark = harness_.emulator().Log().Next();
  EXPECT_EQ(harness_.Control("log mark").lines[0], "ok next=" + std::to_string(mark));
  harness_.LogIn("wrong");
  harness_.LogIn();
  kqemu::ControlAnswer all = harness_.Control("log since=" + std::to_string(mark));
  // Two logins, each logged once as received and once as answered, make four records.
  EXPECT_EQ(all.lines[0], "ok lines=4");
  kqemu::ControlAnswer refused =
      harness_.Control("log since=" + std::to_string(mark) + " dir=tx status=5");
  // One match makes three lines: the "ok" line, the record and the closing ".". It is the answer
  // to the wrong password, the one reply with status 5.
  ASSERT_EQ(refused.lines.size(), 3u);
  std::map<std::string, std::string> fields = kqemu::ParseFields(refused.lines[1]);
  EXPECT_EQ(fields["type"], "4");
  EXPECT_EQ(fields["dev"], "02:00:00:00:00:01");
  EXPECT_EQ(fields["len"], "60");
  kqemu::ControlAnswer received = harness_.Control("log type=4 dir=rx");
  ASSERT_EQ(received.lines.size(), 4u);
  // Without since= both logins match. Index 1 is the refused one, and index 2 the accepted one.
  fields = kqemu::ParseFields(received.lines[2]);
  EXPECT_EQ(fields["idmatch"], "1");
  EXPECT_EQ(fields["action"], "replied");
  EXPECT_EQ(fields["result"], "ok");
  harness_.Must("log clear");
  EXPECT_EQ(harness_.Control("log").lines[0], "ok lines=0");
}

TEST_F(EmulatorControlTest, WaitIsAnsweredOnceEnoughRecordsMatchOrTheTimeIsUp) {
  harness_.Must("add mac=02:00:00:00:00:01 reply_ms=5");
  kqemu::ControlAnswer met = harness_.Control("wait dir=rx count=0");
  // A count of 0 is met before anything happens, so the answer comes at once and no wait is left
  // open.
  EXPECT_EQ(met.lines, std::vector<std::string>{"ok count=0"});

  kqemu::ControlAnswer pending = harness_.Control("wait type=1 dir=tx count=2 timeout=1000");
  // A wait that isn't met yet returns a handle instead of blocking; the caller asks CheckWait
  // again as time goes on.
  ASSERT_TRUE(pending.wait.has_value());
  harness_.Exchange(harness_.Discovery(1));
  // One discovery gives one sent record of type 1, and two are wanted.
  EXPECT_FALSE(harness_.emulator().CheckWait(*pending.wait, harness_.now).has_value());
  harness_.Exchange(harness_.Discovery(1));
  EXPECT_EQ(harness_.emulator().CheckWait(*pending.wait, harness_.now), "ok count=2");

  kqemu::ControlAnswer late = harness_.Control("wait type=9 timeout=100");
  ASSERT_TRUE(late.wait.has_value());
  // The limit is inclusive: a wait of 100 ms has timed out at exactly now + 100.
  EXPECT_EQ(harness_.emulator().CheckWait(*late.wait, harness_.now + 100), "err timeout count=0");
}

TEST_F(EmulatorControlTest, UnsolicitedSessionCheckAndItsAnswer) {
  harness_.Must("add mac=02:00:00:00:00:01 reply_ms=0");
  // The login has to come first: it yields the session and tells the device which PC to write to.
  // Without it the send is refused.
  uint16_t session = harness_.LogIn();
  harness_.Must("send dev=02:00:00:00:00:01 kind=sessioncheck b=" + std::to_string(session));
  std::vector<Reply> sent = harness_.Advance(1);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_TRUE(sent[0].valid);
  EXPECT_EQ(sent[0].destination(), kPc);
  EXPECT_EQ(sent[0].header.destinationId, kPcId);
  devlink::MgmtBodyReader reader = sent[0].Reader();
  EXPECT_EQ(reader.U16(), devlink::kSessionCheck);

  // The program's answer (subtype 4) is taken and logged, never answered.
  std::vector<Reply> none = harness_.Exchange(harness_.Frame(
      devlink::SessionPacket{devlink::kSessionCheckAnswer, 0, session}, sent[0].header.sequence));
  EXPECT_TRUE(none.empty());
  kqemu::ControlAnswer logged = harness_.Control("log info=sessioncheck-answer");
  // Exactly one record matches, between the "ok" line and the closing ".".
  ASSERT_EQ(logged.lines.size(), 3u);
  EXPECT_NE(logged.lines[1].find("a=0 b=" + std::to_string(session)), std::string::npos);

  harness_.Must("send dev=02:00:00:00:00:01 kind=logout s=4");
  sent = harness_.Advance(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].header.type, 5);
}

TEST_F(EmulatorControlTest, FaultsAreListedAndCleared) {
  harness_.Must("fault add type=2 status=7 count=2");
  harness_.Must("fault add type=20 drop=1");
  kqemu::ControlAnswer list = harness_.Control("fault list");
  ASSERT_EQ(list.lines.size(), 4u);
  // Ids start at 1 in the order of adding, and left begins at the rule's count and shows how often
  // it may still act.
  EXPECT_EQ(list.lines[1], "id=1 matched=0 applied=0 left=2 type=2 status=7 count=2");
  EXPECT_TRUE(IsOk(harness_.Control("fault clear id=1")));
  // An id that has already been cleared is an error, while clearing without an id, as below,
  // removes whatever is left.
  EXPECT_FALSE(IsOk(harness_.Control("fault clear id=1")));
  harness_.Must("fault clear");
  EXPECT_EQ(harness_.Control("fault list").lines[0], "ok lines=0");
}

}  // namespace
}  // namespace kqemutest
