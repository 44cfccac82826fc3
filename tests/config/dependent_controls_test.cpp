// The dependent controls and the change tracking: the user's changes of the
// wireless mode, network type, country, B/G mode, security and key format,
// with their defaults, and the gates that keep the program's own changes
// and those during a device operation from marking the window.
#include <initializer_list>

#include "config/kq640/kq640_state.h"
#include "config/shared/combo_text.h"
#include "shell/message_form.h"
#include "shell/message_table.h"
#include "tests/config/kq640_window_fixture.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/check_box.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/label.h"
#include "vcl/controls/radio_group.h"
#include "vcl/forms/application.h"
#include "vcl/testing/user_input.h"

namespace kq640test {
namespace {

class DependentControlsTest : public Kq640WindowTest {
 protected:
  // An access point whose radio settings differ from the defaults a change
  // of mode puts in.
  void ShowTunedAccessPoint() {
    // These values differ from the defaults 2347, 2346 and 100 that a change of mode puts in, so a
    // field the change forgot would show its old number.
    devlink::DeviceSettingsRecord s = AccessPointSettings();
    s.rtsThreshold = 500;
    s.fragmentThreshold = 800;
    s.beaconInterval = 200;
    s.channel = 11;
    ShowDevice("KQ640+", s);
  }
  // Answers the next question (the country question) and keeps its text.
  void ThenAnswer(int modalResult) {
    // One call answers one question. The text is read before the result is set, since setting the
    // result closes the form.
    script.Then([this, modalResult](vcl::TForm& form) {
      questions << shell::MessageForm->Label1->Caption();
      form.SetModalResult(modalResult);
    });
  }
  // The texts of a channel list from first to last, both included.
  QStringList Channels(int first, int last) const {
    QStringList texts;
    for (int c = first; c <= last; ++c) texts << QString::number(c);
    return texts;
  }

