// The set request's element list of the KQ642 window: golden lists of an
// access point and of a station as shown, the eleven-country table's codes
// and first channels, the longest list, and which changes need a restart.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "link/state/link_state.h"
#include "tests/config/window_testing/element_list_bytes.h"
#include "tests/config_kq642/kq642_window_fixture.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/controls/check_box.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/radio_group.h"
#include "vcl/testing/user_input.h"

namespace kq642test {
namespace {

using configtest::Bytes;
using configtest::Element;
using configtest::Join;
using configtest::Padded;
using configtest::ValueOf;
using configtest::Zeros;

class SettingsListTest : public Kq642WindowTest {
 protected:
  // The list without its terminator; the terminator is checked.
  Bytes Build() { return configtest::BuildSettingsList(*window); }
};

TEST_F(SettingsListTest, AccessPointAsShownEndsWithItsAccessList) {
  ShowDevice(1, AccessPointSettings());
  const Bytes expected = Join({
      Element(17, Padded("Hall-AP", 34)),
      Element(19, {1}),
      Element(20, Padded("hall", 34)),
      Element(22, {11}),
      Element(23, {2}),
      Element(21, {0, 0, 0, 8}),
      Element(33, {2}),
      Element(34, {3}),
      Element(35, {0, 0, 0, 0}),
      Element(36, {1}),
      Element(129, {0xD0, 0x07}),
      Element(130, {0xDC, 0x05}),
      Element(131, {150, 0}),
      Element(132, {2}),
      Element(133, {1}),
      Element(134, {1}),
      Element(50, {1}),
      Element(49, {2}),
      Element(51, Join({{0x00, 0x11, 0x22, 0x33, 0x44, 0x55},
                        {0x00, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE},
                        Zeros(180)})),
  });
  EXPECT_EQ(Build(), expected);
}

// No wireless mode, DHCP, address, WDS, SNMP or access-list element, also
// with the DHCP client switched off and the access control open to edits.
TEST_F(SettingsListTest, StationSendsNeitherAccessListNorAddresses) {
  ShowDevice(2, StationSettings());
  window->rgpDHCP->SetItemIndex(1);
  window->rgpAccessControl->SetEnabled(true);
  const Bytes expected = Join({
      Element(17, Padded("Dock", 34)),
      Element(19, {1}),
      Element(20, Padded("yard", 34)),
      Element(23, {0}),
      Element(24, {0, 0, 0, 0xFF}),
      Element(21, {0, 0, 0x01, 0x78}),
      Element(33, {4}),
      Element(129, {0x2B, 0x09}),
      Element(130, {0x2A, 0x09}),
      Element(131, {100, 0}),
      Element(132, {1}),
      Element(133, {2}),
  });
  EXPECT_EQ(Build(), expected);
}

// A role the window does not know is shown as a station with this device's
// settings, so Apply sends what the window shows: the station's list.
TEST_F(SettingsListTest, AnotherRoleSendsTheStationListOfWhatItShows) {
  ShowDevice(2, StationSettings());
  const Bytes station = Build();
  ASSERT_FALSE(station.empty());
  for (int32_t role : {0, 3, 4, 255}) {
    ShowDevice(role, StationSettings());
    EXPECT_EQ(Build(), station) << "role " << role;
  }
}

struct CountryCase {
  int countryItem;
  int channelItem;
  uint32_t code;
  uint8_t channel;
};

TEST_F(SettingsListTest, CountryAndChannelFollowTheElevenCountryTable) {
  ShowDevice(1, AccessPointSettings());
  const CountryCase cases[] = {
      {0, 0, 12, 1},   {4, 12, 8, 13}, {5, 0, 250, 10},   {6, 2, 376, 7},
      {8, 0, 484, 11}, {9, 3, 32, 4},  {10, 10, 840, 11}, {-1, 0, 840, 1},
  };
  for (const CountryCase& c : cases) {
    window->cbxCountry->SetItemIndex(c.countryItem);
    window->cbxChannel->SetItemIndex(c.channelItem);
    const Bytes list = Build();
    const Bytes code = {static_cast<uint8_t>(c.code >> 24), static_cast<uint8_t>(c.code >> 16),
                        static_cast<uint8_t>(c.code >> 8), static_cast<uint8_t>(c.code)};
    EXPECT_EQ(ValueOf(list, 21), code) << "country item " << c.countryItem;
    EXPECT_EQ(ValueOf(list, 22), Bytes{c.channel}) << "country item " << c.countryItem;
  }
}

using Window = config::TfmKQ642;

struct RestartCase {
  const char* name;
  int role;
  std::function<void(devlink::DeviceSettingsRecord&)> store;
  std::function<void(Window&)> edit;
  bool restart;
};

void Keep(devlink::DeviceSettingsRecord&) {}
void OpenStore(devlink::DeviceSettingsRecord& s) {
  s.security = 1;
}

TEST_F(SettingsListTest, RestartFollowsTheRoleRadioAndSecurity) {
  const RestartCase cases[] = {
      {"OpenAccessPointAsShown", 1, OpenStore, [](Window&) {}, false},
      {"ChannelCountryAdvancedPasswordAccessList", 1, OpenStore,
       [](Window& w) {
         w.cbxCountry->SetItemIndex(5);
         w.edtRTS->SetText("100");
         w.edtNewPassword->SetText("pw");
         w.rgpAccessControl->SetItemIndex(2);
       },
       false},
      {"Essid", 1, OpenStore, [](Window& w) { w.edtESSID->SetText("Hall"); }, true},
      {"Security", 1, OpenStore, [](Window& w) { vcl::testing::UserSelect(w.cbxWepMode, 1); },
       true},
      {"KeysShownAsMasks", 1, Keep, [](Window&) {}, true},
      // The hidden list writes the station for the station role, whatever
      // the device stored.
      {"StationStoredAsStation", 2,
       [](devlink::DeviceSettingsRecord& s) {
         OpenStore(s);
         s.wirelessMode = 2;
       },
       [](Window&) {}, false},
      {"StationStoredAsAccessPoint", 2, OpenStore, [](Window&) {}, true},
  };
  for (const RestartCase& c : cases) {
    devlink::DeviceSettingsRecord store = c.role == 1 ? AccessPointSettings() : StationSettings();
    c.store(store);
    ShowDevice(c.role, store);
    c.edit(*window);
    EXPECT_EQ(window->NeedsRestart(), c.restart) << c.name;
  }
}

}  // namespace
}  // namespace kq642test
