// The device link against injected faults of the emulated devices.
#include <gtest/gtest.h>

#include <chrono>

#include "link/requests/link_params.h"
#include "link/requests/mgmt_requests.h"
#include "link/settings/element_tags.h"
#include "link/state/link_state.h"
#include "tests/netns/link_lab.h"

namespace linktest {
namespace {

constexpr const char* kDevice = "02:00:00:00:00:01";
const uint16_t kStatusPoll[] = {102, 97, 100, 18, 0xFFFF};

class LinkFaultsTest : public LinkLabTest {
 protected:
  // The lab, adapters set up and the adapter open, logged in; fn runs on the pc side.
  void WithSession(const std::function<void(int16_t)>& fn, int mtu = 0) {
    StartLab(1, std::string("add mac=") + kDevice + " model=KQ640+ reply_ms=1\n");
    if (mtu != 0) Lab().SetMtu(0, mtu);
    OnPc([&] {
      InitAdaptersWith(3, 200);
      OpenAdapter(0);
      int16_t session = LogIn(kDevice);
      ASSERT_NE(session, 0);
      fn(session);
      CloseAdapter();
    });
  }

  devlink::MgmtResult Poll(int16_t session) {
    std::vector<uint8_t> buffer(256);
    return devlink::MgmtGetElements(session, kStatusPoll, buffer.data(), 256);
  }
};

TEST_F(LinkFaultsTest, SilentDeviceGivesNoReplyAfterSendRepeatCountPlusOneSends) {
  WithSession([&](int16_t session) {
    Emulator().Must("fault add type=2 drop=1");
    unsigned long long mark = Emulator().LogMark();
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Poll(session), devlink::kMgmtNoReply);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(4 * 200));
    auto sends = Emulator().Log("dir=rx type=2", mark);
    ASSERT_EQ(sends.size(), 4u);
    for (auto& send : sends) EXPECT_EQ(send["seq"], sends[0]["seq"]);  // one packet, resent
  });
}

TEST_F(LinkFaultsTest, ReplyToTheSecondSendIsAccepted) {
  WithSession([&](int16_t session) {
    Emulator().Must("fault add type=2 copy=1 drop=1");
    unsigned long long mark = Emulator().LogMark();
    EXPECT_EQ(Poll(session), devlink::kMgmtOk);
    EXPECT_EQ(Emulator().Log("dir=rx type=2", mark).size(), 2u);
  });
}

TEST_F(LinkFaultsTest, StatusSevenOnAGetDeliversTheList) {
  WithSession([&](int16_t session) {
    Emulator().Must("fault add type=2 status=7 count=1");
    std::vector<uint8_t> buffer(256);
    EXPECT_EQ(devlink::MgmtGetElements(session, kStatusPoll, buffer.data(), 256),
              devlink::kMgmtListAllTheSame);
    EXPECT_EQ(buffer[0] << 8 | buffer[1], 102);  // the list, in wire form
    Emulator().Must("fault add type=2 status=7 omit-term=1 count=1");
    EXPECT_EQ(devlink::MgmtGetElements(session, kStatusPoll, buffer.data(), 256),
              devlink::kMgmtDoesNotFit);
  });
}

TEST_F(LinkFaultsTest, DuplicateReplyIsIgnoredByTheNextWait) {
  WithSession([&](int16_t session) {
    ASSERT_EQ(devlink::SetLinkParams(1500, 0, 400), 0);
    Emulator().Must("fault add type=2 dup=1 gap=150 count=1");
    unsigned long long mark = Emulator().LogMark();
    EXPECT_EQ(Poll(session), devlink::kMgmtOk);
    // The next get is never answered; the late copy of the first reply
    // arrives during its wait and must not count.
    Emulator().Must("fault add type=2 drop=1");
    EXPECT_EQ(Poll(session), devlink::kMgmtNoReply);
    EXPECT_EQ(Emulator().Log("dir=tx type=3", mark).size(), 2u);
  });
}

struct FrameFault {
  const char* rule;
  devlink::MgmtResult result;
};

