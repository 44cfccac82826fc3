/*
 * Builds a fresh two-namespace lab for a test and wraps the link layer's calls in checked helpers.
 * A test calls StartLab first, then works inside OnPc: InitAdaptersWith, OpenAdapter, LogIn and at
 * last CloseAdapter, while Discover opens and closes the adapter itself. The link layer keeps its
 * state in globals, so it is reset both before and after a test.
 */
#include "tests/netns/link_lab.h"

#include "link/adapter/c_adapter.h"
#include "link/requests/link_params.h"
#include "link/requests/mgmt_requests.h"
#include "link/state/link_state.h"
#include "tests/support/capabilities.h"
#include "tests/support/netns_guard.h"
#include "tools/emulator/core/bytes.h"

// Every test of this binary reaches the adapter layer: guard its driver.
NETNS_GUARD_ACTIVE_DRIVER()

namespace linktest {

std::array<devlink::MgmtElementRecord, 3> DiscoveryElements() {
  std::array<devlink::MgmtElementRecord, 3> elements{};
  for (uint16_t i = 0; i < 3; ++i) elements[i].tag = static_cast<uint16_t>(3 + i);
  return elements;
}

// The text must be a valid MAC, as the parse result is used unchecked. The id comes from bytes 2
// to 5: 02:00:00:00:01:02 gives 0x00000102.
devlink::DeviceAddress EmulatedDevice(const std::string& mac) {
  kqemu::Mac parsed = *kqemu::Mac::Parse(mac);
  devlink::DeviceAddress address;
  address.length = devlink::kMacLength;
  std::copy(parsed.bytes.begin(), parsed.bytes.end(), address.mac.begin());
  address.deviceId = static_cast<uint32_t>(parsed.bytes[2]) << 24 |
                     static_cast<uint32_t>(parsed.bytes[3]) << 16 |
                     static_cast<uint32_t>(parsed.bytes[4]) << 8 | parsed.bytes[5];
  return address;
}

void LinkLabTest::SetUp() {
  SKIP_UNLESS_NETNS_CAPABLE();
  devlink::ResetLinkState();
}

void LinkLabTest::TearDown() {
  devlink::ResetLinkState();  // closes the adapter's socket
  emulator_.reset();
  lab_.reset();
}

// The lab comes first because the emulator needs its interfaces and namespace. Call this once per
// test: a second call would replace the lab under the running emulator.
void LinkLabTest::StartLab(int links, const std::string& devices, int jitterMs) {
  lab_ = std::make_unique<testsupport::VethLab>(links);
  testsupport::EmulatorOptions options;
  options.interfaces = lab_->DeviceInterfaces();
  options.devices = devices;
  options.extraArguments = {"--jitter", std::to_string(jitterMs)};
  emulator_ = std::make_unique<testsupport::EmulatorProcess>(lab_->Devices(), options);
}

// InitAdapters sets its own link parameters, so the shorter ones must follow it.
void LinkLabTest::InitAdaptersWith(uint8_t sendRepeatCount, uint16_t replyTimeoutMs) {
  devlink::InitAdapters();
  ASSERT_EQ(devlink::SetLinkParams(1500, sendRepeatCount, replyTimeoutMs), 0);
}

// The argument is a position among the usable adapters, but opening needs the registry index,
// which differs once an unusable adapter precedes it. A failed ASSERT leaves only this helper, not
// the calling test.
void LinkLabTest::OpenAdapter(int usable) {
  auto adapters = devlink::GlobalAdapter.UsableAdapters();
  ASSERT_LT(usable, static_cast<int>(adapters.size()));
  devlink::CurrentAdapterIndex = usable;
  ASSERT_TRUE(devlink::GlobalAdapter.OpenAdapter(adapters[usable].registryIndex, true));
}

void LinkLabTest::CloseAdapter() {
  devlink::GlobalAdapter.CloseAdapter();
  devlink::CurrentAdapterIndex = -1;
}

std::vector<devlink::ProbeRecord> LinkLabTest::Discover(int usable, int capacity) {
  std::vector<devlink::ProbeRecord> records(static_cast<size_t>(capacity));
  OpenAdapter(usable);
  // Goes in as the capacity and comes back as the number of records filled, to which the vector is
  // then cut.
  int count = capacity;
  EXPECT_EQ(devlink::DiscoverDevices(DiscoveryElements(), records.data(), count), 0);
  CloseAdapter();
  records.resize(static_cast<size_t>(count));
  return records;
}

int16_t LinkLabTest::LogIn(const std::string& mac, const std::string& password) {
  int16_t index = 0;
  EXPECT_EQ(devlink::MgmtLogin(EmulatedDevice(mac), "admin", password, index), 0);
  return index;
}

}  // namespace linktest
