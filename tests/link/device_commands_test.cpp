/*
 * Checks how commands to a device are sent, accepted, refused and retried, over a fake driver and
 * clock. The handlers onCommand and onLogin play the device: they get the sent request and return
 * the answers, and without a handler the device stays silent. Tests then compare the return value
 * with the packets sent, the pauses, the messages shown and the reply timeout, which a command
 * changes only while it runs. The restart tests add the login and logout around the command.
 */
#include "link/device/device_commands.h"

#include <gtest/gtest.h>

#include <string>

#include "link/codec/byte_order.h"
#include "link/device/device_login.h"
#include "link/requests/link_params.h"
#include "link/state/link_state.h"
#include "tests/link/device_fixture.h"

namespace devlink {
namespace {

using namespace devlink::testing;

using CommandCall = bool (*)(uint16_t, uint16_t);

struct AnswerCase {
  const char* name;
  uint16_t status;  // the request's result
  const char* data;
  bool withParam;  // SendCommandWithParam and SendCommandCode
  bool succeeds;   // CommandSucceeds
};

// The answer must be exactly two bytes, both zero: a third byte or a missing one is a refusal. The
// last case separates the functions, since CommandSucceeds also wants a request status of 0 while
// the other two look at the data alone.
TEST_F(DeviceTest, OnlyTheTwoByteWordZeroIsAcceptance) {
  const AnswerCase cases[] = {
      {"00 00", 0, "00 00", true, true},
      {"00 01", 0, "00 01", false, false},
      {"01 00", 0, "01 00", false, false},
      {"FF FF", 0, "FF FF", false, false},
      {"three bytes", 0, "00 00 00", false, false},
      {"one byte", 0, "00", false, false},
      {"no data", 0, "", false, false},
      {"word 0 with a device status", 9, "00 00", true, false},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.name);
    onCommand = [&](const SentPacket& request) {
      return std::vector<Bytes>{CommandAnswer(request, c.status, Hex(c.data))};
    };
    EXPECT_EQ(SendCommandWithParam(kCommandApply, 2500), c.withParam);
    EXPECT_EQ(SendCommandCode(kCommandApply, 2000), c.withParam);
    EXPECT_EQ(CommandSucceeds(kCommandJoin, 3000), c.succeeds);
  }
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(pauses.empty());
}

TEST_F(DeviceTest, ASilentDeviceRefusesEveryCommand) {
  const CommandCall calls[] = {SendCommandWithParam, SendCommandCode, CommandSucceeds};
  for (CommandCall call : calls) EXPECT_FALSE(call(kCommandApply, 100));
  // Requests counts a command once however often it was resent, so three silent calls give three.
  EXPECT_EQ(Requests(20).size(), 3u);
}

TEST_F(DeviceTest, TheCommandTravelsAsTwoOrFourBytesToTheOpenSession) {
  onCommand = [](const SentPacket& request) {
    return std::vector<Bytes>{CommandAnswer(request, 0, Hex("00 00"))};
  };
  SendCommandWithParam(kCommandFactorySettings, 2000);
  SendCommandCode(kCommandApply, 2000);
  CommandSucceeds(kCommandJoin, 3000);
  const std::vector<Bytes> sent = CommandsSent();
  ASSERT_EQ(sent.size(), 3u);
  // SendCommandWithParam adds a second word, 01 00, to the command. The other two functions send
  // the command word alone.
  EXPECT_EQ(ToHex(sent[0]), "0D 00 01 00");
  EXPECT_EQ(ToHex(sent[1]), "04 00");
  EXPECT_EQ(ToHex(sent[2]), "10 03");
  // The body of a command request begins with the session it belongs to.
  EXPECT_EQ(MgmtBodyReader(Requests(20)[0].body).U16(), kOpenSession);
}

TEST_F(DeviceTest, ACommandWaitsItsOwnTimeoutAndPutsThePreviousOneBack) {
  ASSERT_EQ(GetReplyTimeout(), 3000);
  EXPECT_FALSE(SendCommandCode(kCommandApply, 1000));
  const std::vector<SentPacket> sent = Sent();
  ASSERT_EQ(sent.size(), 4u);  // send-repeat count 3 + 1
  // The gap between two sends shows which timeout was in force: about 1000 ms, the command's own,
  // and not the 3000 ms set before and after.
  EXPECT_GE(sent[1].atMs - sent[0].atMs, 1000);
  EXPECT_LT(sent[1].atMs - sent[0].atMs, 1100);
  EXPECT_EQ(GetReplyTimeout(), 3000);
}

struct StoreCase {
  const char* word;
  bool accepted;
  std::vector<ShownMessage> messages;
};

// The words 02 01, 02 02 and 02 03 lead to messages 25, 26 and 27, and FF FF is shown as 27 too.
// The pause of 5000 ms comes after an accepted answer as well as after a refusal.
TEST_F(DeviceTest, AFirmwareTakeOverPausesAndShowsARefusalAsTheStoreResult) {
  const StoreCase cases[] = {
      {"00 00", true, {}},
      {"02 01", false, {{0, 0, 25}}},
      {"02 02", false, {{0, 0, 26}}},
      {"02 03", false, {{0, 0, 27}}},
      {"FF FF", false, {{0, 0, 27}}},
  };
  for (const StoreCase& c : cases) {
    SCOPED_TRACE(c.word);
    messages.clear();
    pauses.clear();
    int64_t answeredAt = -1;
    onCommand = [&](const SentPacket& request) {
      // Remembering the moment of the answer shows that the pause lies after it and is not part of
      // the wait for it.
      answeredAt = clock.nowMs;
      return std::vector<Bytes>{CommandAnswer(request, 0, Hex(c.word))};
    };
    EXPECT_EQ(SendCommandWithParam(kCommandFirmwareTakeOver, 20000), c.accepted);
    EXPECT_EQ(pauses, std::vector<int>{5000});
    EXPECT_GE(clock.nowMs - answeredAt, 5000);
    EXPECT_EQ(messages, c.messages);
    EXPECT_EQ(GetReplyTimeout(), 3000);
  }
}

// No handler is set, so no answer comes. The pause and the message depend on an answer having
// arrived, not just on the command.
TEST_F(DeviceTest, AFirmwareTakeOverWithoutAStatusWordNeitherPausesNorShowsAnything) {
  EXPECT_FALSE(SendCommandWithParam(kCommandFirmwareTakeOver, 20000));
  EXPECT_TRUE(pauses.empty());
  EXPECT_TRUE(messages.empty());
}

TEST_F(DeviceTest, OtherCommandsRefuseWithoutPauseOrMessage) {
  onCommand = [](const SentPacket& request) {
    // The same word that brings up message 25 after a firmware take-over is a plain refusal for
    // these commands.
    return std::vector<Bytes>{CommandAnswer(request, 0, Hex("02 01"))};
  };
  EXPECT_FALSE(SendCommandWithParam(kCommandSettingsFileTakeOver, 12000));
  EXPECT_FALSE(SendCommandWithParam(kCommandFactorySettings, 2000));
  EXPECT_TRUE(pauses.empty());
  EXPECT_TRUE(messages.empty());
}

// The device's answers to the restart commands, one per command; logins are
// accepted.
class RestartTest : public DeviceTest {
 protected:
  void Answers(std::vector<std::pair<uint16_t, const char*>> answers) {
    // The handler outlives this call, so it holds its own copy of the answers.
    onCommand = [this, answers](const SentPacket& request) -> std::vector<Bytes> {
      // The request being answered is already counted, hence the - 1: the first command gets entry
      // 0. A null text or an index past the end means silence.
      const size_t index = Requests(20).size() - 1;
      if (index >= answers.size() || answers[index].second == nullptr) return {};
      return {CommandAnswer(request, answers[index].first, Hex(answers[index].second))};
    };
    onLogin = [](const SentPacket& request) {
      // The login is accepted with session 5, the number the tests look for afterwards.
      return std::vector<Bytes>{LoginAnswer(request, 0, 5)};
    };
  }
  // Logout packets are shorter than the receive check admits: read their type only.
  size_t Logouts() const {
    size_t count = 0;
    for (const SentFrame& sent : driver.sent) {
      // The length check comes first, so the two type bytes behind the 14-byte Ethernet header are
      // there to be read. The comparison adds 1 for type 5, the logout, and 0 otherwise.
      count += sent.frame.size() >= 14 + kMgmtTypeOffset + 2 &&
               ReadBe16(sent.frame.data() + 14 + kMgmtTypeOffset) == 5;
    }
    return count;
  }
};

TEST_F(RestartTest, AnAcceptedRestartEndsTheSession) {
  Answers({{0, "00 00"}});
  EXPECT_TRUE(RestartDevice(400));
  EXPECT_EQ(ToHex(CommandsSent().at(0)), "01 00");
  EXPECT_EQ(CommandsSent().size(), 1u);
  EXPECT_EQ(Logouts(), 1u);
  // The session entry is released locally as well as logged out on the device.
  EXPECT_EQ(SessionTable.entries[kOpenSession].inUse, 0);
  EXPECT_EQ(GetReplyTimeout(), 3000);
}

TEST_F(RestartTest, AnInvalidSessionIsLoggedInAgainBeforeTheSecondTry) {
  Answers({{kMgmtSessionInvalid, ""}, {0, "00 00"}});
  EXPECT_TRUE(RestartDevice(400));
  const std::vector<SentPacket> logins = Requests(4);
  // One login between the two commands, with the password typed earlier and the id of the selected
  // device.
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(LoginPassword(logins[0]), kTypedPassword);
  EXPECT_EQ(logins[0].header.destinationId, kDeviceId);
  EXPECT_EQ(CurrentSession, 5);
  const std::vector<SentPacket> commands = Requests(20);
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(MgmtBodyReader(commands[1].body).U16(), 5);  // the new session
  // Only one logout goes out although two sessions were used: the first was already invalid.
  EXPECT_EQ(Logouts(), 1u);
}

TEST_F(RestartTest, TwoRefusalsEndTheSessionAndAnswerFalse) {
  // The first answer is a refusal in a valid session, so the second try needs no login. The second
  // says the session is invalid, but there is no further try to log in for.
  Answers({{0, "00 01"}, {kMgmtSessionInvalid, ""}});
  EXPECT_FALSE(RestartDevice(200));
  EXPECT_EQ(CommandsSent().size(), 2u);
  EXPECT_TRUE(Requests(4).empty());  // no try follows the second: no login
  EXPECT_EQ(Logouts(), 1u);
}

TEST_F(RestartTest, ASilentDeviceGetsTwoTries) {
  EXPECT_FALSE(RestartDevice(200));
  EXPECT_EQ(CommandsSent().size(), 2u);
  // That makes 2 x 4 + 1 = 9 packets, while CommandsSent counts the resends of a try as one
  // command.
  EXPECT_EQ(Sent().size(), 2u * 4 + 1);  // each try sent 4 times, then the logout
  EXPECT_EQ(GetReplyTimeout(), 3000);
}

TEST_F(RestartTest, AnInvalidSessionOfADeviceNoLongerListedEndsTheRestartWithoutTraffic) {
  Answers({{kMgmtSessionInvalid, ""}});
  // The new login needs the record of the selected device. With index -1 there is none, so the
  // restart stops without a login, a second command or a logout.
  SelectedDeviceIndex = -1;  // a discovery ran inside the wait
  EXPECT_FALSE(RestartDevice(400));
  EXPECT_EQ(Sent().size(), 1u);  // the first restart command only
}

TEST_F(DeviceTest, OnlyAListedSelectedDeviceIsLoggedInTo) {
  struct Case {
    int selected;
    int listed;
  };
  // A selection is valid from 0 up to one below the listed count. The cases try both sides:
  // negative numbers, the first index past the end for lists of 1 and 250, and an empty list.
  for (const Case c : {Case{-1, 1}, Case{1, 1}, Case{0, 0}, Case{250, 250}, Case{-5, 250}}) {
    SCOPED_TRACE(std::to_string(c.selected) + " of " + std::to_string(c.listed));
    SelectedDeviceIndex = c.selected;
    ListedCount = c.listed;
    EXPECT_EQ(SelectedDeviceRecord(), nullptr);
    EXPECT_EQ(LoginSelectedDevice(), kMgmtNoReply);
  }
  // Checked after all the cases: the no-reply result was returned without a packet being sent.
  EXPECT_TRUE(driver.sent.empty());
  // 249 is the last valid index of 250 devices, so the upper bound is exact.
  SelectedDeviceIndex = 249;
  ListedCount = 250;
  EXPECT_EQ(SelectedDeviceRecord(), &DeviceList[249]);
}

}  // namespace
}  // namespace devlink
