/*
 * Drives PollDeviceStatus against a scripted device and checks the login flag, the number of
 * requests sent and the values stored in DeviceSettings. With the flag at 0 the poll logs in first
 * and reads the status only if the login is accepted; with the flag at 1 it goes straight to the
 * read. Device() scripts both answers, and the list it sends ends up in ParseStatusElements, which
 * the last test calls directly. The result is false when the device stays silent or reports a
 * different wireless mode.
 */
#include "link/device/status_poll.h"

#include <gtest/gtest.h>

#include "link/requests/link_params.h"
#include "link/state/link_state.h"
#include "tests/link/device_fixture.h"

namespace devlink {
namespace {

using namespace devlink::testing;

constexpr uint8_t kStation = 2;
constexpr uint8_t kAccessPoint = 1;

// A status list: link quality 55, station state 1, channel 11, and the mode;
// in memory for the device to send, or in wire form as received.
template <typename List>
Bytes StatusValues(std::optional<uint8_t> mode) {
  List list;
  list.Add(102, Bytes{55}).Add(97, Bytes{1}).Add(100, Bytes{11});
  // Without a mode, tag 18 is left out of the list altogether rather than sent with a zero value.
  if (mode) list.Add(18, Bytes{*mode});
  return list.End().bytes();
}
Bytes StatusList(std::optional<uint8_t> mode) {
  return StatusValues<InMemoryList>(mode);
}
Bytes ReceivedStatusList(std::optional<uint8_t> mode) {
  return StatusValues<WireList>(mode);
}

class StatusPollTest : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    // The stored mode equals the one in the default list of Device(), so a test gets a mode
    // difference only by passing another list.
    DeviceSettings.wirelessMode = kStation;
  }
  // Logins get the status; gets the reply status and the list.
  void Device(std::optional<uint16_t> loginStatus, std::optional<uint16_t> getStatus,
              Bytes list = StatusList(kStation)) {
    onLogin = [loginStatus](const SentPacket& request) -> std::vector<Bytes> {
      // An empty vector means the device says nothing, which differs from a refusal: a refusal is
      // an answer with a nonzero status.
      if (!loginStatus) return {};
      return {LoginAnswer(request, *loginStatus, 3)};
    };
    onGet = [getStatus, list](const SentPacket& request) -> std::vector<Bytes> {
      if (!getStatus) return {};
      MgmtBodyReader reader(request.body);
      // The session is read back from the request, so the reply fits whichever session the poll
      // used.
      const uint16_t session = reader.U16();
      return {Packet(request.header.sequence, GetReply{session, *getStatus, list})};
    };
  }
};

// A true result means the device answered, even if it refused; the flag tells whether the login
// still stands. So a refused login gives true with flag 0, and silence gives false with flag 0.
struct PollCase {
  const char* name;
  uint8_t flagBefore;
  std::optional<uint16_t> loginStatus;  // none: silent
  std::optional<uint16_t> getStatus;
  bool result;
  uint8_t flagAfter;
  size_t logins;
  size_t gets;
};

TEST_F(StatusPollTest, LoginAndPollByTheFlagAndTheDevicesAnswers) {
  const PollCase cases[] = {
      {"accepted login, then a poll", 0, 0, 0, true, 1, 1, 1},
      {"refused login: no poll", 0, 5, 0, true, 0, 1, 0},
      {"silent device: n logins", 0, std::nullopt, 0, false, 0, 2, 0},
      {"logged in: a poll only", 1, 5, 0, true, 1, 0, 1},
      {"the poll gets no answer", 1, 0, std::nullopt, false, 0, 0, 1},
      {"the session is no longer valid", 1, 0, 6, true, 0, 0, 1},
      {"another status of the get", 1, 0, 9, true, 1, 0, 1},
  };
  for (const PollCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The driver's log is shared by all cases, and the counts below are per case.
    driver.sent.clear();
    Device(c.loginStatus, c.getStatus);
    uint8_t flag = c.flagBefore;
    EXPECT_EQ(PollDeviceStatus(flag, 1000, 2), c.result);
    EXPECT_EQ(flag, c.flagAfter);
    // Type 4 is the login and type 2 the get. The last argument of the poll limits the login
    // attempts: a silent device sees 2 logins, but an unanswered get is sent once.
    EXPECT_EQ(Requests(4).size(), c.logins);
    EXPECT_EQ(Requests(2).size(), c.gets);
    EXPECT_EQ(GetReplyTimeout(), 3000);
  }
}

