// The device operations of an open device against the emulator, run as a
// configuration window runs them: the selected device's adapter opened
// around each, the login through the program's login service.
#include <cstdio>

#include "browser/device_adapter.h"
#include "config/kq640/fm_kq640plus.h"
#include "link/device/device_commands.h"
#include "link/device/site_survey.h"
#include "link/device/station_list.h"
#include "link/device/status_poll.h"
#include "link/state/link_state.h"
#include "tests/e2e/program_lab.h"
#include "vcl/misc/timer.h"

namespace e2e {
namespace {

constexpr const char* kStation = "02:4b:51:00:00:01";
constexpr const char* kAccessPoint = "02:4b:51:00:00:02";

std::string Bssid(int n) {
  char text[18];
  std::snprintf(text, sizeof text, "02:4b:51:00:01:%02x", n);
  return text;
}

// Twenty access points around the station: the third without ESSID, the
// fifth with the first one's BSSID; the first with basic 802.11b and OFDM rates.
std::string SurveyLab() {
  std::string lab = DeviceLine(kStation, "model=KQ640 name=station scan_ms=100 iface=@0") +
                    DeviceLine(kAccessPoint, "model=KQ640+ name=access-point iface=@0");
  for (int n = 1; n <= 20; ++n) {
    lab += std::string("neigh dev=") + kStation + " bssid=" + Bssid(n == 5 ? 1 : n) +
           (n == 3 ? std::string() : " essid=net" + std::to_string(n)) +
           " ch=" + std::to_string(n % 13 + 1) + " signal=" + std::to_string(20 + n) +
           " cap=0x0011" + (n == 1 ? " rates=82848b960c121824304860 6c" : "") + "\n";
  }
  lab += std::string("station dev=") + kAccessPoint + " mac=02:4b:51:00:02:01\n";
  lab += std::string("station dev=") + kAccessPoint + " mac=02:4b:51:00:02:02 b=1 connected=0\n";
  lab += std::string("station dev=") + kAccessPoint + " mac=02:4b:51:00:02:03 wds=1\n";
  return lab;
}

class DeviceOperationsE2E : public ProgramLabTest {
 protected:
  void SetUp() override {
    ProgramLabTest::SetUp();
    if (IsSkipped()) return;
    std::string lab = SurveyLab();
    // The rates are one hex word.
    lab.replace(lab.find("4860 6c"), 7, "48606c");
    StartProgramInLab(lab);
  }

  // Runs the operation with the selected device's adapter open.
  template <class Operation>
  auto WithAdapter(Operation operation) {
    const devlink::DeviceRecord& device = devlink::DeviceList[devlink::SelectedDeviceIndex];
    devlink::CurrentAdapterIndex = device.adapterIndex;
    browser::OpenDeviceAdapter(devlink::CurrentAdapterIndex);
    auto result = operation();
    browser::CloseDeviceAdapter();
    return result;
  }

  void Fault(const std::string& rule) { Emulator().Must("fault add " + rule + " count=1"); }

