// The emulated device's side of the protocol, without sockets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "link/codec/element_list.h"
#include "tests/netns/emulator_harness.h"

namespace kqemutest {
namespace {

using devlink::MgmtPacketType;

// The configuration tag list of a device open: 51 tags, 259 twice.
const std::vector<uint16_t> kConfigTags = {
    1,   2,   259, 260, 259, 97,  102, 17,  18, 29, 19, 20, 22, 23,  24,  21,    33,  34,
    41,  35,  36,  37,  38,  39,  40,  65,  66, 67, 49, 50, 51, 129, 130, 131,   132, 133,
    134, 135, 136, 137, 161, 162, 163, 164, 81, 82, 83, 84, 85, 86,  87,  0xFFFF};

// Checks the emulated device by sending it request frames and comparing its replies with fixed
// bytes, statuses and sizes. The test framework builds a new fixture for each test, so the
// emulator, the simulated clock and the sequence counter in harness_ start afresh and SetUp adds
// one device. A typical test sets the device up through control lines, logs in for a session
// index, then passes that index to the helpers, which build a request, let the harness move the
// clock and read the reply word by word. Those helpers send from kPc to kDevice, so a test with
// another client or device has to build its own frames.
class EmulatorProtocolTest : public ::testing::Test {
 protected:
  // With the harness's jitter of 0, a reply delay of 2 ms falls well inside the 50 ms that an
  // exchange waits by default.
  void SetUp() override { harness_.Must("add mac=02:00:00:00:00:01 model=KQ640 reply_ms=2"); }

  // Gets the tags (terminated) and returns the element list of the reply.
  Bytes GetList(uint16_t session, std::vector<uint16_t> tags, uint16_t* status = nullptr) {
    // The list needs at least one tag, because back() has no meaning on an empty vector. A caller
    // that already ends its list with 0xFFFF gets no second terminator.
    if (tags.back() != 0xFFFF) tags.push_back(0xFFFF);
    Reply reply = harness_.Ask(devlink::GetRequest{session, tags});
    devlink::MgmtBodyReader reader = reply.Reader();
    // The reply body is the session word, the status word, then the elements, so one word is
    // skipped to reach the status.
    reader.U16();
    uint16_t got = reader.U16();
    if (status != nullptr) *status = got;
    std::span<const uint8_t> rest = reader.Rest();
    return Bytes(rest.begin(), rest.end());
  }

  // Returns the value of a single tag. An empty result can mean either that the tag is missing
  // from the reply or that it came with length 0.
  Bytes Element(uint16_t session, uint16_t tag) {
    Bytes list = GetList(session, {tag});
    devlink::MgmtElementRecord record;
    if (!devlink::CopyElement(list, list.size(), tag, record, devlink::kElementRecordCapacity)) {
      return {};
    }
    return Bytes(record.value.begin(), record.value.begin() + record.length);
  }

  // wordIndex is the number of 16-bit words before the status: 1 for login and set replies, 2 for
  // write and close replies, where a handle follows the session.
  uint16_t Status(const Reply& reply, size_t wordIndex) {
    devlink::MgmtBodyReader reader = reply.Reader();
    for (size_t i = 0; i < wordIndex; ++i) reader.U16();
    return reader.U16();
  }

  // Sets elements given as (tag, bytes); returns the set status.
  uint16_t SetElements(uint16_t session, const kqemu::ElementList& elements) {
    // PutElement is not told where the buffer ends, so all elements and the two terminator bytes
    // must fit in 1600 bytes. Each value must also stay within 255 bytes, since its length is cast
    // to one byte.
    Bytes list(1600);
    uint8_t* at = list.data();
    for (const auto& [tag, value] : elements) {
      at = devlink::PutElement(tag, static_cast<uint8_t>(value.size()), value.data(), at);
    }
    // Both bytes of 0xFFFF are equal, so a plain memcpy gives the right bytes on a host of either
    // byte order.
    uint16_t terminator = 0xFFFF;
    std::memcpy(at, &terminator, 2);
    list.resize(static_cast<size_t>(at - list.data()) + 2);
    return Status(harness_.Ask(devlink::SetRequest{session, list}), 1);
  }

  // Returns the handle and the 32-bit size from the reply. For a read the size is the file's
  // length, for a write the room the device offers: ap.cfg gives 3000 and 4096.
  std::pair<uint16_t, uint32_t> Open(uint16_t session, const char* name, uint8_t mode,
                                     uint16_t* status = nullptr) {
    Reply reply = harness_.Ask(devlink::OpenFileRequest{session, mode, name});
    devlink::MgmtBodyReader reader = reply.Reader();
    reader.U16();
    uint16_t got = reader.U16();
    if (status != nullptr) *status = got;
    uint16_t handle = reader.U16();
    uint32_t size = reader.U32();
    return {handle, size};
  }

  // The status is the third word of the reply, after the session and the handle.
  uint16_t Write(uint16_t session, uint16_t handle, uint32_t offset, const Bytes& data) {
    return Status(harness_.Ask(devlink::WriteBlockRequest{
                      session, handle, static_cast<uint16_t>(data.size()), offset, data}),
                  2);
  }

