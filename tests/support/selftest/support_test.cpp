// The harness itself: names, cleanup on every path, and the safety guard.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

#include "tests/support/capabilities.h"
#include "tests/support/netns_guard.h"
#include "tests/support/run_program.h"
#include "tests/support/test_namespace.h"
#include "tests/support/veth_lab.h"
#include "tools/emulator/net/network_namespace.h"

namespace testsupport {
namespace {

bool NamespaceExists(const std::string& name) {
  return access(("/run/netns/" + name).c_str(), F_OK) == 0;
}

TEST(UniqueTag, IsShortAndNeverRepeats) {
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    std::string tag = UniqueTag();
    EXPECT_EQ(tag.size(), 7u);
    EXPECT_TRUE(seen.insert(tag).second) << tag;
  }
}

TEST(NetnsGuard, TheTestProcessItselfIsInTheMachinesNamespace) {
  EXPECT_TRUE(kqemu::InInitNetworkNamespace());
}

TEST(NetnsGuardDeathTest, AbortsBeforeARawSocketInTheMachinesNamespace) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(AbortIfInInitNetworkNamespace("this test"), "SAFETY");
  EXPECT_DEATH(
      {
        GuardedPacketDriver driver;
        driver.OpenAdapter("lo");
      },
      "SAFETY");
}

TEST(NetnsGuardDeathTest, InstalledDriverGuardsTheActiveDriver) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        InstallGuardedPacketDriver();
        platform::ActivePacketDriver().OpenAdapter("lo");
      },
      "SAFETY");
}

class NamespaceTest : public ::testing::Test {
 protected:
  void SetUp() override { SKIP_UNLESS_NETNS_CAPABLE(); }
};

TEST_F(NamespaceTest, RunEntersTheNamespaceOnAnotherThread) {
  TestNamespace space("t");
  bool inside = true;
  space.Run([&] { inside = kqemu::InInitNetworkNamespace(); });
  EXPECT_FALSE(inside);
  EXPECT_TRUE(kqemu::InInitNetworkNamespace());  // this thread stayed where it was
  space.Run([] { AbortIfInInitNetworkNamespace("a thread in a test namespace"); });
}

TEST_F(NamespaceTest, RunPassesExceptionsBack) {
  TestNamespace space("t");
  EXPECT_THROW(space.Run([] { throw std::logic_error("inside"); }), std::logic_error);
}

TEST_F(NamespaceTest, IsDeletedWhenItGoesOutOfScopeAlsoOnAnException) {
  std::string name;
  try {
    TestNamespace space("t");
    name = space.Name();
    ASSERT_TRUE(NamespaceExists(name));
    throw std::runtime_error("test failed here");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(NamespaceExists(name));
}

TEST_F(NamespaceTest, LabInterfacesFitTheNameLimitAndLiveOnlyInTheLab) {
  std::string pcName;
  std::string deviceName;
  {
    VethLab lab(2);
    EXPECT_NE(lab.Pc().Name(), lab.Devices().Name());
    for (int link = 0; link < 2; ++link) {
      EXPECT_LE(lab.PcInterface(link).size(), 15u);
      EXPECT_LE(lab.DeviceInterface(link).size(), 15u);
    }
    pcName = lab.PcInterface(0);
    deviceName = lab.DeviceInterface(0);
    EXPECT_EQ(RunProgram({IpProgram(), "-n", lab.Pc().Name(), "link", "show", pcName}).exitCode, 0);
    EXPECT_EQ(
        RunProgram({IpProgram(), "-n", lab.Devices().Name(), "link", "show", deviceName}).exitCode,
        0);
    EXPECT_NE(RunProgram({IpProgram(), "link", "show", pcName}).exitCode, 0);
  }
  EXPECT_NE(RunProgram({IpProgram(), "link", "show", deviceName}).exitCode, 0);
}

TEST_F(NamespaceTest, LeftoversOfGoneProcessesAreRemoved) {
  TestNamespace mine("t");  // a live one of this process must survive
  // A process id above the kernel's limit can belong to no live process. The
  // first namespace of any other test process may clean these up at once too,
  // so they are made in one step each: a namespace name without a mount and a
  // scratch folder.
  std::string orphan = "kqt-99999999-" + UniqueTag() + "-pc";
  std::ofstream marker("/run/netns/" + orphan);
  ASSERT_TRUE(marker.put('\n').good());
  marker.close();
  std::string folder = "/tmp/kqt-99999999-" + UniqueTag();
  ASSERT_TRUE(std::filesystem::create_directories(folder));
  CleanUpLeftovers();
  EXPECT_FALSE(NamespaceExists(orphan));
  EXPECT_FALSE(std::filesystem::exists(folder));
  EXPECT_TRUE(NamespaceExists(mine.Name()));
}

}  // namespace
}  // namespace testsupport