  // Opens the device with its window's heartbeat stopped: the operations
  // here count every request the device sees.
  void OpenAndRun(const QString& name, const QString& password,
                  const std::function<void(vcl::TForm&)>& inside) {
    ProgramLabTest::OpenAndRun(name, password, [&](vcl::TForm& window) {
      config::fmKQ640Plus->HeartTimer->SetEnabled(false);
      inside(window);
    });
  }
};

TEST_F(DeviceOperationsE2E, CommandsAreAcceptedOnlyWithTheStatusWordZero) {
  struct Case {
    const char* data;  // the reply data the device sends; empty: its own 00 00
    bool accepted;
  };
  const Case cases[] = {
      {"", true}, {"0001", false}, {"0100", false}, {"ffff", false}, {"000000", false}};
  OpenAndRun("access-point", "admin", [&](vcl::TForm&) {
    for (const Case& c : cases) {
      if (*c.data != '\0') Fault(std::string("dev=") + kAccessPoint + " cmd=0x0400 data=" + c.data);
      EXPECT_EQ(WithAdapter([] { return devlink::SendCommandCode(devlink::kCommandApply, 2000); }),
                c.accepted)
          << "data " << c.data;
    }
    // A device status other than 0 with the word 00 00: only CommandSucceeds refuses.
    Fault(std::string("dev=") + kAccessPoint + " cmd=0x1003 status=5");
    EXPECT_FALSE(WithAdapter([] { return devlink::CommandSucceeds(devlink::kCommandJoin, 3000); }));
    Fault(std::string("dev=") + kAccessPoint + " cmd=0x1003 status=5");
    EXPECT_TRUE(WithAdapter([] { return devlink::SendCommandCode(devlink::kCommandJoin, 3000); }));
    EXPECT_TRUE(WithAdapter(
        [] { return devlink::SendCommandWithParam(devlink::kCommandFactorySettings, 2000); }));
  });
  const auto commands = Emulator().Log(std::string("dir=rx type=20 dev=") + kAccessPoint);
  ASSERT_EQ(commands.size(), 8u);
  EXPECT_EQ(commands.back().at("form"), "4") << "the long form carries 01 00";
  EXPECT_EQ(commands.front().at("form"), "2");
}

TEST_F(DeviceOperationsE2E, RestartLogsInAgainWhenTheSessionIsInvalid) {
  unsigned long long mark = 0;
  OpenAndRun("access-point", "admin", [&](vcl::TForm&) {
    // A short restart of the device ends the program's session there.
    Emulator().Must(std::string("reboot dev=") + kAccessPoint + " ms=50");
    PumpUntil([] { return false; }, 300);
    mark = Emulator().LogMark();
    EXPECT_TRUE(WithAdapter([] { return devlink::RestartDevice(400); }));
  });
  std::vector<std::string> order;
  for (const auto& record : Emulator().Log(std::string("dir=rx dev=") + kAccessPoint, mark)) {
    order.push_back(record.at("type") + (record.count("cmd") ? ":" + record.at("cmd") : ""));
  }
  ASSERT_GE(order.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 4),
            (std::vector<std::string>{"20", "4", "20:0x0100", "5"}))
      << "a restart refused for its session, login, restart, logout";
}

TEST_F(DeviceOperationsE2E, TwoPageSurveySkipsEmptyEssidsAndRepeatedBssids) {
  bool fetched = false;
  OpenAndRun("station", "admin", [&](vcl::TForm&) {
    fetched = WithAdapter([] { return devlink::FetchSiteSurvey(10000); });
  });
  ASSERT_TRUE(fetched);
  const auto asked = Emulator().Log(std::string("dir=rx type=20 dev=") + kStation);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].at("cmd"), "0x1002");
  EXPECT_EQ(asked[1].at("cmd"), "0x1004");
  ASSERT_EQ(devlink::SurveyTable.count, 18);
  std::vector<std::string> essids;
  for (int i = 0; i < devlink::SurveyTable.count; ++i) {
    essids.push_back(devlink::SurveyTable.entries[i].essid);
  }
  std::vector<std::string> expected;
  for (int n = 1; n <= 20; ++n) {
    if (n != 3 && n != 5) expected.push_back("net" + std::to_string(n));
  }
  EXPECT_EQ(essids, expected);
  const devlink::SurveyEntry& first = devlink::SurveyTable.entries[0];
  EXPECT_EQ(first.rates,
            (std::array<uint8_t, 14>{0, 0, 2, 4, 11, 22, 12, 18, 24, 36, 48, 72, 96, 108}));
  EXPECT_EQ(first.capability, 0x0011);
  EXPECT_TRUE(devlink::IsSurveyEntryEncrypted(0));
  EXPECT_EQ(devlink::SurveyTable.entries[17].signal, 40);
}

TEST_F(DeviceOperationsE2E, StationListOfAnAccessPoint) {
  bool fetched = false;
  OpenAndRun("access-point", "admin", [&](vcl::TForm&) {
    fetched =
        WithAdapter([] { return devlink::FetchStationList(devlink::kCommandStationList, 5000); });
  });
  ASSERT_TRUE(fetched);
  ASSERT_EQ(devlink::StationTable.count, 3);
  const auto& s = devlink::StationTable.entries;
  EXPECT_EQ(s[0].mac, (std::array<uint8_t, 6>{0x02, 0x4b, 0x51, 0x00, 0x02, 0x01}));
  EXPECT_EQ(std::vector<int>({s[0].connected, s[0].is11b, s[0].wds}), std::vector<int>({1, 0, 0}));
  EXPECT_EQ(std::vector<int>({s[1].connected, s[1].is11b, s[1].wds}), std::vector<int>({0, 1, 0}));
  EXPECT_EQ(std::vector<int>({s[2].connected, s[2].is11b, s[2].wds}), std::vector<int>({1, 0, 1}));
}

TEST_F(DeviceOperationsE2E, StatusPollWithAcceptedRefusedAndSilentLogins) {
  OpenAndRun("station", "admin", [&](vcl::TForm&) {
    uint8_t loggedIn = 0;
    unsigned long long mark = Emulator().LogMark();
    EXPECT_TRUE(WithAdapter([&] { return devlink::PollDeviceStatus(loggedIn, 1000, 2); }));
    EXPECT_EQ(loggedIn, 1);
    EXPECT_EQ(Emulator().Log("dir=rx type=2", mark).size(), 1u) << "one status get";

    // Another wireless mode than the stored one ends the poll with false.
    Emulator().Must(std::string("elem dev=") + kStation + " tag=18 hex=01");
    EXPECT_FALSE(WithAdapter([&] { return devlink::PollDeviceStatus(loggedIn, 1000, 2); }));

    // Refused: no poll, the flag cleared, true.
    const std::string password = devlink::CurrentPassword;
    devlink::CurrentPassword = "wrong";
    loggedIn = 0;
    mark = Emulator().LogMark();
    EXPECT_TRUE(WithAdapter([&] { return devlink::PollDeviceStatus(loggedIn, 1000, 2); }));
    EXPECT_EQ(loggedIn, 0);
    EXPECT_TRUE(Emulator().Log("dir=rx type=2", mark).empty());
    devlink::CurrentPassword = password;

    // Silent: two logins of two sends each, then false.
    Emulator().Must(std::string("set dev=") + kStation + " present=0");
    mark = Emulator().LogMark();
    EXPECT_FALSE(WithAdapter([&] { return devlink::PollDeviceStatus(loggedIn, 300, 2); }));
    EXPECT_EQ(loggedIn, 0);
    EXPECT_EQ(Emulator().Log("dir=rx type=4", mark).size(), 4u);
  });
}

}  // namespace
}  // namespace e2e