  QStringList questions;
};

TEST_F(DependentControlsTest, AccessPointSwitchedToStationTakesTheStationDefaults) {
  ShowTunedAccessPoint();
  ASSERT_FALSE(Modified());
  // One choice in this list sets off the whole chain of changes checked below: features only an
  // access point has are switched off, the radio values go to their defaults and the lists are
  // filled anew.
  vcl::testing::UserSelect(window->cbxWirelessMode, 1);

  EXPECT_TRUE(Modified());
  EXPECT_TRUE(window->bbnUndo->HasGlyph());
  EXPECT_TRUE(window->cbxMacClone->Checked());
  EXPECT_EQ(window->cbxCountry->ItemIndex(), 11);
  EXPECT_EQ(window->rgpAccessControl->ItemIndex(), 0);
  EXPECT_FALSE(window->rgpAccessControl->Enabled());
  EXPECT_FALSE(window->btnAddMAC->Enabled());
  // A disabled field also takes the menu colour, so the colour shows whether the layout step ran
  // and not just whether the control was disabled.
  EXPECT_EQ(window->lvwAccessControl->Color(), vcl::clMenu);
  EXPECT_EQ(window->rgpWDSMode->ItemIndex(), 0);
  EXPECT_FALSE(window->EdtWDSMac1->Enabled());
  EXPECT_FALSE(window->ckbSNMP->Checked());
  EXPECT_FALSE(window->edtTrapServer->Enabled());
  EXPECT_EQ(window->edtReadOnly->Color(), vcl::clMenu);
  // The tuned 500, 800 and 200 must be gone from the thresholds and the beacon interval.
  EXPECT_EQ(window->edtRTS->Text(), "2347");
  EXPECT_EQ(window->edtFrag->Text(), "2346");
  EXPECT_EQ(window->edtDTIM->Text(), "1");
  EXPECT_EQ(window->edtBeacon->Text(), "100");
  EXPECT_FALSE(window->edtDTIM->Enabled());
  EXPECT_EQ(window->cbxPreamble->ItemIndex(), 2);
  EXPECT_FALSE(window->ckbProtect->Checked());
  EXPECT_FALSE(window->ckbProtect->Visible());
  EXPECT_FALSE(window->ckbHiddenAP->Enabled());
  // A station has two authentication types. Auto is offered to an access point only, as the return
  // to that mode in the next test shows with three items.
  EXPECT_EQ(ItemsOf(window->cbxAuthType),
            (QStringList{Text("CBX_AT_OPENSYSTEM"), Text("CBX_AT_SHAREKEY")}));
  EXPECT_EQ(window->cbxAuthType->ItemIndex(), 0);
  // With no security selected the key fields and the WPA field are locked, and the masked keys are
  // emptied.
  EXPECT_EQ(window->cbxWepMode->ItemIndex(), 0);
  for (vcl::TEdit* field : {window->edtKey1, window->edtKey3, window->edtWPAPSK}) {
    EXPECT_FALSE(field->Enabled()) << field->Name().toStdString();
  }
  EXPECT_EQ(window->edtKey1->Text(), "");
  EXPECT_EQ(window->cbxRate->ItemIndex(), 0);
  EXPECT_TRUE(window->cbxRate->Enabled());
  EXPECT_EQ(window->cbxMode->ItemIndex(), 0) << "infrastructure: B/G mixed";
  EXPECT_TRUE(window->cbxNetworkType->Enabled());
  EXPECT_EQ(window->edtESSID->Text(), "ANY");
  // The country stays the same, so the list keeps its eleven channels even though it is locked in
  // infrastructure mode.
  EXPECT_EQ(ItemsOf(window->cbxChannel), Channels(1, 11));
  EXPECT_FALSE(window->cbxChannel->Enabled()) << "a station in infrastructure has no channel";
  EXPECT_FALSE(window->btnSaveSettings->HasGlyph());
  EXPECT_TRUE(script.Seen().isEmpty()) << "no country question inside the mode change";
  // The counter must be back at zero when the change is done. Left set, it would keep suppressing
  // the country question for the user's own later changes.
  EXPECT_EQ(config::kq640::InModeCascade, 0);
}

TEST_F(DependentControlsTest, StationInAdHocAndBackToAccessPoint) {
  ShowTunedAccessPoint();
  vcl::testing::UserSelect(window->cbxWirelessMode, 1);
  // Ad hoc works with B only, which leaves five rates. The security list shrinks to three items,
  // so the WPA entry at index 3 is gone.
  vcl::testing::UserSelect(window->cbxNetworkType, 1);
  EXPECT_EQ(window->cbxMode->ItemIndex(), 1) << "ad hoc: B only";
  EXPECT_EQ(window->cbxRate->Items()->Count(), 5);
  EXPECT_EQ(window->cbxWepMode->Items()->Count(), 3);
  EXPECT_TRUE(window->cbxChannel->Enabled());
  // Ad hoc preselects channel 6 instead of the first entry.
  EXPECT_EQ(window->cbxChannel->Text(), Text("CBX_CHANNEL_06"));
  EXPECT_FALSE(window->ckbAnyIP->Enabled());
  EXPECT_EQ(window->edtDNSAddress->Color(), vcl::clMenu);
  EXPECT_TRUE(script.Seen().isEmpty());

  // Going back does not restore the stored settings: the network name becomes a default and the
  // channel is 1, not the tuned 11.
  vcl::testing::UserSelect(window->cbxWirelessMode, 0);
  EXPECT_EQ(window->edtESSID->Text(), "Wireless");
  EXPECT_EQ(window->cbxNetworkType->ItemIndex(), 0);
  EXPECT_FALSE(window->cbxNetworkType->Enabled());
  EXPECT_EQ(ItemsOf(window->cbxChannel), Channels(1, 11));
  EXPECT_EQ(window->cbxChannel->ItemIndex(), 0);
  EXPECT_TRUE(window->cbxChannel->Enabled());
  EXPECT_FALSE(window->cbxRate->Enabled());
  EXPECT_EQ(window->cbxRate->ItemIndex(), 0);
  EXPECT_TRUE(window->ckbAnyIP->Enabled());
  EXPECT_EQ(window->cbxAuthType->Items()->Count(), 3);
  EXPECT_EQ(window->cbxAuthType->ItemIndex(), 0) << "Auto";
  EXPECT_TRUE(window->ckbProtect->Visible());
  EXPECT_TRUE(window->btnSaveSettings->HasGlyph());
}

TEST_F(DependentControlsTest, CountryChangeAsksOnceAndKeepsTheChannel) {
  ShowTunedAccessPoint();
  ASSERT_EQ(window->cbxChannel->Text(), "11");
  // The answer must be queued before the selection, because the question appears inside it and
  // waits for a reply.
  ThenAnswer(shell::kMessageOk);
  vcl::testing::UserSelect(window->cbxCountry, 6);  // France
  ASSERT_EQ(questions.size(), 1);
  EXPECT_EQ(questions[0], Text("MSG_WARNCOUNTRY") + "\n\n" + Text("MSG_SURECOUNTRY"));
  EXPECT_EQ(script.Seen(), QStringList{Text("MSG")});
  EXPECT_EQ(ItemsOf(window->cbxChannel), Channels(10, 13));
  // France offers 10 to 13, so the unchanged channel 11 moves from index 10 to index 1.
  EXPECT_EQ(window->cbxChannel->ItemIndex(), 1) << "channel 11";
  EXPECT_TRUE(Modified());
  // The accepted country becomes the one that later changes are compared with.
  EXPECT_EQ(config::kq640::PreviousCountryIndex, 6);
}

TEST_F(DependentControlsTest, CancelledCountryQuestionChangesNothing) {
  ShowTunedAccessPoint();
  ThenAnswer(shell::kMessageCancel);
  vcl::testing::UserSelect(window->cbxCountry, 9);
  EXPECT_EQ(questions.size(), 1);
  // Cancel puts the old country back, and with it the channel list and the unmodified state stay
  // as they were.
  EXPECT_EQ(window->cbxCountry->ItemIndex(), 11);
  EXPECT_EQ(ItemsOf(window->cbxChannel), Channels(1, 11));
  EXPECT_FALSE(Modified());
  // The same country again asks nothing and still marks the window.
  vcl::testing::UserSelect(window->cbxCountry, 11);
  EXPECT_EQ(questions.size(), 1);
  EXPECT_TRUE(Modified());
  EXPECT_TRUE(script.Unexpected().isEmpty());
}

TEST_F(DependentControlsTest, ChannelRangesOfCountries) {
  struct Case {
    int country;
    int first;
    int last;
    int selected;  // the channel selected afterwards
  };
  // The access point starts on channel 11 of the United States; a channel
  // the new country lacks becomes its first.
  const Case cases[] = {{9, 11, 11, 11}, {7, 5, 7, 5}, {3, 1, 11, 5}, {6, 10, 13, 10}};
  ShowTunedAccessPoint();
  // The rows work on one window without a reset, so their order is part of the test.
  for (const Case& c : cases) {
    ThenAnswer(shell::kMessageOk);
    vcl::testing::UserSelect(window->cbxCountry, c.country);
    EXPECT_EQ(ItemsOf(window->cbxChannel), Channels(c.first, c.last)) << c.country;
    EXPECT_EQ(window->cbxChannel->Text(), QString::number(c.selected)) << c.country;
  }
  // One question for each of the four changes, whether or not the channel could be kept.
  EXPECT_EQ(questions.size(), 4);
}

TEST_F(DependentControlsTest, AdHocStationUnderIsraelTakesChannelSix) {
  devlink::DeviceSettingsRecord s = StationSettings();
  // The record stores ad hoc as 2, while the list on the window has it at index 1.
  s.networkType = 2;
  ShowDevice("KQ640", s);
  ThenAnswer(shell::kMessageOk);
  vcl::testing::UserSelect(window->cbxCountry, 7);
  EXPECT_EQ(ItemsOf(window->cbxChannel), Channels(5, 7));
  // In the range 5 to 7 index 1 is channel 6. An access point that has to leave its channel takes
  // the first one, 5, in the same country.
  EXPECT_EQ(window->cbxChannel->ItemIndex(), 1);
}

TEST_F(DependentControlsTest, BOnlyShrinksTheRatesAndKeepsAnElevenBRate) {
  ShowDevice("KQ640", StationSettings());
  // The last of the thirteen rates. B only keeps five, so this index no longer exists and the
  // selection falls back to 0.
  vcl::testing::UserSelect(window->cbxRate, 12);
  vcl::testing::UserSelect(window->cbxMode, 1);
  EXPECT_EQ(window->cbxRate->Items()->Count(), 5);
  EXPECT_EQ(window->cbxRate->ItemIndex(), 0);
  EXPECT_FALSE(window->ckbProtect->Enabled());
  // The full list returns, but the rate chosen before does not.
  vcl::testing::UserSelect(window->cbxMode, 0);
  EXPECT_EQ(window->cbxRate->Items()->Count(), 13);
  EXPECT_EQ(window->cbxRate->ItemIndex(), 0);
  // Index 3 lies within the five B rates and means the same rate in both lists, so it survives the
  // switch.
  vcl::testing::UserSelect(window->cbxRate, 3);
  vcl::testing::UserSelect(window->cbxMode, 1);
  EXPECT_EQ(window->cbxRate->ItemIndex(), 3) << "5.5 Mbps stays";
}

TEST_F(DependentControlsTest, SecurityAndKeyFormatLayTheKeyFieldsOut) {
  ShowDevice("KQ640+", AccessPointSettings());  // WEP128, ASCII
  // The same 13-byte key takes 13 characters in ASCII and 26 hexadecimal digits, so the mask and
  // the length limit double and then halve again.
  window->rgpKeyFormat->SetItemIndex(1);
  EXPECT_TRUE(Modified());
  EXPECT_EQ(window->edtKey1->Text(), QString(26, QChar('*')));
  EXPECT_EQ(window->edtKey4->MaxLength(), 26);
  window->rgpKeyFormat->SetItemIndex(0);
  EXPECT_EQ(window->edtKey2->Text(), QString(13, QChar('*')));
  EXPECT_EQ(window->edtKey2->MaxLength(), 13);

  // Set to hexadecimal first, because otherwise the reset to ASCII by the next selection could not
  // be seen.
  window->rgpKeyFormat->SetItemIndex(1);
  vcl::testing::UserSelect(window->cbxWepMode, 1);  // WEP40 resets the format to ASCII
  EXPECT_EQ(window->rgpKeyFormat->ItemIndex(), 0);
  EXPECT_EQ(window->cbxAuthType->ItemIndex(), 0);
  // WEP40 keys have 5 bytes, which makes five stars in ASCII.
  EXPECT_EQ(window->edtKey3->Text(), "*****");
  EXPECT_TRUE(window->btnGenerate->Enabled());
  EXPECT_TRUE(window->edtPassphrase->Enabled());

  // WPA uses its own field, so the WEP keys are emptied and the controls that serve only them are
  // locked.
  vcl::testing::UserSelect(window->cbxWepMode, 3);
  EXPECT_TRUE(window->edtWPAPSK->Enabled());
  EXPECT_EQ(window->edtWPAPSK->Color(), vcl::clWindow);
  EXPECT_FALSE(window->cbxAuthType->Enabled());
  EXPECT_FALSE(window->rgpWEPKEY->Enabled());
  EXPECT_FALSE(window->btnGenerate->Enabled());
  EXPECT_EQ(window->edtKey1->Text(), "");
  EXPECT_EQ(window->edtKey1->MaxLength(), 5) << "the length is left as it was";
}

TEST_F(DependentControlsTest, HexKeysTakeOnlyHexCharacters) {
  ShowDevice("KQ640+", AccessPointSettings());
  window->rgpKeyFormat->SetItemIndex(1);
  window->edtKey1->SetText("");
  // The characters are typed one at a time and filtered as they arrive, so G and z never reach the
  // field.
  vcl::testing::UserType(window->edtKey1, "aG0f.z9");
  EXPECT_EQ(window->edtKey1->Text(), "a0f.9");
  // Backspace has to pass the same filter although it is no hexadecimal character.
  vcl::testing::UserKey(window->edtKey1, Qt::Key_Backspace);
  EXPECT_EQ(window->edtKey1->Text(), "a0f.");
  // The filter depends on the format at the time of typing; in ASCII the letters refused above are
  // accepted.
  window->rgpKeyFormat->SetItemIndex(0);
  window->edtKey2->SetText("");
  vcl::testing::UserType(window->edtKey2, "Gz");
  EXPECT_EQ(window->edtKey2->Text(), "Gz");
}

TEST_F(DependentControlsTest, DhcpSwitchLeavesTheCurrentAddresses) {
  ShowDevice("KQ640+", AccessPointSettings());  // DHCP off
  // The fields ending in 1 show the current address and those ending in 2 the static one. Only the
  // second set follows the DHCP switch.
  const QString current = window->metIpAddress1->Text();
  // Item 0 turns DHCP on, which makes the static fields meaningless and locks them.
  window->rgpDHCP->SetItemIndex(0);
  EXPECT_TRUE(Modified());
  EXPECT_FALSE(window->metIpAddress2->Enabled());
  EXPECT_EQ(window->metGateway2->Color(), vcl::clMenu);
  EXPECT_EQ(window->metIpAddress1->Text(), current);
  window->rgpDHCP->SetItemIndex(1);
  EXPECT_TRUE(window->metSubnetMask2->Enabled());
  EXPECT_EQ(window->metIpAddress1->Text(), current);
}

TEST_F(DependentControlsTest, EnterMovesThroughTheStaticAddressFields) {
  ShowDevice("KQ640+", AccessPointSettings());
  // The page with the address fields must be shown first, since a hidden field cannot take the
  // focus.
  SelectNode(11);
  vcl::testing::UserKey(window->metIpAddress2, Qt::Key_Return);
  EXPECT_TRUE(window->metSubnetMask2->Focused());
  vcl::testing::UserKey(window->metSubnetMask2, Qt::Key_Return);
  EXPECT_TRUE(window->metGateway2->Focused());
}

// The fields the other window does not have (the common ones are checked
// in tests/config_windows).
TEST_F(DependentControlsTest, TheWdsAndSnmpFieldsMarkTheWindow) {
  ShowDevice("KQ640+", AccessPointSettings());
  // The single letter need not be a valid address or value: marking follows from the change
  // itself, not from a check of the content.
  ExpectEachChangeMarks({
      {"WDS peer", [this] { window->EdtWDSMac3->SetText("x"); }},
      {"community", [this] { window->edtReadWrite->SetText("x"); }},
      {"SNMP", [this] { window->ckbSNMP->SetChecked(false); }},
  });
}

TEST_F(DependentControlsTest, DuringADeviceOperationListsChangeNothingAndNothingMarks) {
  ShowTunedAccessPoint();
  // Set by hand in place of a started operation, so only this gate is at work and the controls
  // themselves are not locked.
  config::kq640::SuppressChanges = 1;
  // Taken before the change of mode, which would otherwise cut the list from three items to two.
  const QStringList authentication = ItemsOf(window->cbxAuthType);
  vcl::testing::UserSelect(window->cbxWirelessMode, 1);
  EXPECT_EQ(window->cbxWirelessMode->ItemIndex(), 1) << "only the list itself changes";
  EXPECT_EQ(ItemsOf(window->cbxAuthType), authentication);
  EXPECT_EQ(window->edtESSID->Text(), "office");
  vcl::testing::UserSelect(window->cbxCountry, 6);
  EXPECT_EQ(window->cbxCountry->ItemIndex(), 11) << "the country is put back at once";
  window->edtApName->SetText("renamed");
  // With the gate open this would stretch the mask to 26 stars; 13 show that the handler gave up
  // early.
  window->rgpKeyFormat->SetItemIndex(1);
  EXPECT_EQ(window->edtKey1->Text(), QString(13, QChar('*'))) << "the key format does nothing";
  // Check boxes and radio groups still lay their fields out.
  window->ckbSNMP->SetChecked(false);
  EXPECT_FALSE(window->edtTrapServer->Enabled());
  // The switches above did lay their fields out, yet none of these changes may enable Apply.
  EXPECT_FALSE(Modified());
  EXPECT_TRUE(script.Seen().isEmpty());
}

TEST_F(DependentControlsTest, ComboHasTextIgnoresLetterCase) {
  vcl::TComboBox* combo = window->cbxCountry;
  EXPECT_TRUE(config::ComboHasText(combo, Text("CBX_COUNTRY_FRANCE").toUpper()));
  // Upper and lower case both find the entry, and the index is the same 6 that the country tests
  // select.
  EXPECT_EQ(config::ComboTextIndex(combo, Text("CBX_COUNTRY_FRANCE").toLower()), 6);
  // Only a whole entry matches, so the beginning of a country's name is not enough.
  EXPECT_FALSE(config::ComboHasText(combo, "Fran"));
  EXPECT_FALSE(config::ComboHasText(window->cbxChannel, "14"));
  EXPECT_EQ(combo->ItemIndex(), window->cbxCountry->ItemIndex()) << "changes nothing";
}

}  // namespace
}  // namespace kq640test