  // Reads the reply as session, handle, status, count, 32-bit offset and data. The result has the
  // count the device reports, which can be smaller than the length asked for.
  Bytes Read(uint16_t session, uint16_t handle, uint32_t offset, uint16_t length,
             uint16_t* status = nullptr) {
    Reply reply = harness_.Ask(devlink::ReadBlockRequest{session, handle, length, offset});
    devlink::MgmtBodyReader reader = reply.Reader();
    reader.U16();
    reader.U16();
    uint16_t got = reader.U16();
    if (status != nullptr) *status = got;
    uint16_t count = reader.U16();
    reader.U32();
    std::span<const uint8_t> data = reader.Bytes(count);
    return Bytes(data.begin(), data.end());
  }

  // Reads a whole file in 1024-byte blocks, as the program does.
  Bytes ReadFile(uint16_t session, const char* name) {
    auto [handle, size] = Open(session, name, devlink::kFileModeRead);
    Bytes file;
    // A size of 3000 gives requests for 1024, 1024 and 952 bytes. The offset moves by 1024
    // whatever came back, so the device must not be limited to shorter reads.
    for (uint32_t offset = 0; offset < size; offset += 1024) {
      Bytes block =
          Read(session, handle, offset, static_cast<uint16_t>(std::min(1024u, size - offset)));
      file.insert(file.end(), block.begin(), block.end());
    }
    harness_.Ask(devlink::CloseFileRequest{session, handle});
    return file;
  }

  // Returns void because ASSERT_EQ needs that. A failed block ends only this helper; the calling
  // test runs on with the file partly written.
  void WriteBlocks(uint16_t session, uint16_t handle, const Bytes& file) {
    for (size_t offset = 0; offset < file.size(); offset += 1024) {
      Bytes block(file.begin() + static_cast<long>(offset),
                  file.begin() + static_cast<long>(std::min(file.size(), offset + 1024)));
      ASSERT_EQ(Write(session, handle, static_cast<uint32_t>(offset), block), 0);
    }
  }

