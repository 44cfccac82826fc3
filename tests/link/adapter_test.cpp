/*
 * Checks the adapter layer against a fake packet driver and a fake clock, so failures and timeouts
 * can be produced without hardware or waiting. A test adds adapters with the faults it wants,
 * fills the registry list through EnumRegistryAdapters or ProbeAdapters, and then opens adapters
 * by their index in that list. Results are read from the adapter, from what the driver recorded
 * and from the collected message boxes. The active driver, the hook and the link state are global,
 * so the fixture sets them up and clears them around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/adapter/c_adapter.h"
#include "link/adapter/driver_services.h"
#include "link/adapter/message_box_hook.h"
#include "link/state/link_state.h"
#include "tests/link/fake_packet_driver.h"

namespace devlink {
namespace {

using testing::FakeClock;
using testing::FakePacketDriver;
using testing::Mac;

constexpr Mac kMacA = {0x02, 0, 0, 0, 0x10, 0x01};
constexpr Mac kMacB = {0x02, 0, 0, 0, 0x10, 0x02};
// The first four bytes spell "DEST" in ASCII. The probe does not count an adapter with this
// address as usable.
constexpr Mac kDestMac = {0x44, 0x45, 0x53, 0x54, 0x00, 0x01};

class AdapterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLinkState();
    platform::SetActivePacketDriver(&driver);
    // The hook captures this fixture, so TearDown has to remove it before the fixture is
    // destroyed.
    SetMessageBoxHook([this](std::string_view text, std::string_view caption) {
      messages.push_back(std::string(caption) + ": " + std::string(text));
    });
  }
  void TearDown() override {
    // Reset while the fake driver is still the active one, so an adapter left open can be closed
    // through it.
    ResetLinkState();
    SetMessageBoxHook({});
    platform::SetActivePacketDriver(nullptr);
  }

  // Declared before the driver, which is built with a reference to it. Members are initialised in
  // this order and destroyed in reverse.
  FakeClock clock;
  FakePacketDriver driver{clock};
  CAdapter adapter;
  std::vector<std::string> messages;
};

TEST_F(AdapterTest, UsableAdaptersAreTheKnownOnesThatOpenWithARealMac) {
  driver.AddAdapter("lo", {}).registryError = platform::kDriverFileNotFound;  // unknown
  driver.AddAdapter("pc0", kMacA);
  driver.AddAdapter("pc1", kDestMac);
  driver.AddAdapter("pc2", kMacB);

  EXPECT_TRUE(adapter.ProbeAdapters());
  ASSERT_EQ(adapter.RegistryAdapters().size(), 3u);
  EXPECT_EQ(adapter.RegistryAdapters()[0].name, "name of pc0");
  ASSERT_EQ(adapter.UsableAdapters().size(), 2u);
  EXPECT_EQ(adapter.UsableAdapters()[0].registryIndex, 0);
  EXPECT_EQ(adapter.UsableAdapters()[0].name, "name of pc0");
  EXPECT_EQ(adapter.UsableAdapters()[0].mac, kMacA);
  // lo never enters the registry list, so pc0, pc1 and pc2 have indexes 0, 1 and 2. Dropping pc1
  // from the usable ones leaves pc2 its registry index, which is the number OpenAdapter takes.
  EXPECT_EQ(adapter.UsableAdapters()[1].registryIndex, 2);
  EXPECT_EQ(adapter.UsableAdapters()[1].mac, kMacB);
  EXPECT_FALSE(adapter.IsAdapterOpen());
  EXPECT_EQ(driver.OpenHandles(), 0);  // the "DEST" adapter was closed again
}

TEST_F(AdapterTest, OpenAdapterOpensTheListedAdapterAndSetsItsFilters) {
  driver.AddAdapter("lo", {}).registryError = platform::kDriverFileNotFound;
  driver.AddAdapter("pc0", kMacA);
  adapter.EnumRegistryAdapters();

  ASSERT_TRUE(adapter.OpenAdapter(0, true));
  EXPECT_TRUE(adapter.IsAdapterOpen());
  EXPECT_EQ(driver.openedDeviceNames, std::vector<std::string>{"device pc0"});
  EXPECT_EQ(adapter.CurrentMac(), kMacA);
  EXPECT_EQ(driver.packetFilter, 9u);
  ASSERT_EQ(driver.bpfProgram.size(), 4u);
  // In classic BPF this loads the half-word at offset 12, the EtherType of an Ethernet frame,
  // accepts the frame in full if it equals 0xAAAA and otherwise returns 0, which drops it.
  const platform::BpfInstruction expected[] = {
      {0x28, 0, 0, 12}, {0x15, 0, 1, 0xAAAA}, {0x06, 0, 0, 0xFFFFFFFF}, {0x06, 0, 0, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(driver.bpfProgram[i].code, expected[i].code);
    EXPECT_EQ(driver.bpfProgram[i].jt, expected[i].jt);
    EXPECT_EQ(driver.bpfProgram[i].jf, expected[i].jf);
    EXPECT_EQ(driver.bpfProgram[i].k, expected[i].k);
  }
  adapter.CloseAdapter();
  EXPECT_FALSE(adapter.IsAdapterOpen());
  EXPECT_EQ(driver.OpenHandles(), 0);
  // Two adapters were added but only pc0 is listed, so index 1 is already past the end.
  EXPECT_FALSE(adapter.OpenAdapter(1, true));  // no such registry index
}

TEST_F(AdapterTest, OnlyTheFirst64KnownAdaptersAreListed) {
  for (int i = 0; i < 70; ++i) driver.AddAdapter("dummy" + std::to_string(i), kMacA);
  ::testing::internal::CaptureStdout();
  adapter.EnumRegistryAdapters();
  const std::string printed = ::testing::internal::GetCapturedStdout();
  ASSERT_EQ(adapter.RegistryAdapters().size(), 64u);
  // Of dummy0 to dummy69 the first 64 stay, ending with dummy63. The six after them are dropped
  // and the limit is printed.
  EXPECT_EQ(adapter.RegistryAdapters().back().key, "dummy63");
  EXPECT_NE(printed.find("over range 64 !"), std::string::npos);
}

// Each open takes the next error from the list, and an open after the last error succeeds. An
// empty adapter list plays no part here.
struct OpenRetryCase {
  const char* name;
  std::vector<int> errors;  // of the successive opens
  bool opens;
  int opensTried;
  int serviceResets;
  int lastError;
};

TEST_F(AdapterTest, OpenRetriesVanishedAdaptersAndUnavailableDriversWithServiceResets) {
  // Errors 1058, 2 and 3 are retried up to ten opens in all, with three service resets between two
  // tries. Ten failures give 9 x 3 = 27 resets, as none follow the last try, and three failures
  // before a success give 3 x 3 = 9. Errors 5, 21 and 31 end at the first open without a reset.
  const OpenRetryCase cases[] = {
      {"1058 ten times", std::vector<int>(10, 1058), false, 10, 27, 1058},
      {"2 three times, then open", {2, 2, 2}, true, 4, 9, 0},
      {"3 once, then open", {3}, true, 2, 3, 0},
      {"2 nine times, then open", std::vector<int>(9, 2), true, 10, 27, 0},
      {"no right to raw sockets", {5}, false, 1, 0, 5},
      {"interface down", {21}, false, 1, 0, 21},
      {"other failure", {31}, false, 1, 0, 31},
  };
  for (const OpenRetryCase& c : cases) {
    SCOPED_TRACE(c.name);
    // One adapter object serves all the cases, so the fake's adapters, its record of opens and the
    // reset counters start afresh for each.
    driver.adapters.clear();
    driver.openedDeviceNames.clear();
    DriverServiceResets = {};
    auto& fake = driver.AddAdapter("pc0", kMacA);
    fake.openErrors.assign(c.errors.begin(), c.errors.end());
    adapter.EnumRegistryAdapters();

    EXPECT_EQ(adapter.OpenAdapter(0, true), c.opens);
    // The fake records failed opens as well, so the size is the number of tries.
    EXPECT_EQ(static_cast<int>(driver.openedDeviceNames.size()), c.opensTried);
    EXPECT_EQ(DriverServiceResets.some, c.serviceResets);
    // A success after retries leaves 0 here, not the error of the last failed try.
    EXPECT_EQ(adapter.LastOpenError(), c.lastError);
    adapter.CloseAdapter();
  }
}

TEST_F(AdapterTest, AnAdapterThatVanishedFromTheDriverIsRetriedToo) {
  auto& fake = driver.AddAdapter("pc0", kMacA);
  adapter.EnumRegistryAdapters();
  // Set only after the list was made, so index 0 is still valid and the failure comes from the
  // driver. The retries run out as in the table above: nine pauses between ten tries, 27 resets.
  fake.registryError = platform::kDriverFileNotFound;
  EXPECT_FALSE(adapter.OpenAdapter(0, true));
  EXPECT_EQ(DriverServiceResets.some, 27);
  EXPECT_EQ(adapter.LastOpenError(), 2);
}

TEST_F(AdapterTest, CompletionFailuresCloseTheAdapterWithAMessage) {
  driver.AddAdapter("pc0", kMacA).sendCompletionFails = true;
  driver.AddAdapter("pc1", kMacB).readCompletionFails = true;
  adapter.EnumRegistryAdapters();

  EXPECT_FALSE(adapter.OpenAdapter(0, true));
  EXPECT_FALSE(adapter.OpenAdapter(1, true));
  EXPECT_FALSE(adapter.IsAdapterOpen());
  // The open itself had succeeded in both cases, so the handle must be given back when the later
  // step fails.
  EXPECT_EQ(driver.OpenHandles(), 0);
  EXPECT_EQ(messages,
            (std::vector<std::string>{"Error: Could not create Overlapped Event",
                                      "Error: Could not create read_packet Overlapped Event"}));
}

TEST_F(AdapterTest, AFailedMacQueryLeavesNoStaleAddress) {
  driver.AddAdapter("pc0", kMacA);
  // pc1 comes after pc0 on purpose: pc0's address has just been read when the query for pc1 fails.
  driver.AddAdapter("pc1", kMacB).macQueryFails = true;
  ASSERT_TRUE(adapter.ProbeAdapters());
  ASSERT_EQ(adapter.UsableAdapters().size(), 1u);  // pc1 is not listed with pc0's address
  EXPECT_EQ(adapter.UsableAdapters()[0].mac, kMacA);

  ASSERT_TRUE(adapter.OpenAdapter(0, true));
  EXPECT_FALSE(adapter.OpenAdapter(1, true));
  // The open of pc0 had set kMacA. The failed open has to clear it, or frames could go out under
  // the wrong address.
  EXPECT_EQ(adapter.CurrentMac(), Mac{});
  EXPECT_FALSE(adapter.IsAdapterOpen());
}

TEST_F(AdapterTest, ReadFrameOffersAtMost1600BytesAndReportsTheRealLength) {
  driver.AddAdapter("pc0", kMacA);
  adapter.EnumRegistryAdapters();
  uint8_t buffer[2000];
  int length = sizeof buffer;
  EXPECT_FALSE(adapter.ReadFrame(buffer, length, 100));  // closed

  ASSERT_TRUE(adapter.OpenAdapter(0, true));
  driver.Deliver(testing::Bytes(1700, 0xAB));
  // length goes in as the size of the buffer and comes out as the length of the frame.
  length = sizeof buffer;
  ASSERT_TRUE(adapter.ReadFrame(buffer, length, 100));
  EXPECT_EQ(driver.lastReadCapacity, 1600);
  // The reported 1700 exceeds the 1600 bytes offered to the driver, so a caller must not take the
  // length as the number of bytes in its buffer.
  EXPECT_EQ(length, 1700);

  // A size below the limit is offered unchanged. No frame is waiting now, so the read fails after
  // its full 100 ms on the fake clock.
  length = 64;
  EXPECT_FALSE(adapter.ReadFrame(buffer, length, 100));
  EXPECT_EQ(driver.lastReadCapacity, 64);
  EXPECT_EQ(clock.nowMs, 100);
}

TEST_F(AdapterTest, WriteFrameSendsWithin300Milliseconds) {
  driver.AddAdapter("pc0", kMacA);
  adapter.EnumRegistryAdapters();
  const uint8_t frame[60] = {};
  EXPECT_FALSE(adapter.WriteFrame(frame, 60));  // closed
  ASSERT_TRUE(adapter.OpenAdapter(0, true));
  EXPECT_TRUE(adapter.WriteFrame(frame, 60));
  EXPECT_EQ(driver.lastSendTimeoutMs, 300);
  // The adapter stays open here, so this false comes from the driver's send and not from the check
  // for a closed adapter.
  driver.sendSucceeds = false;
  EXPECT_FALSE(adapter.WriteFrame(frame, 60));
}

TEST_F(AdapterTest, InitAdaptersKeepsTheUsableCountAndSetsTheLinkParameters) {
  driver.AddAdapter("pc0", kMacA);
  driver.AddAdapter("pc1", kMacB);
  InitAdapters();
  EXPECT_EQ(UsableAdapterCount, 2);
  EXPECT_EQ(GlobalAdapter.UsableAdapters().size(), 2u);
  EXPECT_EQ(LinkParams.maxPacketSize, 1500);
  EXPECT_EQ(LinkParams.sendRepeatCount, 3);
  EXPECT_EQ(LinkParams.replyTimeoutMs, 3000);

  // InitAdapters leaves the registry list filled, so an adapter can be opened by index without
  // another enumeration.
  ASSERT_TRUE(GlobalAdapter.OpenAdapter(1, true));
  CloseGlobalAdapter();
  EXPECT_FALSE(GlobalAdapter.IsAdapterOpen());
}

TEST_F(AdapterTest, WithoutAdaptersNothingIsUsable) {
  InitAdapters();
  EXPECT_EQ(UsableAdapterCount, 0);
  // The link parameters are set even when no adapter was found.
  EXPECT_EQ(LinkParams.sendRepeatCount, 3);
  ResetAllDriverServices();
  ResetDriverServices();
  // The two reset functions count separately: one call of each raises only its own counter.
  EXPECT_EQ(DriverServiceResets.all, 1);
  EXPECT_EQ(DriverServiceResets.some, 1);
}

}  // namespace
}  // namespace devlink