TEST_F(StatusPollTest, ALoginUsesTheTypedPasswordAndThePollTheNewSession) {
  Device(0, 0);
  uint8_t flag = 0;
  EXPECT_TRUE(PollDeviceStatus(flag, 1000, 2));
  const SentPacket login = Requests(4).at(0);
  EXPECT_EQ(LoginPassword(login), kTypedPassword);
  EXPECT_EQ(login.destination, kDeviceMac);
  const SentPacket get = Requests(2).at(0);
  MgmtBodyReader reader(get.body);
  EXPECT_EQ(reader.U16(), 3);  // the session of the login
  // The requested tags are big-endian: 0x66 is 102, 0x61 is 97, 0x64 is 100 and 0x12 is 18,
  // followed by the terminator.
  EXPECT_EQ(ToHex(reader.Rest().data(), reader.Rest().size()), "00 66 00 61 00 64 00 12 FF FF");
}

TEST_F(StatusPollTest, TheStatusFieldsAreStoredAndAnotherModeAnswersFalse) {
  Device(0, 0, StatusList(kAccessPoint));
  uint8_t flag = 1;
  // Here false comes from the mode, 1 against the stored 2. The device did answer, so the flag
  // stays 1 and the other fields are still stored.
  EXPECT_FALSE(PollDeviceStatus(flag, 1000, 2));
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(DeviceSettings.linkQuality, 55);
  EXPECT_EQ(DeviceSettings.stationState, 1);
  EXPECT_EQ(DeviceSettings.currentChannel, 11);
  EXPECT_EQ(DeviceSettings.wirelessMode, kStation);  // the stored mode is not rewritten
}

TEST_F(StatusPollTest, WithNoSelectedDeviceTheLoginEndsAsNoReplyWithoutTraffic) {
  Device(0, 0);
  SelectedDeviceIndex = -1;
  uint8_t flag = 0;
  EXPECT_FALSE(PollDeviceStatus(flag, 1000, 2));
  EXPECT_EQ(flag, 0);
  EXPECT_TRUE(driver.sent.empty());
}

TEST_F(StatusPollTest, ADiscoveryInsideTheLoginWaitDoesNotChangeTheDeviceLoggedInTo) {
  // The login is answered 300 ms late; meanwhile a discovery rebuilds the list.
  Respond(
      [](const SentPacket& request) {
        return request.header.type == 4 ? std::vector<Bytes>{LoginAnswer(request, 0, 3)}
                                        : std::vector<Bytes>{};
      },
      300);
  // At 100 ms the login is still waiting, so both the selection and the list entry change under
  // it. The session can get the right address only if the login took it before the wait.
  host.At(100, [] {
    SelectedDeviceIndex = -1;
    DeviceList[0].probe.address = AddressOf(kOtherDeviceMac, kOtherDeviceId);
  });
  uint8_t flag = 0;
  PollDeviceStatus(flag, 1000, 2);
  EXPECT_EQ(SessionTable.entries[3].inUse, 1);
  EXPECT_EQ(SessionTable.entries[3].address.mac, kDeviceMac);
  EXPECT_EQ(SessionTable.entries[3].address.deviceId, kDeviceId);
}

TEST_F(StatusPollTest, PendingMessagesAreProcessedFirst) {
  bool ran = false;
  // The message is due at once; it sees an empty send log only if messages are processed before
  // the first request.
  host.At(0, [&] { ran = driver.sent.empty(); });
  Device(0, 0);
  uint8_t flag = 1;
  PollDeviceStatus(flag, 1000, 2);
  EXPECT_TRUE(ran);
}

TEST(ParseStatusElementsTest, AReplyWithoutTheModeCountsAsUnchanged) {
  // DeviceSettings is global and this test has no fixture to reset it, so it is cleared here and
  // again at the end.
  DeviceSettings = {};
  DeviceSettings.wirelessMode = kStation;
  DeviceSettings.linkQuality = 7;
  const Bytes withoutMode = ReceivedStatusList(std::nullopt);
  EXPECT_TRUE(ParseStatusElements(withoutMode, withoutMode.size()));
  EXPECT_EQ(DeviceSettings.linkQuality, 55);

  const Bytes onlyMode = WireList().Add(18, Bytes{kStation}).End().bytes();
  EXPECT_TRUE(ParseStatusElements(onlyMode, onlyMode.size()));
  EXPECT_EQ(DeviceSettings.linkQuality, 55);  // a field the reply lacks keeps its value

  // Mode 3 differs from the stored 2, which is the one ground for false here.
  const Bytes other = ReceivedStatusList(3);
  EXPECT_FALSE(ParseStatusElements(other, other.size()));
  DeviceSettings = {};
}

}  // namespace
}  // namespace devlink