  EmulatorHarness harness_;
};

// The request and the expected reply are written out as bytes, so an error shared by the codec's
// builder and its reader cannot cancel itself out.
TEST_F(EmulatorProtocolTest, AnswersTheGoldenDiscoveryRequestByteForByte) {
  harness_.Must("set dev=02:00:00:00:00:01 name=AP1");
  // The 42 bytes are 14 of Ethernet header, 13 up to and including the length word, the 13 which
  // that word (000d) counts, and 2 of CRC.
  Bytes request = HexBytes(
      "ffffffffffff"
      "020000001000"
      "aaaa"
      "f600"
      "00"
      "00000000"
      "00000000"
      "000d"
      "0001"
      "0000"
      "000300"
      "000400"
      "000500"
      "bdf3");
  ASSERT_EQ(request.size(), 42u);  // a discovery frame is not padded by the program's side
  std::vector<Reply> replies = harness_.Exchange(request);
  ASSERT_EQ(replies.size(), 1u);

  // The length word 0025 is 37: two leading words make 4, and the five elements take 8, 7, 8, 4
  // and 6 bytes, each with a two-byte tag and a one-byte length. A changed name or model changes
  // this word too.
  Bytes expected = HexBytes(
      "020000001000"
      "020000000001"
      "aaaa"
      "f600"
      "00"
      "00000000"
      "00000001"
      "0025"
      "0001"
      "0001"
      "0003"
      "05"
      "592d415243"  // maker "Y-ARC"
      "0004"
      "04"
      "574c414e"  // "WLAN"
      "0005"
      "05"
      "4b51363430"  // model "KQ640"
      "0007"
      "01"
      "02"  // role: station
      "1202"
      "03"
      "415031");  // name "AP1"
  // The CRC covers the 37 bytes that start right after the length word, at offset 14 + 13, and is
  // sent high byte first.
  uint16_t crc = BitwiseCrc16(&expected[14 + 13], 0x25);
  expected.push_back(static_cast<uint8_t>(crc >> 8));
  expected.push_back(static_cast<uint8_t>(crc));
  EXPECT_EQ(replies[0].frame, expected);
}

// A role given in the settings overrides the one that follows from the model.
TEST_F(EmulatorProtocolTest, ReportsTheRoleOfEachModel) {
  struct Case {
    const char* settings;
    std::optional<uint8_t> role;
  };
  const Case cases[] = {
      {"model=KQ640", 2},        {"model=KQ640S", 2},
      {"model=KQ640+", 1},       {"model=KQ640S+", 1},
      {"model=KQ642", 1},        {"model=KQ642 role=2", 2},
      {"model=KQ642 role=3", 3}, {"model=KQ642 role=none", std::nullopt},
  };
  uint32_t n = 10;
  for (const Case& c : cases) {
    Mac mac = kDevice.Plus(n++);
    // Discovery is a broadcast, so a device left from the previous case would answer as well and
    // break the count of one reply.
    harness_.Must("remove dev=*");
    harness_.Must("add mac=" + mac.Text() + " " + c.settings);
    std::vector<Reply> replies = harness_.Exchange(harness_.Discovery(1));
    ASSERT_EQ(replies.size(), 1u) << c.settings;
    devlink::MgmtElementRecord record;
    ASSERT_TRUE(devlink::CopyElement(replies[0].body, replies[0].body.size(), 7, record,
                                     devlink::kElementRecordCapacity));
    // Without a role the element with tag 7 must still be in the reply, with length 0; the
    // CopyElement check above has already required it.
    if (c.role) {
      ASSERT_EQ(record.length, 1) << c.settings;
      EXPECT_EQ(record.value[0], *c.role) << c.settings;
    } else {
      EXPECT_EQ(record.length, 0) << c.settings;
    }
  }
}

// The 25 bytes are 17 of header, three body words and 2 of CRC; with the Ethernet header that
// makes 39, so 21 zeros follow. The packet still passes its check with this padding behind it.
TEST_F(EmulatorProtocolTest, PadsShortFramesToSixtyBytes) {
  std::vector<Reply> replies = harness_.Exchange(harness_.Login("admin", 7));
  ASSERT_EQ(replies.size(), 1u);
  ASSERT_TRUE(replies[0].valid);
  EXPECT_EQ(replies[0].frame.size(), 60u);  // a 25-byte login answer in a 39-byte frame
  EXPECT_TRUE(std::all_of(replies[0].frame.begin() + 39, replies[0].frame.end(),
                          [](uint8_t byte) { return byte == 0; }));
  EXPECT_EQ(replies[0].header.sequence, 7);
  EXPECT_EQ(replies[0].header.destinationId, kPcId);  // the request's source id
  EXPECT_EQ(replies[0].header.sourceId, 1u);          // the device id: the MAC's low bytes
  EXPECT_EQ(replies[0].destination(), kPc);
  EXPECT_EQ(replies[0].source(), kDevice);
}

// A refused login carries index 0, so slot numbers start at 1. The case "admin2" shows that a
// password which merely begins with the right one is refused.
TEST_F(EmulatorProtocolTest, LoginGrantsASlotOrRefuses) {
  struct Case {
    const char* password;
    uint16_t status;
    uint16_t index;
  };
  const Case cases[] = {{"admin", 0, 1}, {"brocade", 5, 0}, {"", 5, 0}, {"admin2", 5, 0}};
  for (const Case& c : cases) {
    std::vector<Reply> replies =
        harness_.Exchange(harness_.Login(c.password, harness_.NextSequence()));
    ASSERT_EQ(replies.size(), 1u);
    devlink::MgmtBodyReader reader = replies[0].Reader();
    EXPECT_EQ(reader.U16(), devlink::kSessionLoginAnswer);
    EXPECT_EQ(reader.U16(), c.status) << c.password;
    EXPECT_EQ(reader.U16(), c.index) << c.password;
  }
}

// Eight clients fill slots 1 to 8, then one more takes over the slot with the oldest use. The last
// request comes from kPc, whose own slot is gone by then, so a valid slot number alone does not
// give access.
TEST_F(EmulatorProtocolTest, SameClientGetsItsSlotBackAndNinthClientEvictsTheOldest) {
  EXPECT_EQ(harness_.LogIn(), 1);
  EXPECT_EQ(harness_.LogIn(), 1);  // reuse: the same client, the same slot
  for (uint32_t client = 1; client < 8; ++client) {
    // Each login already moves the clock by 50 ms, so with these 10 ms the clients' last uses lie
    // 60 ms apart and the first client is clearly the oldest.
    harness_.now += 10;
    EXPECT_EQ(harness_.LogIn("admin", kDevice, kPc.Plus(client)), client + 1);
  }
  harness_.now += 10;
  EXPECT_EQ(harness_.LogIn("admin", kDevice, kPc.Plus(100)), 1);  // slot 1 was used longest ago
  EXPECT_EQ(GetList(1, {18}).size() > 0, true);
  uint16_t status = 0;
  harness_.Ask(devlink::GetRequest{1, std::vector<uint16_t>{18, 0xFFFF}});
  GetList(2, {18}, &status);  // slot 2 belongs to another client
  EXPECT_EQ(status, 6);
}

// With full=refuse nobody is evicted: clients 0 to 7 hold slots 1 to 8, and the ninth gets the
// configured status 9 instead of the 5 of a wrong password.
TEST_F(EmulatorProtocolTest, FullTableRefusesWithTheBusyStatusWhenSoConfigured) {
  harness_.Must("set dev=02:00:00:00:00:01 full=refuse busy=9");
  for (uint32_t client = 0; client < 8; ++client) {
    EXPECT_EQ(harness_.LogIn("admin", kDevice, kPc.Plus(client)), client + 1);
  }
  std::vector<Reply> replies =
      harness_.Exchange(harness_.Login("admin", harness_.NextSequence(), kDevice, kPc.Plus(50)));
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(Status(replies[0], 1), 9);
}

TEST_F(EmulatorProtocolTest, AnswersTheConfigurationListInOrderWithTheDuplicate) {
  uint16_t session = harness_.LogIn();
  Bytes requestFrame = harness_.Frame(devlink::GetRequest{session, kConfigTags}, 5);
  // 125 is 17 of header, 2 for the session, 52 words of tags including the terminator (104 bytes)
  // and 2 of CRC.
  EXPECT_EQ(requestFrame.size(), 14u + 125u);
  std::vector<Reply> replies = harness_.Exchange(requestFrame);
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].frame.size(), 14u + 869u);
  devlink::MgmtBodyReader reader = replies[0].Reader();
  EXPECT_EQ(reader.U16(), session);
  EXPECT_EQ(reader.U16(), 0);
  std::span<const uint8_t> list = reader.Rest();
  size_t at = 0;
  for (uint16_t tag : kConfigTags) {
    // The same as at + 2 <= list.size(): room for a tag is enough, because the closing 0xFFFF has
    // no length byte. It stops the walk before a read past the end.
    ASSERT_LT(at + 2, list.size() + 1);
    // Tags are sent high byte first, and the shift binds tighter than the or: bytes 01 and 03 give
    // 256 + 3 = 259.
    EXPECT_EQ(list[at] << 8 | list[at + 1], tag);
    if (tag == 0xFFFF) break;
    if (tag == 66) {
      EXPECT_EQ(list[at + 2], 1);
    }
    // Steps over two tag bytes, one length byte and the value, so a one-byte value moves the
    // position on by 4.
    at += 3 + list[at + 2];
  }

