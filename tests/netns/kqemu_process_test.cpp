// The emulator as a process: its devices files and the labs that come with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "link/requests/mgmt_requests.h"
#include "tests/netns/link_lab.h"
#include "tests/support/capabilities.h"
#include "tests/support/emulator_process.h"
#include "tests/support/test_namespace.h"

namespace linktest {
namespace {

// Reads the whole file in binary-neutral fashion through stream iterators; a file that cannot be
// opened gives an empty string and no error here, so a wrong path shows up only in a caller's
// device count.
std::string LabFile(const std::string& name) {
  std::ifstream in(std::string(KQEMU_LABS_DIR) + "/" + name);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class KqemuProcessTest : public LinkLabTest {};

TEST_F(KqemuProcessTest, NamesTheLineOfABadDevicesFile) {
  SKIP_UNLESS_NETNS_CAPABLE();
  // StartLab is not used, because the emulator's constructor is expected to throw and the test has
  // to catch that itself.
  testsupport::TestNamespace devices("dv");
  testsupport::EmulatorOptions options;
  options.interfaces = {"lo"};
  options.devices = "add mac=02:00:00:00:00:01\n# fine so far\nadd mac=nonsense\n";
  try {
    testsupport::EmulatorProcess emulator(devices, options);
    ADD_FAILURE() << "the emulator started";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("lab.devices:3: err add needs mac="),
              std::string::npos)
        << error.what();
  }
}

TEST_F(KqemuProcessTest, TheTwoHundredSixtyDeviceLabLoads) {
  StartLab(2, LabFile("e2e-260.devices"));
  EXPECT_EQ(Emulator().Must("devices").lines.size(), 260u);
}

TEST_F(KqemuProcessTest, TheDemoLabIsFoundByDiscovery) {
  StartLab(1, LabFile("demo.devices"));
  std::vector<devlink::ProbeRecord> found;
  OnPc([&] {
    InitAdaptersWith(2, 300);
    found = Discover(0);
  });
  ASSERT_EQ(found.size(), 5u);
  // Replies arrive in no fixed order, so the comparison ignores order, while a multiset still
  // counts two devices of the same maker, model and pattern twice.
  std::multiset<std::string> kinds;
  for (const devlink::ProbeRecord& record : found) {
    kinds.insert(std::string(record.maker) + " " + record.model + " " +
                 std::to_string(record.devicePattern));
  }
  EXPECT_EQ(kinds, (std::multiset<std::string>{"Y-ARC KQ640 2", "Y-ARC KQ640+ 1", "Y-ARC KQ642 1",
                                               "Y-ARC KQ642 2", "4VANE KQ640S+ 1"}));
}

}  // namespace
}  // namespace linktest
