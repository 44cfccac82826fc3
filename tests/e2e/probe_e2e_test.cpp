// The liveness probe with its real timings: a device that goes is dropped by
// the search its silence starts; while another holder keeps the adapter lock
// "UUP", every device is skipped.
#include "browser/browse.h"
#include "link/state/link_state.h"
#include "platform/system/named_event.h"
#include "tests/e2e/program_lab.h"
#include "vcl/misc/timer.h"
#include "vcl/testing/user_input.h"

namespace e2e {
namespace {

using browser::fmBrowse;

constexpr const char* kStaying = "02:4b:51:00:00:01";
constexpr const char* kGoing = "02:4b:51:00:00:02";

class ProbeE2E : public ProgramLabTest {
 protected:
  void SetUp() override {
    ProgramLabTest::SetUp();
    if (IsSkipped()) return;
    StartLab(1, DeviceLine(kStaying, "model=KQ640 name=staying iface=@0") +
                    DeviceLine(kGoing, "model=KQ640+ name=going iface=@0"));
    StartProgram();
    ASSERT_TRUE(WaitForSearch());
    ASSERT_EQ(ListedNames().size(), 2);
  }

  size_t Logins(const char* device, unsigned long long since) {
    return Emulator().Log(std::string("dir=rx type=4 dev=") + device, since).size();
  }
  size_t SearchSends(unsigned long long since) {
    return Emulator().Log("dir=rx type=0", since).size();
  }
};

TEST_F(ProbeE2E, EveryFiveSecondsEachDeviceIsAskedAndARefusalCountsAsAlive) {
  const unsigned long long mark = Emulator().LogMark();
  ASSERT_TRUE(fmBrowse->DeviceStatusTimer->Enabled());
  EXPECT_EQ(fmBrowse->DeviceStatusTimer->Interval(), 5000);
  // The probe password (default "brocade") is refused: the devices answer.
  ASSERT_TRUE(PumpUntil([&] { return Logins(kGoing, mark) >= 1; }, 8000));
  EXPECT_EQ(Logins(kStaying, mark), 1u);
  EXPECT_EQ(SearchSends(mark), 0u);
  EXPECT_EQ(ListedNames().size(), 2);
  const auto answers = Emulator().Log("dir=tx type=4", mark);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].at("status"), "5") << "refused";
}

TEST_F(ProbeE2E, ASilentDeviceStartsOneSearchThatDropsIt) {
  Emulator().Must(std::string("set dev=") + kGoing + " present=0");
  const unsigned long long mark = Emulator().LogMark();
  vcl::testing::FireTimer(fmBrowse->DeviceStatusTimer);
  // Three logins of four sends, 400 ms after each, then one search.
  EXPECT_EQ(Logins(kGoing, mark), 12u);
  EXPECT_EQ(SearchSends(mark), 3u) << "one search of three sends";
  EXPECT_EQ(ListedNames(), QStringList{"staying"});
  EXPECT_TRUE(fmBrowse->DeviceStatusTimer->Enabled());
  // Later ticks probe only the device still listed.
  const unsigned long long later = Emulator().LogMark();
  vcl::testing::FireTimer(fmBrowse->DeviceStatusTimer);
  EXPECT_EQ(Logins(kStaying, later), 1u);
  EXPECT_EQ(Logins(kGoing, later), 0u);
  EXPECT_EQ(SearchSends(later), 0u);
}

TEST_F(ProbeE2E, AHeldAdapterLockSkipsEveryDeviceUntilItIsReleased) {
  platform::NamedEventCreation held = platform::CreateNamedEventHandle("UUP");
  ASSERT_TRUE(held.handle.HoldsEvent());
  const unsigned long long mark = Emulator().LogMark();
  vcl::testing::FireTimer(fmBrowse->DeviceStatusTimer);
  EXPECT_TRUE(Emulator().Log("dir=rx", mark).empty()) << "no device was probed";
  EXPECT_TRUE(fmBrowse->DeviceStatusTimer->Enabled());
  EXPECT_TRUE(held.handle.HoldsEvent()) << "the probe does not keep the event alive";

  held.handle.Close();
  const unsigned long long after = Emulator().LogMark();
  vcl::testing::FireTimer(fmBrowse->DeviceStatusTimer);
  EXPECT_EQ(Logins(kStaying, after), 1u);
  EXPECT_EQ(Logins(kGoing, after), 1u);
  // The probe released the lock again.
  EXPECT_TRUE(platform::CreateNamedEventHandle("UUP").handle.HoldsEvent());
}

}  // namespace
}  // namespace e2e