  harness_.Must("set dev=02:00:00:00:00:01 get_dups=0");
  replies = harness_.Exchange(harness_.Frame(devlink::GetRequest{session, kConfigTags}, 6));
  ASSERT_EQ(replies.size(), 1u);
  // The reply is 35 bytes shorter than before: the second element 259 is left out, 3 bytes of tag
  // and length and 32 of value.
  EXPECT_EQ(replies[0].frame.size(), 14u + 834u);
}

TEST_F(EmulatorProtocolTest, FactoryValuesFollowTheModel) {
  struct Case {
    const char* model;
    uint8_t mode;
    const char* essid;
  };
  const Case cases[] = {{"KQ640", 2, ""}, {"KQ640+", 1, "Wireless"}, {"KQ640S+", 1, "Wireless"}};
  for (const Case& c : cases) {
    // The device is removed and added again under the same MAC, so the new model starts from its
    // own factory values and a new login is needed.
    harness_.Must("remove dev=*");
    harness_.Must(std::string("add mac=02:00:00:00:00:01 model=") + c.model);
    uint16_t session = harness_.LogIn();
    EXPECT_EQ(Element(session, 18), Bytes{c.mode}) << c.model;
    EXPECT_EQ(kqemu::FieldText(Element(session, 20)), c.essid) << c.model;
    EXPECT_EQ(kqemu::FieldText(Element(session, 17)), std::string(c.model) + "-000001");
  }
  // The device of the last case, a KQ640S+, is still in place, so the checks below run against
  // that model.
  uint16_t session = harness_.LogIn();
  EXPECT_EQ(Element(session, 129), HexBytes("2b09"));  // 2347, least significant byte first
  EXPECT_EQ(Element(session, 21), HexBytes("00000348"));
  EXPECT_EQ(Element(session, 24), HexBytes("000000ff"));
  EXPECT_EQ(kqemu::FieldText(Element(session, 163)), "public");
  EXPECT_EQ(Element(session, 1), Bytes(kDevice.bytes.begin(), kDevice.bytes.end()));
}

// No login happens here, so no slot is held. A refused read keeps the layout of a successful one,
// with session, handle and offset echoed and a count of 0, so the same reader code can take it
// apart.
TEST_F(EmulatorProtocolTest, RequestsOnASlotNotHeldAreAnsweredSixWithTheSessionEchoed) {
  uint16_t status = 0;
  GetList(7, {18}, &status);
  EXPECT_EQ(status, 6);
  Reply reply = harness_.Ask(devlink::ReadBlockRequest{3, 9, 1024, 2048});
  devlink::MgmtBodyReader reader = reply.Reader();
  EXPECT_EQ(reader.U16(), 3);      // session
  EXPECT_EQ(reader.U16(), 9);      // handle
  EXPECT_EQ(reader.U16(), 6);      // status
  EXPECT_EQ(reader.U16(), 0);      // no data
  EXPECT_EQ(reader.U32(), 2048u);  // offset
}

TEST_F(EmulatorProtocolTest, SetChangesRunningValuesAndRefusesBadElementsWhole) {
  uint16_t session = harness_.LogIn();
  EXPECT_EQ(SetElements(session, {{20, kqemu::TextField("office", 34)}, {22, {11}}}), 0);
  EXPECT_EQ(kqemu::FieldText(Element(session, 20)), "office");
  EXPECT_EQ(Element(session, 22), Bytes{11});
  // The valid element comes first on purpose of the check: a device that applied elements one by
  // one would have changed tag 22 to 3 before it met the five-byte value for tag 20, which needs
  // 34 bytes here.
  EXPECT_EQ(SetElements(session, {{22, {3}}, {20, kqemu::TextField("short", 5)}}), 5);
  EXPECT_EQ(Element(session, 22), Bytes{11});  // nothing of a refused set is taken
  EXPECT_EQ(SetElements(session, {{0x7777, {1}}}), 5);
}

// Setting tag 0x1201 only prepares the password. Until the apply command "secret" is refused, and
// afterwards "admin" is. Each attempt comes from a different client, so the session of kPc stays
// in use throughout.
TEST_F(EmulatorProtocolTest, NewPasswordTakesEffectAtTheApplyCommand) {
  uint16_t session = harness_.LogIn();
  ASSERT_EQ(SetElements(session, {{0x1201, kqemu::TextField("secret", 34)}}), 0);
  EXPECT_EQ(harness_.LogIn("secret", kDevice, kPc.Plus(1)), 0);
  EXPECT_EQ(harness_.Command(session, {0x04, 0x00}).second, HexBytes("0000"));
  EXPECT_EQ(harness_.LogIn("admin", kDevice, kPc.Plus(2)), 0);
  EXPECT_NE(harness_.LogIn("secret", kDevice, kPc.Plus(3)), 0);
}

