/*
 * Puts the link into the state that follows a login and routes each sent packet, by its type, to
 * the handler a test has set. The hooks installed in SetUp write into the fixture's own members,
 * so a test can read back the calls, messages and pauses after driving the link. TearDown removes
 * those hooks before the base class tears down. The static helpers are for the handlers: some
 * build a reply from a request, others decode what the request carried.
 */
#include "tests/link/device_fixture.h"

#include <set>
#include <string>

#include "link/device/window_hooks.h"
#include "link/settings/element_tags.h"
#include "link/state/link_state.h"
#include "platform/system/sleep.h"

namespace devlink::testing {

void DeviceTest::SetUp() {
  LinkTest::SetUp();
  HoldSlot(kOpenSession);
  CurrentSession = kOpenSession;
  DeviceList[0].adapterIndex = 0;
  DeviceList[0].probe.address = AddressOf(kDeviceMac, kDeviceId);
  ListedCount = 1;
  SelectedDeviceIndex = 0;
  CurrentPassword = kTypedPassword;

  Respond([this](const SentPacket& request) -> std::vector<Bytes> {
    MgmtBodyReader reader(request.body);
    switch (request.header.type) {
      case 20:
        return onCommand ? onCommand(request) : std::vector<Bytes>{};
      case 2:
        return onGet ? onGet(request) : std::vector<Bytes>{};
      case 4:
        // Several session subtypes share type 4 and the first body word tells them apart, so
        // anything but a login request is met with silence.
        if (reader.U16() != kSessionLogin) return {};
        return onLogin ? onLogin(request) : std::vector<Bytes>{};
      default:
        return {};
    }
  });
  SetLoginDeviceHook([this] {
    ++loginDeviceCalls;
    // An empty queue means success, so a test lists answers only up to the last failure it needs.
    if (loginDeviceAnswers.empty()) return true;
    const bool answer = loginDeviceAnswers.front();
    loginDeviceAnswers.pop_front();
    return answer;
  });
  SetShowResultMessageHook([this](int result, int operation, int kind) {
    messages.push_back({result, operation, kind});
    return true;
  });
  platform::SetSleepFunction([this](int milliseconds) {
    pauses.push_back(milliseconds);
    // Moving the fake clock lets code that pauses between attempts see time pass.
    clock.nowMs += milliseconds;
  });
}

void DeviceTest::TearDown() {
  // The hooks capture this fixture, so they must not outlive it.
  platform::SetSleepFunction(nullptr);
  SetShowResultMessageHook(nullptr);
  SetLoginDeviceHook(nullptr);
  LinkTest::TearDown();
}

Bytes DeviceTest::CommandAnswer(const SentPacket& request, uint16_t status, const Bytes& data) {
  MgmtBodyReader reader(request.body);
  const uint16_t session = reader.U16();
  return Packet(request.header.sequence,
                CommandReply{session, status, static_cast<uint16_t>(data.size()), data});
}

Bytes DeviceTest::LoginAnswer(const SentPacket& request, uint16_t status, uint16_t index) {
  return Packet(request.header.sequence,
                SessionPacket{.subtype = kSessionLoginAnswer, .a = status, .b = index});
}

Bytes DeviceTest::CommandData(const SentPacket& request) {
  MgmtBodyReader reader(request.body);
  reader.U16();  // session
  const uint16_t length = reader.U16();
  const std::span<const uint8_t> data = reader.Bytes(length);
  return Bytes(data.begin(), data.end());
}

std::string DeviceTest::LoginPassword(const SentPacket& request) {
  // The elements start behind the three 16-bit words of a session packet.
  const std::span<const uint8_t> elements = std::span(request.body).subspan(6);
  // Starts zeroed because an absent password element leaves it untouched, which then gives an
  // empty string.
  std::array<uint8_t, 128> password{};
  GetElementText(password, kTagPassword, elements, elements.size());
  return std::string(reinterpret_cast<const char*>(password.data()));
}

std::vector<SentPacket> DeviceTest::Requests(uint16_t type) const {
  std::vector<SentPacket> requests;
  std::set<uint16_t> sequences;
  for (const SentPacket& packet : Sent()) {
    // A repeated sequence makes insert report false, so the first send of each request is kept, in
    // sending order.
    if (packet.header.type == type && sequences.insert(packet.header.sequence).second) {
      requests.push_back(packet);
    }
  }
  return requests;
}

std::vector<Bytes> DeviceTest::CommandsSent() const {
  std::vector<Bytes> commands;
  for (const SentPacket& request : Requests(20)) commands.push_back(CommandData(request));
  return commands;
}

}  // namespace devlink::testing
