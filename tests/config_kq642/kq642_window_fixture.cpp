/*
 * Builds the two sample settings records and shows the window with them. ShowAccessPoint and
 * ShowStation make a record, apply the caller's change and hand it to ShowDevice. Only the role is
 * passed to the window itself; the record and the model go into devlink globals, which are
 * therefore filled before Show.
 */
#include "tests/config_kq642/kq642_window_fixture.h"

#include <initializer_list>

#include "browser/browse_state.h"
#include "link/state/link_state.h"
#include "vcl/controls/group_box.h"

namespace kq642test {

devlink::DeviceSettingsRecord AccessPointSettings() {
  devlink::DeviceSettingsRecord s;
  s.mac = {0x02, 0x4B, 0x51, 0x00, 0x00, 0x03};
  PutText(s.firmwareVersion, "2.0.4");
  PutText(s.bootVersion, "1.1");
  PutText(s.webVersion, "3.0");
  PutText(s.apName, "Hall-AP");
  s.wirelessMode = 1;
  s.networkType = 1;
  PutText(s.essid, "hall");
  s.channel = 11;
  s.bgMode = 2;
  s.transmitRate = 9;
  s.country = 8;
  s.security = 2;
  s.authentication = 3;
  PutText(s.wpaPsk, "stored-passphrase");
  s.keyFormat = 0;
  s.defaultKey = 1;
  s.accessControl = 1;
  s.accessListCount = 2;
  s.accessList[0] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
  s.accessList[1] = {0x00, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE};
  s.rtsThreshold = 2000;
  s.fragmentThreshold = 1500;
  s.beaconInterval = 150;
  s.dtimPeriod = 2;
  s.preamble = 1;
  s.protection = 1;
  s.hiddenAp = 1;
  s.anyIpDns = {4, 3, 2, 1};
  s.dhcpClient = 0;
  s.fixedIp = {192, 168, 1, 2};
  s.currentIp = {10, 0, 0, 5};
  return s;
}

devlink::DeviceSettingsRecord StationSettings() {
  // Fields not set below keep the values of the shared station store.
  devlink::DeviceSettingsRecord s = configtest::StationStore();
  s.mac = {0x02, 0x4B, 0x51, 0x00, 0x00, 0x04};
  PutText(s.firmwareVersion, "2.0.1");
  PutText(s.bootVersion, "1.0");
  PutText(s.apName, "Dock");
  // A KQ642 reports its role in discovery; the stored mode does not count.
  s.wirelessMode = 1;
  PutText(s.essid, "yard");
  s.channel = 6;
  s.country = 376;
  s.security = 4;
  return s;
}

void Kq642WindowTest::ShowDevice(int32_t pattern, const devlink::DeviceSettingsRecord& settings) {
  // Showing a window that is already visible would not run its show handling again, so a second
  // device in one test needs this.
  window->Hide();
  devlink::CurrentModel = "KQ642";
  devlink::DeviceSettings = settings;
  browser::ConfigJustFetched = 1;
  window->SetDevicePattern(pattern);
  window->Show();
}

void Kq642WindowTest::ShowAccessPoint(const configtest::StoreChange& change) {
  devlink::DeviceSettingsRecord settings = AccessPointSettings();
  if (change) change(settings);
  ShowDevice(1, settings);
}

void Kq642WindowTest::ShowStation(const configtest::StoreChange& change) {
  devlink::DeviceSettingsRecord settings = StationSettings();
  // Set before the change is applied, so a caller can still override it.
  settings.wirelessMode = 2;
  if (change) change(settings);
  ShowDevice(2, settings);
}

vcl::TGroupBox* Kq642WindowTest::VisiblePage() const {
  vcl::TGroupBox* shown = nullptr;
  // A page missing from this list would go unnoticed by the callers.
  for (vcl::TGroupBox* page :
       {window->gbxInfGen, window->gbxConfGen, window->gbxConfEncry, window->gbxConfAccessControl,
        window->gbxConfLog, window->gbxConfAdvanced, window->gbxTcpIpGen, window->gbxStatGen,
        window->gbxStatApBrowser, window->gbxFwUpgrade, window->gbxAdPassword, window->gbxLogout}) {
    if (page->Visible()) {
      // A fatal assertion cannot be used in a function that returns a value. With two pages
      // visible the failure is recorded and the later one in the list is returned.
      EXPECT_EQ(shown, nullptr) << "two pages shown";
      shown = page;
    }
  }
  return shown;
}

}  // namespace kq642test