// The two-byte apply leaves the stored value at the factory 06; the form with 01 00 added writes
// the running 9 to the stored settings. The control line reads the stored map directly, without a
// session.
TEST_F(EmulatorProtocolTest, ApplyStoresOnlyInItsFourByteForm) {
  uint16_t session = harness_.LogIn();
  ASSERT_EQ(SetElements(session, {{22, {9}}}), 0);
  harness_.Command(session, {0x04, 0x00});
  EXPECT_EQ(harness_.Control("elem? dev=02:00:00:00:00:01 tag=22 map=stored").lines[0],
            "ok hex=06 length=1");
  harness_.Command(session, {0x04, 0x00, 0x01, 0x00});
  EXPECT_EQ(harness_.Control("elem? dev=02:00:00:00:00:01 tag=22 map=stored").lines[0],
            "ok hex=09 length=1");
}

// The 3000 bytes come as 1024, 1024 and 952. A read that starts past the end gives an error status
// and no data, while read_max makes a read shorter without being an error.
TEST_F(EmulatorProtocolTest, ConfigFileIsReadInThreeBlocks) {
  uint16_t session = harness_.LogIn();
  auto [handle, size] = Open(session, "ap.cfg", devlink::kFileModeRead);
  ASSERT_NE(handle, 0);
  ASSERT_EQ(size, 3000u);
  EXPECT_EQ(Read(session, handle, 0, 1024).size(), 1024u);
  EXPECT_EQ(Read(session, handle, 1024, 1024).size(), 1024u);
  EXPECT_EQ(Read(session, handle, 2048, 1024).size(), 952u);
  uint16_t status = 0;
  EXPECT_TRUE(Read(session, handle, 4096, 1024, &status).empty());
  EXPECT_NE(status, 0);
  harness_.Must("set dev=02:00:00:00:00:01 read_max=600");
  EXPECT_EQ(Read(session, handle, 0, 1024).size(), 600u);  // a short read
}

// ap.cfg opened in mode 2 reports 4096 bytes of room rather than its 3000 bytes of content, and
// ap.img can be opened in that mode only. A refused open reports size 0.
TEST_F(EmulatorProtocolTest, OpensOnlyTheKnownFilesInTheirModes) {
  uint16_t session = harness_.LogIn();
  struct Case {
    const char* name;
    uint8_t mode;
    uint16_t status;
    uint32_t size;
  };
  const Case cases[] = {{"ap.cfg", 2, 0, 4096},
                        {"ap.img", 2, 0, 1u << 20},
                        {"ap.img", 1, 5, 0},
                        {"other", 1, 5, 0},
                        {"ap.cfg", 3, 5, 0}};
  std::set<uint16_t> handles;
  for (const Case& c : cases) {
    uint16_t status = 0;
    auto [handle, size] = Open(session, c.name, c.mode, &status);
    EXPECT_EQ(status, c.status) << c.name << " mode " << int(c.mode);
    EXPECT_EQ(size, c.size) << c.name;
    if (status == 0) {
      EXPECT_NE(handle, 0);
      // insert reports false for a handle seen before. Nothing is closed in between, so both
      // opened files hold their handles at the same time.
      EXPECT_TRUE(handles.insert(handle).second);  // new for each open
    }
  }
}

TEST_F(EmulatorProtocolTest, FileHandleSurvivesALoginUnderANewSession) {
  // Under the default policy the same client would get its old slot back, and the two session
  // numbers could not differ.
  harness_.Must("set dev=02:00:00:00:00:01 policy=fresh");
  uint16_t first = harness_.LogIn();
  auto [handle, room] = Open(first, "ap.img", devlink::kFileModeWrite);
  ASSERT_EQ(Write(first, handle, 0, Bytes(1024, 0x11)), 0);
  uint16_t second = harness_.LogIn();
  ASSERT_NE(second, first);
  EXPECT_EQ(Write(second, handle, 1024, Bytes(100, 0x22)), 0);
  // This block would end 90 bytes past the room. It must be refused without changing the file,
  // whose length stays 1024 + 100 = 1124.
  EXPECT_NE(Write(second, handle, room - 10, Bytes(100, 0x22)), 0);  // beyond the room
  EXPECT_EQ(Status(harness_.Ask(devlink::CloseFileRequest{second, handle}), 2), 0);
  std::string answer = harness_.Control("file dev=02:00:00:00:00:01 name=ap.img").lines[0];
  EXPECT_NE(answer.find("length=1124"), std::string::npos) << answer;
}

// The image is plain filler without a version in it, so the 1.0.1 read back afterwards comes from
// the emulator itself. A take-over time of 0 lets the verdict arrive within the default wait.
TEST_F(EmulatorProtocolTest, FirmwareTakeOverChecksTheImageAndRestartRebootsAfterItsAnswer) {
  harness_.Must("set dev=02:00:00:00:00:01 fw_takeover_ms=0 boot_ms=500");
  uint16_t session = harness_.LogIn();
  auto [handle, room] = Open(session, "ap.img", devlink::kFileModeWrite);
  WriteBlocks(session, handle, Bytes(2500, 0x5A));
  harness_.Ask(devlink::CloseFileRequest{session, handle});
  EXPECT_EQ(harness_.Command(session, {0x02, 0x00, 0x01, 0x00}).second, HexBytes("0000"));
  EXPECT_EQ(kqemu::FieldText(Element(session, 2)), "1.0.1");

  // If the restart goes out at time T, the login is sent at T + 50 and watched until T + 450,
  // inside the 500 ms boot. The further 200 ms reach T + 650, when the device answers again.
  EXPECT_EQ(harness_.Command(session, {0x01, 0x00}).second, HexBytes("0000"));
  EXPECT_TRUE(harness_.Exchange(harness_.Login("admin", 900), 400).empty());  // booting
  harness_.Advance(200);
  EXPECT_EQ(harness_.LogIn(), 1);
  uint16_t status = 0;
  GetList(5, {18}, &status);  // the restart dropped every session
  EXPECT_EQ(status, 6);
  EXPECT_NE(harness_.Control("state dev=02:00:00:00:00:01").lines[2].find("boots=1"),
            std::string::npos);
}