TEST_F(LinkFaultsTest, FrameAndMatchingFaultsLeaveTheRequestUnanswered) {
  const FrameFault faults[] = {
      {"crc=1", devlink::kMgmtNoReply},
      {"magic=1", devlink::kMgmtNoReply},
      {"L=+40", devlink::kMgmtNoReply},
      {"truncate=35", devlink::kMgmtNoReply},  // a 21-byte packet, not padded
      {"truncate=14", devlink::kMgmtNoReply},
      {"oversize=1", devlink::kMgmtNoReply},  // 1515 bytes: its real length shows
      {"ethertype=0x0800", devlink::kMgmtNoReply},
      {"seq=+1", devlink::kMgmtNoReply},
      {"seq=prev", devlink::kMgmtNoReply},
      {"session=+1", devlink::kMgmtNoReply},
      {"from=02:00:00:00:00:77", devlink::kMgmtNoReply},
      {"from=02:00:00:00:10:00", devlink::kMgmtNoReply},  // the program's own address
      {"rtype=7", devlink::kMgmtNoReply},
      {"bodycut=3", devlink::kMgmtNoReply},  // a reply shorter than its fixed fields
      {"pad=30", devlink::kMgmtOk},          // bytes after the CRC are ignored
      {"bcast=1", devlink::kMgmtOk},         // directed and broadcast frames are taken
  };
  WithSession(
      [&](int16_t session) {
        ASSERT_EQ(devlink::SetLinkParams(1500, 0, 150), 0);
        for (const FrameFault& fault : faults) {
          Emulator().Must("fault clear");
          Emulator().Must(std::string("fault add type=2 ") + fault.rule);
          EXPECT_EQ(Poll(session), fault.result) << fault.rule;
        }
        Emulator().Must("fault clear");
        EXPECT_EQ(Poll(session), devlink::kMgmtOk);
      },
      1600);  // room for the 1515-byte frame
}

TEST_F(LinkFaultsTest, ReadReplyWhoseLengthRunsPastItsBodyIsIgnored) {
  WithSession([&](int16_t session) {
    ASSERT_EQ(devlink::SetLinkParams(1500, 0, 200), 0);
    uint16_t handle = 0;
    uint32_t size = 0;
    ASSERT_EQ(devlink::MgmtOpenFile(session, "ap.cfg", 1, handle, size), 0);
    // 50 data bytes, but a length word of 100: within the capacity, beyond the body.
    Emulator().Must(std::string("set dev=") + kDevice + " read_max=50");
    Emulator().Must("fault add type=12 length=+50 count=1");
    std::vector<uint8_t> block(100);
    uint16_t length = 100;
    EXPECT_EQ(devlink::MgmtReadBlock(session, handle, 0, block.data(), length),
              devlink::kMgmtNoReply);
    EXPECT_EQ(length, 0);
    length = 100;
    EXPECT_EQ(devlink::MgmtReadBlock(session, handle, 0, block.data(), length), devlink::kMgmtOk);
    EXPECT_EQ(length, 50);  // a short read is taken with its own length
  });
}

TEST_F(LinkFaultsTest, LoginAnswerNamingNoSlotTouchesNoSlot) {
  WithSession([&](int16_t) {
    Emulator().Must("fault add type=4 index=9 count=1");
    int16_t index = 0;
    devlink::SessionTable.entries[1] = {};
    EXPECT_EQ(devlink::MgmtLogin(EmulatedDevice(kDevice), "admin", "admin", index),
              devlink::kMgmtBadSession);
    for (int slot = 1; slot <= 8; ++slot) EXPECT_EQ(devlink::SessionTable.entries[slot].inUse, 0);
  });
}

// With the link parameters InitAdapters sets (3 resends, 3000 ms): a request
// to a silent device is sent 4 times, 3 s apart, and gives up after about 12 s.
TEST_F(LinkFaultsTest, TimingSilentDeviceWithTheWorkingLinkParameters) {
  StartLab(1, std::string("add mac=") + kDevice + "\n");
  OnPc([&] {
    devlink::InitAdapters();
    OpenAdapter(0);
    int16_t session = LogIn(kDevice);
    Emulator().Must("fault add type=2 drop=1");
    unsigned long long mark = Emulator().LogMark();
    auto start = std::chrono::steady_clock::now();
    std::vector<uint8_t> buffer(256);
    EXPECT_EQ(devlink::MgmtGetElements(session, kStatusPoll, buffer.data(), 256),
              devlink::kMgmtNoReply);
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, std::chrono::milliseconds(12000));
    auto sends = Emulator().Log("dir=rx type=2", mark);
    ASSERT_EQ(sends.size(), 4u);
    for (size_t i = 1; i < sends.size(); ++i) {
      long gap = std::stol(sends[i]["t"]) - std::stol(sends[i - 1]["t"]);
      EXPECT_GE(gap, 2990) << "send " << i;
      EXPECT_LT(gap, 2 * 3000) << "send " << i << ": one timeout per send, not two";
    }
    CloseAdapter();
  });
}

}  // namespace
}  // namespace linktest
