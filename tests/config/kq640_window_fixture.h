// The KQ640 window as the program makes it (language file, combo texts, the
// message window for its questions), and the device-settings stores of an
// access point and of a station to show in it. Every test gets a new window
// and a clean link state.
#pragma once

#include <string_view>

#include "config/kq640/fm_kq640plus.h"
#include "link/settings/device_settings.h"
#include "tests/config/window_testing/config_window_test.h"

namespace vcl {
class TGroupBox;
}

namespace kq640test {

// A store as an access point reports it: mode AP, infrastructure, channel 6
// in the United States, WEP128 with ASCII keys, DHCP off.
devlink::DeviceSettingsRecord AccessPointSettings();
// A station in infrastructure mode, no security, DHCP on.
devlink::DeviceSettingsRecord StationSettings();

using configtest::PutText;
using configtest::RenderForm;

class Kq640WindowTest
    : public configtest::ConfigWindowTest<config::TfmKQ640Plus, config::fmKQ640Plus> {
 public:
  // The window's name in the names of the tests of both windows.
  static constexpr const char* kName = "KQ640";

 protected:
  // Shows the window for a device of that model with that store, as the
  // main window does (the window is hidden first when it is shown).
  void ShowDevice(std::string_view model, const devlink::DeviceSettingsRecord& settings);

  // What the tests of both windows call. An access point (KQ640+) or a
  // station (KQ640) of the stores above shown; the change, when given, is
  // made to the store first.
  void ShowAccessPoint(const configtest::StoreChange& change = nullptr);
  void ShowStation(const configtest::StoreChange& change = nullptr);
  // The walk position of the Logout page, whose place differs between the
  // windows.
  static constexpr int kLogoutNode = 17;
  // The one page group box that is visible, or nullptr.
  vcl::TGroupBox* VisiblePage() const;
};

}  // namespace kq640test