TEST_F(EmulatorProtocolTest, FirmwareHeaderRuleRefusesBadAndForeignImages) {
  harness_.Must("set dev=02:00:00:00:00:01 fw=header fw_takeover_ms=0");
  // Builds an image with 4 bytes of magic, 16 of model and 40 of version, filled up to 1500 bytes
  // with 0xEE. The version therefore starts at offset 20.
  auto image = [](const std::string& magic, const std::string& model, const std::string& version) {
    Bytes bytes(magic.begin(), magic.end());
    Bytes field = kqemu::TextField(model, 16);
    bytes.insert(bytes.end(), field.begin(), field.end());
    field = kqemu::TextField(version, 40);
    bytes.insert(bytes.end(), field.begin(), field.end());
    bytes.resize(1500, 0xEE);
    return bytes;
  };
  struct Case {
    Bytes image;
    Bytes verdict;
  };
  // A wrong magic gives 0201, another model 0202 and a fitting image 0000. The good image comes
  // last, so the version read at the end also shows that earlier refusals do not block a later
  // upload.
  const Case cases[] = {{image("XXXX", "KQ640", "2.0"), HexBytes("0201")},
                        {image("KQFW", "KQ642", "2.0"), HexBytes("0202")},
                        {image("KQFW", "KQ640", "2.3.4"), HexBytes("0000")}};
  uint16_t session = harness_.LogIn();
  for (const Case& c : cases) {
    auto [handle, room] = Open(session, "ap.img", devlink::kFileModeWrite);
    WriteBlocks(session, handle, c.image);
    harness_.Ask(devlink::CloseFileRequest{session, handle});
    EXPECT_EQ(harness_.Command(session, {0x02, 0x00, 0x01, 0x00}).second, c.verdict);
  }
  EXPECT_EQ(kqemu::FieldText(Element(session, 2)), "2.3.4");
}

TEST_F(EmulatorProtocolTest, ConfigTakeOverLoadsAStillOpenFileIntoTheStoredSettings) {
  harness_.Must("set dev=02:00:00:00:00:01 cfg_takeover_ms=0");
  harness_.Must("add mac=02:00:00:00:00:02 model=KQ640 cfg_takeover_ms=0");
  harness_.Must("add mac=02:00:00:00:00:03 model=KQ642 cfg_takeover_ms=0");
  // Changes the stored value on the source device directly, so the file read from it next carries
  // a setting that differs from the factory one.
  harness_.Must("elem dev=02:00:00:00:00:01 tag=20 map=stored hex=" +
                kqemu::ToHex(kqemu::TextField("copied", 34)));
  Bytes file = ReadFile(harness_.LogIn(), "ap.cfg");
  ASSERT_EQ(file.size(), 3000u);

  struct Case {
    Mac device;
    Bytes content;
    Bytes verdict;
  };
  Bytes corrupt = file;
  // Flipping all bits of one byte changes it whatever its value was, so the content surely differs
  // from the good file.
  corrupt[40] ^= 0xFF;
  // The damaged file is refused with 0001 and a file from another model with 0002. The good file
  // then goes to the same device that refused the damaged one.
  const Case cases[] = {{kDevice.Plus(1), corrupt, HexBytes("0001")},
                        {kDevice.Plus(2), file, HexBytes("0002")},
                        {kDevice.Plus(1), file, HexBytes("0000")}};
  for (const Case& c : cases) {
    uint16_t session = harness_.LogIn("admin", c.device);
    // Open and WriteBlocks talk to kDevice only, so the requests are built here with the target
    // device of the case.
    Reply opened = harness_.Ask(
        devlink::OpenFileRequest{session, devlink::kFileModeWrite, "ap.cfg"}, 50, c.device);
    // The handle is the third word of the body, after session and status, high byte first: bytes
    // 00 03 give 3.
    uint16_t handle = static_cast<uint16_t>(opened.body[4] << 8 | opened.body[5]);
    for (size_t offset = 0; offset < c.content.size(); offset += 1024) {
      Bytes block(c.content.begin() + static_cast<long>(offset),
                  c.content.begin() + static_cast<long>(std::min(c.content.size(), offset + 1024)));
      harness_.Ask(devlink::WriteBlockRequest{session, handle, static_cast<uint16_t>(block.size()),
                                              static_cast<uint32_t>(offset), block},
                   50, c.device);
    }
    Bytes code{0x05, 0x00, 0x01, 0x00};  // sent while the file is still open
    Reply reply = harness_.Ask(devlink::CommandRequest{session, 4, code}, 50, c.device);
    // The verdict is the command's two data bytes, which end the body after the session, status
    // and length words.
    EXPECT_EQ(Bytes(reply.body.end() - 2, reply.body.end()), c.verdict) << c.device.Text();
  }
  EXPECT_EQ(harness_.Control("elem? dev=02:00:00:00:00:02 tag=20 map=stored").lines[0],
            "ok hex=" + kqemu::ToHex(kqemu::TextField("copied", 34)) + " length=34");
}

