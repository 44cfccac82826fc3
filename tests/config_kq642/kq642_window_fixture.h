// The KQ642 window as the program makes it (language file, combo texts, the
// message window for its questions), and the device-settings stores of an
// access point and of a station to show in it. Every test gets a new window
// and a clean link state.
#pragma once

#include <cstdint>
#include <string_view>

#include "config/kq642/fm_kq642.h"
#include "link/settings/device_settings.h"
#include "tests/config/window_testing/config_window_test.h"

namespace vcl {
class TGroupBox;
}

namespace kq642test {

// A store as a KQ642 access point reports it: infrastructure, channel 11 in
// Europe, WEP40 with hexadecimal keys, an allow list of two addresses.
devlink::DeviceSettingsRecord AccessPointSettings();
// A station in infrastructure mode, WPA-PSK, in Israel on channel 6.
devlink::DeviceSettingsRecord StationSettings();

using configtest::PutText;
using configtest::RenderForm;

class Kq642WindowTest : public configtest::ConfigWindowTest<config::TfmKQ642, config::fmKQ642> {
 public:
  // The window's name in the names of the tests of both windows.
  static constexpr const char* kName = "KQ642";

 protected:
  // Shows the window for a KQ642 of that role with that store, as the main
  // window does (the window is hidden first when it is shown).
  void ShowDevice(int32_t pattern, const devlink::DeviceSettingsRecord& settings);

  // What the tests of both windows call. An access point (role 1) or a
  // station (role 2, its store saying so too) of the stores above shown;
  // the change, when given, is made to the store first.
  void ShowAccessPoint(const configtest::StoreChange& change = nullptr);
  void ShowStation(const configtest::StoreChange& change = nullptr);
  // The walk position of the Logout page, whose place differs between the
  // windows.
  static constexpr int kLogoutNode = 12;
  // The one page group box that is visible, or nullptr.
  vcl::TGroupBox* VisiblePage() const;
};

}  // namespace kq642test
