// The link with one listed, selected and logged-in device (session 1), a
// scripted device side per request kind, the window services and the pause
// replaced by recorders.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <vector>

#include "tests/link/link_fixture.h"

namespace devlink::testing {

inline constexpr int16_t kOpenSession = 1;
inline constexpr char kTypedPassword[] = "typed-pw";

struct ShownMessage {
  int result;
  int operation;
  int kind;
  bool operator==(const ShownMessage&) const = default;
};

class DeviceTest : public LinkTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The device's side, by request kind: the replies to one send; none is silence.
  using Handler = std::function<std::vector<Bytes>(const SentPacket&)>;
  Handler onCommand;
  Handler onLogin;
  Handler onGet;

  // A command reply with the status and data, echoing session and sequence.
  static Bytes CommandAnswer(const SentPacket& request, uint16_t status, const Bytes& data);
  // A login answer with the status, naming the session slot.
  static Bytes LoginAnswer(const SentPacket& request, uint16_t status, uint16_t index = 2);
  // The data of a command request.
  static Bytes CommandData(const SentPacket& request);
  // The password of a login request.
  static std::string LoginPassword(const SentPacket& request);

  // The requests of a packet type, one per sequence (resends left out).
  std::vector<SentPacket> Requests(uint16_t type) const;
  // The data of each command request, in order.
  std::vector<Bytes> CommandsSent() const;

  // What LoginDevice answers, call by call; true once they are used up.
  std::deque<bool> loginDeviceAnswers;
  int loginDeviceCalls = 0;
  std::vector<ShownMessage> messages;
  std::vector<int> pauses;
};

}  // namespace devlink::testing