// A 1 is stored for tag 22 first, so the 06 read afterwards can come only from the reset. The
// password goes back from "other" to "admin" in the same step.
TEST_F(EmulatorProtocolTest, FactorySettingsRestoreTheStoredValuesAndThePassword) {
  harness_.Must("set dev=02:00:00:00:00:01 password=other");
  uint16_t session = harness_.LogIn("other");
  ASSERT_EQ(SetElements(session, {{22, {1}}}), 0);
  harness_.Command(session, {0x04, 0x00, 0x01, 0x00});
  EXPECT_EQ(harness_.Command(session, {0x0D, 0x00, 0x01, 0x00}).second, HexBytes("0000"));
  EXPECT_EQ(harness_.Control("elem? dev=02:00:00:00:00:01 tag=22 map=stored").lines[0],
            "ok hex=06 length=1");
  EXPECT_NE(harness_.LogIn("admin", kDevice, kPc.Plus(1)), 0);
}

// Each neighbour takes 58 bytes and a page holds 16 of them, so page one is 1 + 16 * 58 = 929
// bytes and page two has the remaining 4. The first byte gives the total of 20 on both pages, not
// the number on the page.
TEST_F(EmulatorProtocolTest, SurveyPagesCarryTheNeighboursAfterTheScan) {
  harness_.Must("set dev=02:00:00:00:00:01 scan_ms=300");
  for (int i = 0; i < 20; ++i) {
    harness_.Must("neigh dev=02:00:00:00:00:01 bssid=" + kDevice.Plus(0x100 + i).Text() +
                  " essid=net" + std::to_string(i) + " ch=" + std::to_string(1 + i % 11) +
                  " signal=50 cap=0x0011 sec=1");
  }
  uint16_t session = harness_.LogIn();
  Bytes page1{0x10, 0x02};
  std::vector<Reply> early =
      harness_.Exchange(harness_.Frame(devlink::CommandRequest{session, 2, page1}, 40), 250);
  EXPECT_TRUE(early.empty());
  // The request is now 350 ms old, past the 300 ms scan plus the 2 ms reply delay; at 250 ms
  // nothing had come yet.
  std::vector<Reply> replies = harness_.Advance(100);
  ASSERT_EQ(replies.size(), 1u);
  devlink::MgmtBodyReader reader = replies[0].Reader();
  reader.U16();
  reader.U16();
  uint16_t length = reader.U16();
  EXPECT_EQ(length, 929);
  std::span<const uint8_t> data = reader.Bytes(length);
  ASSERT_EQ(data.size(), 929u);
  EXPECT_EQ(data[0], 20);
  // The records start at offset 1. In each, 6 address bytes come before a 33-byte name field.
  EXPECT_EQ(kqemu::FieldText(data.subspan(1 + 6, 33)), "net0");
  EXPECT_EQ(data[1 + 41], 0x11);  // capability, least significant byte first
  EXPECT_EQ(data[1 + 42], 0x00);
  EXPECT_EQ(data[1 + 57], 1);

  // Page two is answered within the default 50 ms, so it does not wait for another 300 ms scan. It
  // starts with net16, the seventeenth neighbour.
  auto [status, page2] = harness_.Command(session, {0x10, 0x04});
  EXPECT_EQ(page2.size(), 1u + 4 * 58);
  EXPECT_EQ(page2[0], 20);
  EXPECT_EQ(kqemu::FieldText(std::span(page2).subspan(1 + 6, 33)), "net16");
}

// The join command is answered at once and the result shows later in tag 97: 3 while scanning, 1
// once connected, 2 when no neighbour has the wanted name.
TEST_F(EmulatorProtocolTest, JoinScansThenConnectsToAKnownNeighbour) {
  harness_.Must("set dev=02:00:00:00:00:01 join_ms=400");
  harness_.Must("neigh dev=02:00:00:00:00:01 bssid=02:00:00:00:09:01 essid=office ch=11 signal=95");
  uint16_t session = harness_.LogIn();
  ASSERT_EQ(SetElements(session, {{20, kqemu::TextField("office", 34)}}), 0);
  EXPECT_EQ(harness_.Command(session, {0x10, 0x03}).second, HexBytes("0000"));
  EXPECT_EQ(Element(session, 97), Bytes{3});  // scanning
  harness_.Advance(400);
  // The elements come back in the order asked, not sorted by tag. Tag 100 (0x64) holds 0b, the
  // neighbour's channel 11.
  Bytes status = GetList(session, {102, 97, 100, 18});
  EXPECT_EQ(status, HexBytes("006601"
                             "50"
                             "006101"
                             "01"
                             "006401"
                             "0b"
                             "001201"
                             "02"
                             "ffff"));

  // No neighbour carries this name, so the second join must also give up the connection made by
  // the first.
  ASSERT_EQ(SetElements(session, {{20, kqemu::TextField("elsewhere", 34)}}), 0);
  harness_.Command(session, {0x10, 0x03});
  harness_.Advance(400);
  EXPECT_EQ(Element(session, 97), Bytes{2});
}

