// Showing a device's settings in the KQ640 window: every control filled from
// the store by the value tables, the edge values of this window (those both
// windows show alike are in tests/config_windows), a device after another
// one, and Undo.
#include <functional>

#include "browser/browse_state.h"
#include "browser/device_login.h"
#include "config/kq640/kq640_state.h"
#include "tests/config/kq640_window_fixture.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/check_box.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/group_box.h"
#include "vcl/controls/label.h"
#include "vcl/controls/radio_group.h"
#include "vcl/misc/timer.h"
#include "vcl/testing/user_input.h"

namespace kq640test {
namespace {

using configtest::Address;
using ShowSettingsTest = Kq640WindowTest;

TEST_F(ShowSettingsTest, AccessPointStoreFillsEveryPage) {
  // These flags are raised first so that the checks at the end of the test can see that showing
  // the device clears them.
  browser::OperationInProgress = 1;
  browser::LoginGuard = 1;
  config::kq640::HeartbeatLoggedIn = 1;
  ShowDevice("KQ640+", AccessPointSettings());
  EXPECT_EQ(window->Caption(), "Office-AP" + Text("APMAIN_CAPTION").replace("%s", "KQ640+"));
  EXPECT_EQ(window->lblMacAddrText->Caption(), "02:4B:51:00:00:02");
  EXPECT_EQ(window->lblFwVerText->Caption(), "1.2.7");
  EXPECT_EQ(window->lblBootVerText->Caption(), "0.9.1");
  EXPECT_EQ(window->lblWebVerText->Caption(), "2.1");
  EXPECT_EQ(window->lblUtilityVer->Caption(), Text("KQ640PLUS_UTILITYVER"));
  EXPECT_EQ(window->edtApName->Text(), "Office-AP");
  EXPECT_EQ(window->cbxWirelessMode->ItemIndex(), 0);
  EXPECT_EQ(window->cbxNetworkType->ItemIndex(), 0);
  EXPECT_EQ(window->edtESSID->Text(), "office");
  EXPECT_EQ(window->cbxMode->ItemIndex(), 0);
  // The last of the 13 rates, 54 Mbps. A list cut down to the B rates has only 5 items, so this
  // index needs the full list in place first.
  EXPECT_EQ(window->cbxRate->ItemIndex(), 12);
  EXPECT_EQ(window->cbxCountry->ItemIndex(), 11);
  EXPECT_EQ(window->cbxChannel->Items()->Count(), 11);
  EXPECT_EQ(window->cbxChannel->Text(), Text("CBX_CHANNEL_06"));
  EXPECT_EQ(window->cbxWepMode->ItemIndex(), 2);
  // The station in the next test is offered only two types. Index 2 exists just in the list of
  // three, so the items must be right before the index is set.
  EXPECT_EQ(window->cbxAuthType->Items()->Count(), 3);
  EXPECT_EQ(window->cbxAuthType->ItemIndex(), 2);
  EXPECT_EQ(window->rgpKeyFormat->ItemIndex(), 0);
  EXPECT_EQ(window->rgpWEPKEY->ItemIndex(), 2);
  // Stored keys are never shown: masks as long as a key of the mode.
  for (vcl::TEdit* key : {window->edtKey1, window->edtKey2, window->edtKey3, window->edtKey4}) {
    EXPECT_EQ(key->Text(), QString(13, QChar('*')));
    EXPECT_EQ(key->MaxLength(), 13);
    EXPECT_TRUE(key->Enabled());
  }
  // The mask for the WPA key is filled in even though the edit is disabled here, since the
  // security mode is WEP. The mask itself is never sent as a key.
  EXPECT_EQ(window->edtWPAPSK->Text(), "********");
  EXPECT_FALSE(window->edtWPAPSK->Enabled());
  EXPECT_EQ(window->rgpDHCP->ItemIndex(), 1);
  EXPECT_EQ(Address(window->metIpAddress2), "192.168.1.2");
  EXPECT_EQ(Address(window->metSubnetMask2), "255.255.255.0");
  EXPECT_EQ(Address(window->metGateway2), "192.168.1.1");
  EXPECT_TRUE(window->metIpAddress2->Enabled());
  // There are two sets of address fields: those ending in 1 show what DHCP supplied, those ending
  // in 2 hold the fixed address. The set not in use is blank or disabled, so a change to the fill
  // code has to treat both.
  EXPECT_EQ(Address(window->metIpAddress1), "0.0.0.0") << "DHCP off";
  EXPECT_EQ(window->rgpAccessControl->ItemIndex(), 1);
  ASSERT_EQ(window->lvwAccessControl->Items()->Count(), 2);
  EXPECT_EQ(window->lvwAccessControl->Items()->Item(1)->Caption(), "2");
  EXPECT_EQ(window->lvwAccessControl->Items()->Item(1)->SubItems()->Strings(0),
            "00:AA:BB:CC:DD:EE");
  EXPECT_EQ(window->lvwAccessControl->Columns()->Items(0)->Caption(), Text("KQ640PLUS_NO"));
  EXPECT_TRUE(window->metMac->Enabled()) << "an allow list can be edited";
  EXPECT_EQ(window->rgpWDSMode->ItemIndex(), 2);
  EXPECT_EQ(window->EdtWDSMac1->Text(), "00:0A:0B:0C:0D:0E");
  EXPECT_EQ(window->EdtWDSMac2->Text(), "") << "all zeros";
  EXPECT_TRUE(window->EdtWDSMac2->Enabled());
  EXPECT_EQ(window->edtRTS->Text(), "2347");
  EXPECT_EQ(window->edtFrag->Text(), "2346");
  EXPECT_EQ(window->edtBeacon->Text(), "100");
  EXPECT_EQ(window->edtDTIM->Text(), "3");
  EXPECT_EQ(window->cbxPreamble->ItemIndex(), 1);
  EXPECT_TRUE(window->ckbProtect->Checked());
  EXPECT_FALSE(window->ckbHiddenAP->Checked());
  EXPECT_EQ(Address(window->edtDNSAddress), "1.2.3.4");
  EXPECT_TRUE(window->ckbSNMP->Checked());
  // The trap server travels with its last part first (10, 1, 168, 192) and is turned round for
  // display.
  EXPECT_EQ(Address(window->edtTrapServer), "192.168.1.10");
  EXPECT_TRUE(window->edtTrapServer->Enabled());
  EXPECT_EQ(window->edtReadOnly->Text(), "public");
  EXPECT_EQ(window->edtReadWrite->Text(), "private");

  // Filling the controls changes them just as typing would, yet it must not count as an edit by
  // the user.
  ExpectNotModified();
  EXPECT_EQ(window->Loading, 0);
  EXPECT_EQ(window->SessionOpen, 1);
  EXPECT_TRUE(window->HeartTimer->Enabled());
  EXPECT_EQ(browser::ConfigJustFetched, 0);
  EXPECT_EQ(browser::OperationInProgress, 0);
  EXPECT_EQ(browser::LoginGuard, 0);
  EXPECT_EQ(config::kq640::HeartbeatLoggedIn, 0);
  EXPECT_TRUE(window->gbxInfGen->Visible());
  EXPECT_EQ(window->WindowState(), vcl::wsNormal);
}

TEST_F(ShowSettingsTest, StationStoreWithDhcpAndNoSecurity) {
  ShowDevice("KQ640", StationSettings());
  EXPECT_EQ(window->cbxWirelessMode->ItemIndex(), 1);
  EXPECT_EQ(window->cbxAuthType->Items()->Count(), 2);
  EXPECT_EQ(window->cbxAuthType->ItemIndex(), 0);
  EXPECT_FALSE(window->cbxAuthType->Enabled());
  EXPECT_EQ(window->cbxAuthType->Color(), vcl::clMenu);
  // Without security there is nothing to mask: the keys are empty instead of showing stars, and
  // cannot be typed into.
  for (vcl::TEdit* key : {window->edtKey1, window->edtKey4}) {
    EXPECT_EQ(key->Text(), "");
    EXPECT_FALSE(key->Enabled());
  }
  EXPECT_EQ(window->rgpDHCP->ItemIndex(), 0);
  // With DHCP on, the addresses appear in the first set of fields, and the fixed set is disabled
  // and takes the menu colour.
  EXPECT_EQ(Address(window->metIpAddress1), "192.168.1.77");
  EXPECT_EQ(Address(window->metGateway1), "192.168.1.1");
  EXPECT_FALSE(window->metIpAddress2->Enabled());
  EXPECT_EQ(window->metIpAddress2->Color(), vcl::clMenu);
  EXPECT_EQ(window->cbxRate->ItemIndex(), 0) << "code 255 is Auto";
  EXPECT_EQ(window->edtESSID->Text(), "office");
  ExpectNotModified();
}

// One store value and what the window shows for it.
struct EdgeCase {
  const char* what;
  const char* model;
  // Applied to a fresh default record before it is shown, so each case differs from the usual
  // settings only by what it sets here.
  std::function<void(devlink::DeviceSettingsRecord&)> change;
  // Run on the window after the device is shown. It gets the window as an argument because each
  // case has a new one.
  std::function<void(config::TfmKQ640Plus&)> expect;
};

TEST_F(ShowSettingsTest, EdgeValuesShowAsTheTablesSay) {
  using W = config::TfmKQ640Plus;
  // Two kinds of outcome are mixed here. Some values fall back to a usable item, such as country
  // 0, which shows item 11 like the default record. Others leave the control without an item (-1),
  // such as mode 3 on an access point. What is sent for a control without an item is tested with
  // the settings list.
  const EdgeCase cases[] = {
      {"station-only model, stored mode 1", "KQ640", [](auto& s) { s.wirelessMode = 1; },
       [](W& w) { EXPECT_EQ(w.cbxWirelessMode->ItemIndex(), 1); }},
      {"access point, stored mode 3", "KQ640+", [](auto& s) { s.wirelessMode = 3; },
       [](W& w) { EXPECT_EQ(w.cbxWirelessMode->ItemIndex(), -1); }},
      {"rate 5.5 with B only", "KQ640",
       [](auto& s) {
         // Rate code 2 shows as item 3, so the stored code is not the item index and has to go
         // through a table.
         s.transmitRate = 2;
         s.bgMode = 1;
       },
       [](W& w) { EXPECT_EQ(w.cbxRate->ItemIndex(), 3); }},
      {"country 0", "KQ640+", [](auto& s) { s.country = 0; },
       [](W& w) { EXPECT_EQ(w.cbxCountry->ItemIndex(), 11); }},
      {"country 156", "KQ640+", [](auto& s) { s.country = 156; },
       [](W& w) {
         EXPECT_EQ(w.cbxCountry->ItemIndex(), 4);
         EXPECT_EQ(w.cbxChannel->Items()->Count(), 13);
       }},
      {"channel 12 in Canada", "KQ640+",
       [](auto& s) {
         s.country = 124;
         s.channel = 12;
       },
       [](W& w) { EXPECT_EQ(w.cbxChannel->ItemIndex(), -1); }},
      {"WPA-PSK in infrastructure", "KQ640", [](auto& s) { s.security = 4; },
       [](W& w) {
         EXPECT_EQ(w.cbxWepMode->ItemIndex(), 3);
         EXPECT_TRUE(w.edtWPAPSK->Enabled());
         EXPECT_EQ(w.edtWPAPSK->Text(), "********");
         // In infrastructure mode a station does not choose its channel, so the list is disabled.
         // This matches the station's settings list, which has no channel element.
         EXPECT_FALSE(w.cbxChannel->Enabled());
       }},
      {"key format 0 is HEX", "KQ640+", [](auto& s) { s.keyFormat = 0; },
       [](W& w) {
         EXPECT_EQ(w.rgpKeyFormat->ItemIndex(), 1);
         // A hexadecimal key needs two digits for each byte, so the mask for 13 bytes has 26 stars
         // instead of 13.
         EXPECT_EQ(w.edtKey2->Text(), QString(26, QChar('*')));
       }},
      {"no access list", "KQ640+", [](auto& s) { s.accessListCount = 0; },
       [](W& w) {
         EXPECT_EQ(w.lvwAccessControl->Items()->Count(), 0);
         // Only the rows go away with an empty list; the two columns have to stay.
         EXPECT_EQ(w.lvwAccessControl->Columns()->Count(), 2);
       }},
      {"empty ESSID of a station", "KQ640S", [](auto& s) { s.essid[0] = '\0'; },
       [](W& w) { EXPECT_EQ(w.edtESSID->Text(), "ANY"); }},
      {"DHCP value 7 leaves the radio group", "KQ640+", [](auto& s) { s.dhcpClient = 7; },
       [](W& w) {
         EXPECT_EQ(w.rgpDHCP->ItemIndex(), -1) << "its items were replaced by their texts";
         // A stored value that is neither on nor off still leaves the fixed address open for
         // editing.
         EXPECT_TRUE(w.metIpAddress2->Enabled());
       }},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a fresh fixture. TearDown comes first because the framework has already run
    // SetUp for this test, and its own TearDown later matches the last SetUp made here.
    TearDown();
    SetUp();
    const bool accessPoint = std::string_view(c.model).back() == '+';
    // The base record follows the model: a name ending in '+' starts from the access-point
    // settings, the others from the station settings.
    devlink::DeviceSettingsRecord settings =
        accessPoint ? AccessPointSettings() : StationSettings();
    c.change(settings);
    ShowDevice(c.model, settings);
    c.expect(*window);
    ExpectNotModified();
  }
}

TEST_F(ShowSettingsTest, APreviousDeviceLeavesNothingBehind) {
  devlink::DeviceSettingsRecord bOnlyAdHoc = StationSettings();
  bOnlyAdHoc.bgMode = 1;
  bOnlyAdHoc.networkType = 2;
  ShowDevice("KQ640", bOnlyAdHoc);
  // Confirms that the first device really left a short rate list. Otherwise the check for item 12
  // below would prove nothing.
  ASSERT_EQ(window->cbxRate->Items()->Count(), 5);
  devlink::DeviceSettingsRecord wpa = AccessPointSettings();
  wpa.security = 4;
  ShowDevice("KQ640+", wpa);
  EXPECT_EQ(window->cbxRate->ItemIndex(), 12) << "54 Mbps after a B-only device";
  EXPECT_EQ(window->cbxWepMode->ItemIndex(), 3) << "WPA-PSK after an ad-hoc device";
  devlink::DeviceSettingsRecord shared = AccessPointSettings();
  // The station is shown in between to leave the short list of two authentication types, in which
  // the index of Shared Key, 2, does not exist.
  ShowDevice("KQ640", StationSettings());
  ShowDevice("KQ640+", shared);
  EXPECT_EQ(window->cbxAuthType->ItemIndex(), 2) << "Shared Key after a station";
}

TEST_F(ShowSettingsTest, UndoShowsTheStoreAgainAndKeepsThePage) {
  ShowDevice("KQ640+", AccessPointSettings());
  SelectNode(9);
  // This row does not come from the store, so a refill that clears every list would lose it.
  vcl::TListItem* row = window->lvwApBrowser->Items()->Add();
  row->SetCaption("00:11:22:33:44:55");
  // Choosing B only cuts the rate list, and the rate falls back to item 0. Undo therefore has to
  // restore the 13 items before it can select item 12 again.
  vcl::testing::UserSelect(window->cbxMode, 1);
  ASSERT_EQ(window->cbxRate->ItemIndex(), 0) << "54 Mbps is not a B-only rate";
  window->edtNewPassword->SetText("typed");
  window->edtRTS->SetText("100");
  // The edits above must have enabled the button, since a click on a disabled one would leave
  // nothing to test.
  ASSERT_TRUE(window->bbnUndo->Enabled());

  vcl::testing::UserClick(window->bbnUndo);
  EXPECT_EQ(window->cbxMode->ItemIndex(), 0);
  EXPECT_EQ(window->cbxRate->Items()->Count(), 13);
  EXPECT_EQ(window->cbxRate->ItemIndex(), 12);
  EXPECT_EQ(window->edtRTS->Text(), "2347");
  // The new password has no stored value to go back to, so undoing it means emptying the edit.
  EXPECT_EQ(window->edtNewPassword->Text(), "");
  EXPECT_TRUE(window->gbxConfAdvanced->Visible()) << "the page stays";
  EXPECT_EQ(window->CurrentChildPage, 6);
  EXPECT_EQ(window->lvwApBrowser->Items()->Count(), 1) << "the AP browser keeps its rows";
  // The marker for a refill must be down again afterwards, so that the next device is shown in
  // full and not treated as an undo.
  EXPECT_EQ(config::kq640::RefillOnly, 0);
  EXPECT_TRUE(window->HeartTimer->Enabled());
  ExpectNotModified();
}

TEST_F(ShowSettingsTest, UndoWithBOnlyStoredShowsAutoForAnOfdmRate) {
  devlink::DeviceSettingsRecord settings = StationSettings();
  settings.bgMode = 1;
  // Rate code 9 is not among the five items of a B-only list, so the window shows item 0, Auto,
  // although the store still holds 9.
  settings.transmitRate = 9;
  ShowDevice("KQ640", settings);
  // Any edit will do here: it gives Undo something to take back, and the stored name checked at
  // the end shows that the refill took place.
  window->edtApName->SetText("renamed");
  vcl::testing::UserClick(window->bbnUndo);
  EXPECT_EQ(window->cbxRate->Items()->Count(), 5);
  EXPECT_EQ(window->cbxRate->ItemIndex(), 0);
  EXPECT_EQ(window->edtApName->Text(), "Warehouse");
}

}  // namespace
}  // namespace kq640test
