/*
 * Builds the settings of an access point and of a station and shows the KQ640 window with them.
 * ShowAccessPoint and ShowStation take a fresh record, let the test change it and hand it with a
 * model name to ShowDevice. ShowDevice passes model and settings to the window through globals,
 * which therefore have to be set before Show. Tests may change the global settings afterwards
 * without touching the record they came from.
 */
#include "tests/config/kq640_window_fixture.h"

#include <initializer_list>

#include "browser/browse_state.h"
#include "link/state/link_state.h"
#include "vcl/controls/group_box.h"

namespace kq640test {

devlink::DeviceSettingsRecord AccessPointSettings() {
  devlink::DeviceSettingsRecord s;
  s.mac = {0x02, 0x4B, 0x51, 0x00, 0x00, 0x02};
  PutText(s.firmwareVersion, "1.2.7");
  PutText(s.bootVersion, "0.9.1");
  PutText(s.webVersion, "2.1");
  PutText(s.apName, "Office-AP");
  s.wirelessMode = 1;
  s.networkType = 1;
  PutText(s.essid, "office");
  s.channel = 6;
  s.bgMode = 0;
  s.transmitRate = 12;
  s.country = 840;
  s.security = 3;
  s.authentication = 3;
  PutText(s.wpaPsk, "stored-passphrase");
  s.keyFormat = 1;
  s.defaultKey = 2;
  // 13 ASCII characters are the 104 key bits of WEP128.
  PutText(s.wepKeys[0], "abcdefghijklm");
  s.accessListCount = 2;
  s.accessControl = 1;
  s.accessList[0] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
  s.accessList[1] = {0x00, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE};
  s.wdsMode = 1;
  s.wdsPeers[0] = {0x00, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E};
  s.rtsThreshold = 2347;
  s.fragmentThreshold = 2346;
  s.beaconInterval = 100;
  s.dtimPeriod = 3;
  s.preamble = 1;
  s.protection = 1;
  s.anyIpDns = {4, 3, 2, 1};
  s.snmpAgent = 1;
  s.trapServer = {10, 1, 168, 192};
  PutText(s.readCommunity, "public");
  PutText(s.writeCommunity, "private");
  s.dhcpClient = 0;
  // The fixed addresses differ from the current ones below, so a test can tell which set a page
  // shows.
  s.fixedIp = {192, 168, 1, 2};
  s.fixedMask = {255, 255, 255, 0};
  s.fixedGateway = {192, 168, 1, 1};
  s.currentIp = {10, 0, 0, 5};
  s.currentMask = {255, 0, 0, 0};
  s.currentGateway = {10, 0, 0, 1};
  return s;
}

devlink::DeviceSettingsRecord StationSettings() {
  // Fields not set below keep the values of the shared station store.
  devlink::DeviceSettingsRecord s = configtest::StationStore();
  s.mac = {0x02, 0x4B, 0x51, 0x00, 0x00, 0x01};
  PutText(s.firmwareVersion, "1.0.3");
  PutText(s.bootVersion, "0.8");
  PutText(s.apName, "Warehouse");
  s.wirelessMode = 2;
  PutText(s.essid, "office");
  s.channel = 1;
  s.country = 840;
  s.security = 1;
  s.fixedIp = {192, 168, 1, 20};
  s.fixedMask = {255, 255, 255, 0};
  s.currentIp = {192, 168, 1, 77};
  s.currentMask = {255, 255, 255, 0};
  s.currentGateway = {192, 168, 1, 1};
  return s;
}

void Kq640WindowTest::ShowDevice(std::string_view model,
                                 const devlink::DeviceSettingsRecord& settings) {
  // A window that is already up would see no change of visibility in Show, so a second device in
  // the same test needs the Hide first.
  window->Hide();
  devlink::CurrentModel = std::string(model);
  devlink::DeviceSettings = settings;
  browser::ConfigJustFetched = 1;
  window->Show();
}

void Kq640WindowTest::ShowAccessPoint(const configtest::StoreChange& change) {
  devlink::DeviceSettingsRecord settings = AccessPointSettings();
  // The change works on this local record, so it cannot leak into the next call. An empty one is
  // skipped.
  if (change) change(settings);
  ShowDevice("KQ640+", settings);
}

void Kq640WindowTest::ShowStation(const configtest::StoreChange& change) {
  devlink::DeviceSettingsRecord settings = StationSettings();
  if (change) change(settings);
  ShowDevice("KQ640", settings);
}

// Looks at every page instead of stopping at the first visible one, so that two visible pages fail
// the test. EXPECT is used because ASSERT cannot leave a function that returns a value.
vcl::TGroupBox* Kq640WindowTest::VisiblePage() const {
  vcl::TGroupBox* shown = nullptr;
  for (vcl::TGroupBox* page :
       {window->gbxInfGen, window->gbxConfGen, window->gbxConfEncry, window->gbxWdsMode,
        window->gbxConfAccessControl, window->gbxConfSNMP, window->gbxConfLog,
        window->gbxConfAdvanced, window->gbxTcpIpGen, window->gbxStatGen, window->gbxStatApBrowser,
        window->gbxFwUpgrade, window->gbxAdPassword, window->gbxLogout}) {
    if (page->Visible()) {
      EXPECT_EQ(shown, nullptr) << "two pages shown";
      shown = page;
    }
  }
  return shown;
}

}  // namespace kq640test