TEST_F(EmulatorProtocolTest, StationListAndUnknownCommands) {
  for (int i = 0; i < 3; ++i) {
    harness_.Must("station dev=02:00:00:00:00:01 mac=" + kDevice.Plus(0x200 + i).Text() +
                  (i == 1 ? " wds=1 b=1" : ""));
  }
  uint16_t session = harness_.LogIn();
  auto [status, list] = harness_.Command(session, {0x10, 0x05});
  // Two bytes come before the stations, and each station takes 10, so three give 32. The second
  // record is therefore bytes 12 to 21.
  ASSERT_EQ(list.size(), 2u + 30);
  EXPECT_EQ(list[1], 3);
  EXPECT_EQ(Bytes(list.begin() + 12, list.begin() + 22), HexBytes("020000000202"
                                                                  "00"
                                                                  "01"
                                                                  "01"
                                                                  "01"));
  // station_count changes the number reported without any stations being added: byte 1 goes from 3
  // to 200.
  harness_.Must("set dev=02:00:00:00:00:01 station_count=200");
  EXPECT_EQ(harness_.Command(session, {0x10, 0x05}).second[1], 200);
  // An unknown command still gets a reply, with 0001 as its data.
  EXPECT_EQ(harness_.Command(session, {0x77, 0x77}).second, HexBytes("0001"));
}

TEST_F(EmulatorProtocolTest, LogoutFreesOnlyTheSendersSlot) {
  uint16_t session = harness_.LogIn();
  // Logouts go through Exchange because Ask would fail the test when no reply comes.
  harness_.Exchange(harness_.Frame(devlink::LogoutPacket{session}, 50, kDevice, 1, kPc.Plus(9)));
  // Starts at 1 so that the 0 checked below has to come from the reply.
  uint16_t status = 1;
  GetList(session, {18}, &status);
  EXPECT_EQ(status, 0);  // another client cannot free it
  std::vector<Reply> none = harness_.Exchange(harness_.Frame(devlink::LogoutPacket{session}, 51));
  EXPECT_TRUE(none.empty());  // a logout gets no reply
  GetList(session, {18}, &status);
  EXPECT_EQ(status, 6);
}

// The first get comes 450 ms after the login, within the 500 ms limit. The second comes 551 ms
// after the first, 50 ms of that from the exchange itself, so the session has expired.
TEST_F(EmulatorProtocolTest, IdleSessionsExpireWhenSoConfigured) {
  harness_.Must("set dev=02:00:00:00:00:01 idle_ms=500");
  uint16_t session = harness_.LogIn();
  uint16_t status = 1;
  harness_.Advance(400);
  GetList(session, {18}, &status);
  EXPECT_EQ(status, 0);  // use keeps it alive
  harness_.Advance(501);
  GetList(session, {18}, &status);
  EXPECT_EQ(status, 6);
}

// The reboot takes 300 ms: a discovery watched for 250 ms stays unanswered, and after 100 ms more
// a new one gets its single reply.
TEST_F(EmulatorProtocolTest, AbsentAndBootingDevicesAnswerNothing) {
  harness_.Must("set dev=02:00:00:00:00:01 present=0");
  EXPECT_TRUE(harness_.Exchange(harness_.Discovery(1)).empty());
  EXPECT_TRUE(harness_.Exchange(harness_.Login("admin", 2)).empty());
  harness_.Must("set dev=02:00:00:00:00:01 present=1");
  harness_.Must("reboot dev=02:00:00:00:00:01 ms=300");
  EXPECT_TRUE(harness_.Exchange(harness_.Discovery(3), 250).empty());
  harness_.Advance(100);
  EXPECT_EQ(harness_.Exchange(harness_.Discovery(4)).size(), 1u);
}

// Steps the emulator by hand one millisecond at a time, because Exchange returns replies without
// their times. The two address ranges do not overlap, so 240 + 20 devices give 260 different
// sources.
TEST_F(EmulatorProtocolTest, BroadcastDiscoveryReachesEveryDeviceOnTheInterfaceSpreadByJitter) {
  harness_.Must("remove dev=*");
  harness_.Must("set jitter_ms=200");
  harness_.Must("add mac=02:00:00:01:00:00 count=240 iface=dv0");
  harness_.Must("add mac=02:00:00:02:00:00 count=20 iface=dv0,dv1 model=KQ642");
  int64_t sent = harness_.now;
  harness_.emulator().OnFrame("dv0", harness_.Discovery(1), sent);
  std::set<Mac> sources;
  int64_t first = INT64_MAX;
  int64_t last = 0;
  // The latest reply is due at 2 + 200 = 202 ms, so 250 steps take in all of them and would also
  // show one that came too late.
  for (int64_t t = sent; t <= sent + 250; ++t) {
    for (kqemu::Outgoing& out : harness_.emulator().TakeDue(t)) {
      EXPECT_EQ(out.interfaceName, "dv0");
      // insert gives false for a known source, so a device that answers twice fails here.
      EXPECT_TRUE(sources.insert(EmulatorHarness::Parse(out).source()).second);
      first = std::min(first, t);
      last = std::max(last, t);
    }
  }
  EXPECT_EQ(sources.size(), 260u);
  EXPECT_GE(first, sent + 2);  // reply_ms
  EXPECT_LE(last, sent + 202);
  EXPECT_GT(last - first, 100);  // spread, not one burst
  // The loop did not move the harness clock. It is set past the last time handed to the emulator,
  // so time does not run backwards in the next exchange.
  harness_.now = sent + 300;
  // Only the 20 devices added with both interfaces hear dv1, and the 300 ms wait covers the full
  // jitter.
  EXPECT_EQ(harness_.Exchange(harness_.Discovery(2), 300, "dv1").size(), 20u);
}

}  // namespace
}  // namespace kqemutest
