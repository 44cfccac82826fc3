// Showing a KQ642's settings: every control filled from the store by the
// value tables, the role in place of the stored wireless mode, the
// eleven-country list, the settings the window does not show, the edge
// values of this window (those both windows show alike are in
// tests/config_windows), a device after another one, and Undo.
#include <functional>

#include "browser/browse_state.h"
#include "browser/device_login.h"
#include "config/kq642/kq642_state.h"
#include "tests/config_kq642/kq642_window_fixture.h"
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

namespace kq642test {
namespace {

using configtest::Address;
using ShowSettingsTest = Kq642WindowTest;

TEST_F(ShowSettingsTest, AccessPointStoreFillsEveryPage) {
  // The four flags start at 1, as if left over from earlier work, so the zeros expected at the end
  // prove that showing a device clears them.
  browser::OperationInProgress = 1;
  browser::LoginGuard = 1;
  config::kq642::HeartbeatLoggedIn = 1;
  config::kq642::SuppressChanges = 1;
  ShowDevice(1, AccessPointSettings());
  EXPECT_EQ(window->Caption(), "Hall-AP" + Text("APMAIN_CAPTION").replace("%s", "KQ642"));
  EXPECT_EQ(window->lblMacAddrText->Caption(), "02:4B:51:00:00:03");
  EXPECT_EQ(window->lblFwVerText->Caption(), "2.0.4");
  EXPECT_EQ(window->lblBootVerText->Caption(), "1.1");
  EXPECT_EQ(window->lblUtilityVer->Caption(), Text("KQ642_UTILITYVER"));
  EXPECT_EQ(window->edtApName->Text(), "Hall-AP");
  EXPECT_EQ(window->cbxWirelessMode->ItemIndex(), 0);
  EXPECT_EQ(window->cbxNetworkType->ItemIndex(), 0);
  EXPECT_FALSE(window->cbxNetworkType->Enabled()) << "an access point has no network type";
  EXPECT_EQ(window->edtESSID->Text(), "hall");
  EXPECT_EQ(window->cbxMode->ItemIndex(), 2);
  EXPECT_EQ(window->cbxRate->ItemIndex(), 9);
  EXPECT_FALSE(window->cbxRate->Enabled());
  EXPECT_EQ(window->cbxCountry->ItemIndex(), 4) << "Europe";
  EXPECT_EQ(window->cbxChannel->Items()->Count(), 13);
  // The item is the channel minus the country's first channel: channel 11 in a list starting at 1
  // is item 10.
  EXPECT_EQ(window->cbxChannel->ItemIndex(), 10);
  EXPECT_TRUE(window->cbxChannel->Enabled());
  EXPECT_EQ(window->cbxWepMode->ItemIndex(), 1);
  EXPECT_EQ(ItemsOf(window->cbxAuthType),
            (QStringList{Text("CBX_AT_AUTO"), Text("CBX_AT_OPENSYSTEM"), Text("CBX_AT_SHAREKEY")}));
  // Item 2 is Shared Key only because an access point's list begins with Auto. A station's list
  // lacks that entry, so the same type is item 1 there.
  EXPECT_EQ(window->cbxAuthType->ItemIndex(), 2);
  EXPECT_EQ(window->rgpKeyFormat->ItemIndex(), 1);
  EXPECT_EQ(window->rgpWEPKEY->ItemIndex(), 1);
  // Stored keys are never shown: masks as long as a key of the mode.
  for (vcl::TEdit* key : {window->edtKey1, window->edtKey2, window->edtKey3, window->edtKey4}) {
    // The mask is exactly as long as the field allows, so its length follows the chosen key mode
    // and tells nothing about the stored text.
    EXPECT_EQ(key->Text(), QString(10, QChar('*')));
    EXPECT_EQ(key->MaxLength(), 10);
    EXPECT_TRUE(key->Enabled());
  }
  EXPECT_EQ(window->edtWPAPSK->Text(), "********");
  // The WPA key is masked although WEP is in use; the security mode decides whether the field is
  // enabled, not whether the mask appears.
  EXPECT_FALSE(window->edtWPAPSK->Enabled());
  EXPECT_EQ(window->rgpAccessControl->ItemIndex(), 1);
  EXPECT_TRUE(window->rgpAccessControl->Enabled());
  // An assertion, because the next lines read the second row and need it to exist. Rows are
  // numbered from 1, so item 1 carries the caption "2".
  ASSERT_EQ(window->lvwAccessControl->Items()->Count(), 2);
  EXPECT_EQ(window->lvwAccessControl->Items()->Item(1)->Caption(), "2");
  EXPECT_EQ(window->lvwAccessControl->Items()->Item(1)->SubItems()->Strings(0),
            "00:AA:BB:CC:DD:EE");
  EXPECT_EQ(window->lvwAccessControl->Columns()->Items(0)->Caption(), Text("KQ642_NO"));
  EXPECT_EQ(window->lvwAccessControl->Columns()->Items(1)->Caption(), Text("KQ642_AC_MACADDRESS"));
  EXPECT_TRUE(window->metMac->Enabled()) << "an allow list can be edited";
  EXPECT_EQ(window->edtRTS->Text(), "2000");
  EXPECT_EQ(window->edtFrag->Text(), "1500");
  EXPECT_EQ(window->edtBeacon->Text(), "150");
  EXPECT_EQ(window->edtDTIM->Text(), "2");
  EXPECT_EQ(window->cbxPreamble->ItemIndex(), 1);
  EXPECT_TRUE(window->ckbProtect->Checked());
  EXPECT_TRUE(window->ckbProtect->Visible());
  EXPECT_TRUE(window->ckbHiddenAP->Checked());
  EXPECT_TRUE(window->ckbHiddenAP->Enabled());
  EXPECT_EQ(Address(window->edtDNSAddress), "1.2.3.4");

  // Filling the page sets many controls that a user could also change. None of this may count as
  // an edit, and Loading must be back at 0 so that later edits do.
  ExpectNotModified();
  EXPECT_EQ(window->Loading, 0);
  EXPECT_EQ(window->SessionOpen, 1);
  EXPECT_TRUE(window->HeartTimer->Enabled());
  EXPECT_EQ(browser::ConfigJustFetched, 0);
  EXPECT_EQ(browser::OperationInProgress, 0);
  EXPECT_EQ(browser::LoginGuard, 0);
  EXPECT_EQ(config::kq642::HeartbeatLoggedIn, 0);
  EXPECT_EQ(config::kq642::SuppressChanges, 0);
  // Matches the country item shown above, so the remembered country belongs to this device and not
  // to an earlier one.
  EXPECT_EQ(config::kq642::PreviousCountryIndex, 4);
  EXPECT_TRUE(window->gbxInfGen->Visible());
  EXPECT_EQ(window->WindowState(), vcl::wsNormal);
}

TEST_F(ShowSettingsTest, StationStoreWithWpaInIsrael) {
  ShowDevice(2, StationSettings());
  EXPECT_EQ(window->cbxWirelessMode->ItemIndex(), 1) << "the role, not the stored mode 1";
  EXPECT_EQ(ItemsOf(window->cbxAuthType),
            (QStringList{Text("CBX_AT_OPENSYSTEM"), Text("CBX_AT_SHAREKEY")}));
  // With WPA-PSK the type is fixed to Open System, which is item 0 of the station's shorter list,
  // and the field is locked.
  EXPECT_EQ(window->cbxAuthType->ItemIndex(), 0);
  EXPECT_FALSE(window->cbxAuthType->Enabled());
  EXPECT_EQ(window->cbxWepMode->ItemIndex(), 3);
  EXPECT_TRUE(window->edtWPAPSK->Enabled());
  EXPECT_EQ(window->edtWPAPSK->Text(), "********");
  // Only the key in use is masked: under WPA-PSK the WEP key field stays empty, while an access
  // point with WEP shows masks in both kinds of field.
  EXPECT_EQ(window->edtKey1->Text(), "");
  EXPECT_EQ(window->cbxCountry->ItemIndex(), 6);
  EXPECT_EQ(ItemsOf(window->cbxChannel),
            (QStringList{Text("CBX_CHANNEL_05"), Text("CBX_CHANNEL_06"), Text("CBX_CHANNEL_07")}));
  // Israel's list starts at channel 5, so channel 6 is item 6 - 5 = 1.
  EXPECT_EQ(window->cbxChannel->ItemIndex(), 1);
  EXPECT_FALSE(window->cbxChannel->Enabled()) << "a station in infrastructure follows its AP";
  EXPECT_EQ(window->cbxRate->ItemIndex(), 0) << "code 255 is Auto";
  EXPECT_TRUE(window->cbxRate->Enabled());
  EXPECT_TRUE(window->cbxNetworkType->Enabled());
  EXPECT_TRUE(window->cbxMacClone->Enabled());
  // The access list, the protection box and the hidden-AP box belong to an access point, so a
  // station gets them disabled or, for the protection box, not shown at all.
  EXPECT_FALSE(window->rgpAccessControl->Enabled());
  EXPECT_FALSE(window->ckbProtect->Visible());
  EXPECT_FALSE(window->ckbHiddenAP->Enabled());
  EXPECT_EQ(window->edtESSID->Text(), "yard");
  ExpectNotModified();
}

TEST_F(ShowSettingsTest, AddressesWebVersionAndDhcpAreNotShown) {
  devlink::DeviceSettingsRecord settings = StationSettings();
  // Each of these fields gets a value that would be noticed if it reached the window; with empty
  // fields the test could not tell "not shown" from "nothing to show".
  settings.fixedIp = {192, 168, 1, 20};
  settings.currentIp = {192, 168, 1, 77};
  settings.dhcpClient = 1;
  PutText(settings.webVersion, "9.9");
  ShowDevice(2, settings);
  EXPECT_EQ(window->rgpDHCP->ItemIndex(), 1) << "the stored item stays";
  // Three dots with nothing between them are four empty address parts, so neither the fixed nor
  // the current address was written.
  EXPECT_EQ(Address(window->metIpAddress2), "...");
  EXPECT_EQ(Address(window->metIpAddress1), "...");
  EXPECT_TRUE(window->metIpAddress2->Enabled()) << "the DHCP radio lays out nothing";
  // Every label is searched because the version must not turn up anywhere, not just in one
  // expected place. The cast gives null for other kinds of component, and these are skipped.
  for (int i = 0; i < window->ComponentCount(); ++i) {
    auto* label = dynamic_cast<vcl::TLabel*>(window->Components(i));
    if (label != nullptr) {
      EXPECT_NE(label->Caption(), "9.9") << label->Name().toStdString();
    }
  }
}

// One store value and what the window shows for it.
struct EdgeCase {
  const char* what;
  // The role passed to ShowDevice; 1 also picks the access point's settings as the starting
  // record, any other value the station's.
  int32_t pattern;
  // Runs on the record before it is shown, so a case states just the fields that differ from the
  // starting record.
  std::function<void(devlink::DeviceSettingsRecord&)> change;
  std::function<void(config::TfmKQ642&)> expect;
};

TEST_F(ShowSettingsTest, EdgeValuesShowAsTheTablesSay) {
  using W = config::TfmKQ642;
  const EdgeCase cases[] = {
      {"access point with a stored station mode", 1, [](auto& s) { s.wirelessMode = 2; },
       [](W& w) { EXPECT_EQ(w.cbxWirelessMode->ItemIndex(), 0); }},
      {"station with a stored mode 3", 2, [](auto& s) { s.wirelessMode = 3; },
       [](W& w) { EXPECT_EQ(w.cbxWirelessMode->ItemIndex(), 1); }},
      {"country 8", 1, [](auto& s) { s.country = 8; },
       [](W& w) { EXPECT_EQ(w.cbxCountry->ItemIndex(), 4); }},
      {"country 156, not offered", 1, [](auto& s) { s.country = 156; },
       [](W& w) {
         // A country that is not offered falls back to item 10, the last of the eleven, and takes
         // that entry's 11 channels. The stored channel 11 still fits, as item 10.
         EXPECT_EQ(w.cbxCountry->ItemIndex(), 10);
         EXPECT_EQ(w.cbxChannel->Items()->Count(), 11);
         EXPECT_EQ(w.cbxChannel->ItemIndex(), 10) << "channel 11";
       }},
      {"channel 12 of China, beyond the list shown", 1,
       [](auto& s) {
         s.country = 156;
         s.channel = 12;
       },
       [](W& w) {
         EXPECT_EQ(w.cbxChannel->Items()->Count(), 11);
         // Channel 12 would be item 11, but the fallback list ends at item 10. Nothing is
         // selected, rather than a neighbouring channel the device does not use.
         EXPECT_EQ(w.cbxChannel->ItemIndex(), -1);
       }},
      {"channel 6 in Israel", 1,
       [](auto& s) {
         s.country = 376;
         s.channel = 6;
       },
       [](W& w) { EXPECT_EQ(w.cbxChannel->ItemIndex(), 1); }},
      {"France, the sixth country", 1,
       [](auto& s) {
         // The channel is changed along with the country because France's list starts at channel
         // 10; the starting record's country has a longer list from 1.
         s.country = 250;
         s.channel = 10;
       },
       [](W& w) { EXPECT_EQ(w.cbxCountry->ItemIndex(), 5); }},
      {"Mexico, the ninth country", 1,
       [](auto& s) {
         s.country = 484;
         s.channel = 11;
       },
       [](W& w) { EXPECT_EQ(w.cbxCountry->ItemIndex(), 8); }},
      {"open access", 1, [](auto& s) { s.accessControl = 0; },
       [](W& w) {
         // With access control off the list cannot be edited, so the address field is disabled and
         // the add button loses its picture.
         EXPECT_FALSE(w.metMac->Enabled());
         EXPECT_FALSE(w.btnAddMAC->HasGlyph());
       }},
      {"a name in an 8-bit code page", 1, [](auto& s) { PutText(s.apName, "Caf\xE9"); },
       [](W& w) { EXPECT_EQ(w.edtApName->Text(), QString::fromUtf8("Caf\u00e9")); }},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a new window, so a value left by the case before cannot make this one pass.
    // The test framework tears down the last window itself.
    TearDown();
    SetUp();
    devlink::DeviceSettingsRecord settings =
        c.pattern == 1 ? AccessPointSettings() : StationSettings();
    c.change(settings);
    ShowDevice(c.pattern, settings);
    c.expect(*window);
    ExpectNotModified();
  }
}

TEST_F(ShowSettingsTest, APreviousDeviceLeavesNothingBehind) {
  // Chosen to shorten the lists: B-only mode leaves 5 of the 13 rates, and the ad-hoc network type
  // is the state from which WPA-PSK must come back.
  devlink::DeviceSettingsRecord bOnlyAdHoc = StationSettings();
  bOnlyAdHoc.bgMode = 1;
  bOnlyAdHoc.networkType = 2;
  ShowDevice(2, bOnlyAdHoc);
  ASSERT_EQ(window->cbxRate->Items()->Count(), 5);
  devlink::DeviceSettingsRecord wpa = AccessPointSettings();
  wpa.security = 4;
  // Item 12 exists only in the full list of 13 rates, so the list must be refilled before the item
  // is selected; against the 5 left by the device before, the selection would be out of range.
  wpa.transmitRate = 12;
  wpa.bgMode = 0;
  ShowDevice(1, wpa);
  EXPECT_EQ(window->cbxRate->ItemIndex(), 12) << "54 Mbps after a B-only device";
  EXPECT_EQ(window->cbxWepMode->ItemIndex(), 3) << "WPA-PSK after an ad-hoc device";
  // The station cuts the authentication list to two entries and disables access control. The
  // access point shown next needs the third entry and an enabled control, so both have to be
  // restored.
  ShowDevice(2, StationSettings());
  ShowDevice(1, AccessPointSettings());
  EXPECT_EQ(window->cbxAuthType->ItemIndex(), 2) << "Shared Key after a station";
  EXPECT_TRUE(window->rgpAccessControl->Enabled());
}

TEST_F(ShowSettingsTest, UndoShowsTheStoreAgainAndKeepsThePage) {
  ShowDevice(2, StationSettings());
  SelectNode(5);
  // This row does not come from the stored settings, which is how the test tells a refill of the
  // settings from a full reset of the window.
  vcl::TListItem* row = window->lvwApBrowser->Items()->Add();
  row->SetCaption("00:11:22:33:44:55");
  vcl::testing::UserSelect(window->cbxMode, 1);
  window->edtNewPassword->SetText("typed");
  window->edtRTS->SetText("100");
  // Undo must be enabled by the edits above; otherwise the click would have nothing to act on and
  // the checks below would fail for the wrong reason.
  ASSERT_TRUE(window->bbnUndo->Enabled());

  vcl::testing::UserClick(window->bbnUndo);
  EXPECT_EQ(window->cbxMode->ItemIndex(), 0);
  // The full list of rates has to return together with the mode, not just the mode's own item.
  EXPECT_EQ(window->cbxRate->Items()->Count(), 13);
  EXPECT_EQ(window->edtRTS->Text(), "2347");
  // A typed password is not among the shown settings, so undoing empties the field instead of
  // restoring a value.
  EXPECT_EQ(window->edtNewPassword->Text(), "");
  EXPECT_TRUE(window->gbxConfAdvanced->Visible()) << "the page stays";
  EXPECT_EQ(window->CurrentChildPage, 2);
  EXPECT_EQ(window->lvwApBrowser->Items()->Count(), 1) << "the AP browser keeps its rows";
  // The flag must not outlast the undo, or it would still be set when the next device is shown.
  EXPECT_EQ(config::kq642::RefillOnly, 0);
  EXPECT_TRUE(window->HeartTimer->Enabled());
  EXPECT_FALSE(window->cbxWirelessMode->Visible());
  ExpectNotModified();
}

}  // namespace
}  // namespace kq642test
