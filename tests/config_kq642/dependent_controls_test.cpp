// The dependent controls and the change tracking where the KQ642 window
// differs from the KQ640 window: the role decides the layout (nothing the
// user can pick), a user change of the network type puts in fewer defaults,
// the countries are the eleven of this window, and the DHCP radio does
// nothing.
#include <functional>
#include <initializer_list>

#include "config/kq642/kq642_state.h"
#include "shell/message_form.h"
#include "shell/message_table.h"
#include "tests/config_kq642/kq642_window_fixture.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/check_box.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/label.h"
#include "vcl/controls/radio_group.h"
#include "vcl/misc/image_list.h"
#include "vcl/testing/user_input.h"

namespace kq642test {
namespace {

// The tests show a device as access point (pattern 1) or station (pattern 2), act on its controls
// and read the controls that depend on them. A country question runs as a modal window inside the
// change that raises it, so its answer has to be queued with ThenAnswer beforehand.
class DependentControlsTest : public Kq642WindowTest {
 protected:
  // A station in infrastructure mode without security, in Japan on
  // channel 3, whose radio parameters are not the defaults.
  void ShowTunedStation() {
    // The thresholds 500 and 800, DTIM 4, beacon 200 and preamble 0 all differ from the 2347,
    // 2346, 1, 100 and 2 of StationStore, so a handler that put defaults back would be noticed.
    devlink::DeviceSettingsRecord s = StationSettings();
    s.security = 1;
    s.country = 392;
    s.channel = 3;
    s.rtsThreshold = 500;
    s.fragmentThreshold = 800;
    s.dtimPeriod = 4;
    s.beaconInterval = 200;
    s.preamble = 0;
    ShowDevice(2, s);
  }
  // Answers the next question (the country question) and keeps its text.
  void ThenAnswer(int modalResult) {
    // One call answers one message window, so a test that expects several questions queues an
    // answer before each change.
    script.Then([this, modalResult](vcl::TForm& form) {
      questions << shell::MessageForm->Label1->Caption();
      form.SetModalResult(modalResult);
    });
  }
  QStringList Channels(int first, int last) const {
    QStringList texts;
    // The number is padded to two digits, so channel 3 gives the key CBX_CHANNEL_03.
    for (int c = first; c <= last; ++c)
      texts << Text(QStringLiteral("CBX_CHANNEL_%1").arg(c, 2, 10, QChar('0')).toStdString());
    return texts;
  }

  // The texts in the order asked; the size also serves as the count of questions.
  QStringList questions;
};

// Switches the tuned station to ad hoc and back, checking which fields the change overwrites and
// which it leaves alone.
TEST_F(DependentControlsTest, StationSwitchedToAdHocTakesFewerDefaults) {
  ShowTunedStation();
  ASSERT_FALSE(Modified());
  vcl::testing::UserSelect(window->cbxNetworkType, 1);

  EXPECT_TRUE(Modified());
  // Ad hoc offers three security modes where infrastructure offers four.
  EXPECT_EQ(ItemsOf(window->cbxWepMode),
            (QStringList{Text("CBX_WEPMODE_DISABLE"), Text("CBX_WEPMODE_WEP40"),
                         Text("CBX_WEPMODE_WEP128")}));
  EXPECT_EQ(window->cbxWepMode->ItemIndex(), 0);
  EXPECT_FALSE(window->edtKey1->Enabled());
  EXPECT_EQ(window->cbxRate->Items()->Count(), 5);
  EXPECT_EQ(window->cbxRate->ItemIndex(), 0);
  EXPECT_EQ(window->cbxMode->ItemIndex(), 1) << "B only";
  EXPECT_EQ(window->edtESSID->Text(), "ANY");
  EXPECT_TRUE(window->cbxMacClone->Checked());
  // The country moves from Japan at index 7 to index 10 as part of the change.
  EXPECT_EQ(window->cbxCountry->ItemIndex(), 10) << "United States in this window's list";
  EXPECT_EQ(ItemsOf(window->cbxChannel), Channels(1, 11));
  // Channel 3 would also fit the range 1 to 11, so the 6 shows that the change puts in a default
  // instead of keeping the old channel.
  EXPECT_EQ(window->cbxChannel->Text(), Text("CBX_CHANNEL_06"));
  EXPECT_TRUE(window->cbxChannel->Enabled());
  EXPECT_TRUE(questions.isEmpty()) << "no country question inside the change";
  EXPECT_TRUE(script.Seen().isEmpty());
  // The cascade gate must be down again afterwards, or later country changes would be taken for
  // part of the cascade.
  EXPECT_EQ(config::kq642::InModeCascade, 0);
  // The remembered country follows the change, so that cancelling a later question returns to
  // index 10 and not to Japan.
  EXPECT_EQ(config::kq642::PreviousCountryIndex, 10);
  // The radio parameters keep their values.
  EXPECT_EQ(window->edtRTS->Text(), "500");
  EXPECT_EQ(window->edtFrag->Text(), "800");
  EXPECT_EQ(window->edtDTIM->Text(), "4");
  EXPECT_EQ(window->edtBeacon->Text(), "200");
  EXPECT_EQ(window->cbxPreamble->ItemIndex(), 0);
  EXPECT_FALSE(window->ckbAnyIP->Enabled());

  // Back to infrastructure: B/G mixed, all four security modes, the channel
  // follows the access point again.
  vcl::testing::UserSelect(window->cbxNetworkType, 0);
  EXPECT_EQ(window->cbxMode->ItemIndex(), 0);
  EXPECT_EQ(window->cbxWepMode->Items()->Count(), 4);
  EXPECT_FALSE(window->cbxChannel->Enabled());
  EXPECT_EQ(window->cbxRate->Items()->Count(), 13);
  EXPECT_TRUE(window->ckbAnyIP->Enabled());
  // Still 500 after two changes of the network type, so neither direction resets the threshold.
  EXPECT_EQ(window->edtRTS->Text(), "500");
}

// Both roles are shown in the same window one after the other, so each layout must also undo what
// the other one enabled.
TEST_F(DependentControlsTest, TheRoleLaysOutTheBrowserAndStationListButtons) {
  ShowDevice(1, AccessPointSettings());
  EXPECT_FALSE(window->lvwApBrowser->Enabled());
  EXPECT_FALSE(window->btnRefresh->Enabled());
  EXPECT_FALSE(window->btnRefresh->HasGlyph());
  EXPECT_TRUE(window->bbnStaRefresh->Enabled());
  EXPECT_TRUE(window->bbnStaRefresh->HasGlyph());
  EXPECT_FALSE(window->cbxMacClone->Enabled());
  ShowDevice(2, StationSettings());
  EXPECT_TRUE(window->lvwApBrowser->Enabled());
  EXPECT_TRUE(window->btnRefresh->Enabled());
  // Glyphs are compared as images because QImage compares by content, which QPixmap does not
  // offer.
  EXPECT_EQ(window->btnRefresh->Glyph().toImage(),
            window->kq642BtnImageList->GetBitmap(6).toImage());
  EXPECT_FALSE(window->bbnStaRefresh->Enabled());
  EXPECT_FALSE(window->bbnStaRefresh->HasGlyph());
  EXPECT_FALSE(window->rgpAccessControl->Enabled());
  // The list takes the menu colour while it is closed and clWindow while it can be edited.
  EXPECT_EQ(window->lvwAccessControl->Color(), vcl::clMenu);
  EXPECT_FALSE(window->btnAddMAC->HasGlyph());
}

TEST_F(DependentControlsTest, SettingsFileButtonsAndRadioFieldsKeepTheirState) {
  // Neither role touches the settings-file buttons or the DTIM and beacon
  // fields, which both roles have.
  for (int32_t pattern : {1, 2}) {
    ShowDevice(pattern, pattern == 1 ? AccessPointSettings() : StationSettings());
    EXPECT_TRUE(window->btnSaveSettings->HasGlyph()) << pattern;
    EXPECT_TRUE(window->btnLoadSettings->HasGlyph()) << pattern;
    EXPECT_TRUE(window->edtDTIM->Enabled()) << pattern;
    EXPECT_EQ(window->edtBeacon->Color(), vcl::clWindow) << pattern;
  }
}

TEST_F(DependentControlsTest, CountryChangesOfferTheChannelsOfThisWindowsCountries) {
  // A country's index in the list, the channel range it offers and the text key of the channel
  // selected afterwards. The rows build on each other, as every change starts from the channel the
  // row before has left.
  struct Case {
    int country;
    int first;
    int last;
    const char* selected;
  };
  // Japan on channel 3 to begin with.
  const Case cases[] = {{4, 1, 13, "CBX_CHANNEL_03"},
                        {5, 10, 13, "CBX_CHANNEL_10"},
                        {8, 11, 11, "CBX_CHANNEL_11"},
                        {3, 1, 11, "CBX_CHANNEL_11"},
                        {10, 1, 11, "CBX_CHANNEL_11"}};
  // Channel 3 lies within 1 to 13 and stays. The range 10 to 13 lacks it, so the first entry, 10,
  // is taken; 11 to 11 lacks 10 and gives 11. The last two ranges contain 11, so it stays although
  // they begin at 1.
  ShowTunedStation();
  int asked = 0;
  for (const Case& c : cases) {
    ThenAnswer(shell::kMessageOk);
    vcl::testing::UserSelect(window->cbxCountry, c.country);
    // Exactly one question for each change: none left out and none asked twice.
    EXPECT_EQ(questions.size(), ++asked) << c.country;
    EXPECT_EQ(ItemsOf(window->cbxChannel), Channels(c.first, c.last)) << c.country;
    EXPECT_EQ(window->cbxChannel->Text(), Text(c.selected)) << c.country;
    // An accepted country becomes the one that a later Cancel would return to.
    EXPECT_EQ(config::kq642::PreviousCountryIndex, c.country);
  }
  EXPECT_EQ(questions[0], Text("MSG_WARNCOUNTRY") + "\n\n" + Text("MSG_SURECOUNTRY"));
  EXPECT_TRUE(Modified());
}

// Cancel has to restore the country and leave both the channel list and the modified state
// untouched.
TEST_F(DependentControlsTest, CancelledCountryQuestionChangesNothing) {
  ShowTunedStation();
  ThenAnswer(shell::kMessageCancel);
  vcl::testing::UserSelect(window->cbxCountry, 5);
  EXPECT_EQ(questions.size(), 1);
  EXPECT_EQ(window->cbxCountry->ItemIndex(), 7) << "Japan again";
  EXPECT_EQ(ItemsOf(window->cbxChannel), Channels(1, 13));
  EXPECT_FALSE(Modified());
  // The same country again asks nothing and still marks the window.
  vcl::testing::UserSelect(window->cbxCountry, 7);
  // The count stays at 1 because the choice equals the remembered country, yet the handler still
  // runs and marks the window.
  EXPECT_EQ(questions.size(), 1);
  EXPECT_TRUE(Modified());
}

// Channel 1 is not among 5 to 7. Taking the first entry, as for the infrastructure station, would
// give channel 5 at index 0; in ad hoc mode the choice is channel 6 at index 1.
TEST_F(DependentControlsTest, AdHocStationUnderIsraelTakesChannelSix) {
  devlink::DeviceSettingsRecord s = StationSettings();
  s.networkType = 2;
  s.security = 1;
  s.country = 840;
  s.channel = 1;
  ShowDevice(2, s);
  ThenAnswer(shell::kMessageOk);
  vcl::testing::UserSelect(window->cbxCountry, 6);
  EXPECT_EQ(ItemsOf(window->cbxChannel), Channels(5, 7));
  EXPECT_EQ(window->cbxChannel->ItemIndex(), 1);
}

TEST_F(DependentControlsTest, TheDhcpRadioMarksAndChangesNothing) {
  ShowTunedStation();
  window->metIpAddress2->SetText("10.0.0.1");
  // Clears any mark left by filling in the address, so that Modified below speaks for the radio
  // alone.
  window->ClearModified();
  // Whether the field is open is only remembered, as the test asks that it stays the same and not
  // which state it has.
  const bool staticOpen = window->metIpAddress2->Enabled();
  vcl::testing::UserClick(window->rgpDHCP);
  window->rgpDHCP->SetItemIndex(0);
  // Besides the click, the handler is called directly with the index at 0, so the result does not
  // rest on one way of reaching it.
  window->rgpDHCPClick(window->rgpDHCP);
  EXPECT_FALSE(Modified());
  EXPECT_EQ(window->metIpAddress2->Enabled(), staticOpen);
  EXPECT_EQ(window->metIpAddress2->Text().remove(' '), "10.0.0.1");
  // The field was never filled, so with its blanks removed only the three dots of the mask remain.
  EXPECT_EQ(window->metIpAddress1->Text().remove(' '), "...");
}

TEST_F(DependentControlsTest, AccessControlOpensTheListForAllowAndDeny) {
  devlink::DeviceSettingsRecord s = AccessPointSettings();
  s.accessControl = 0;
  ShowDevice(1, s);
  EXPECT_FALSE(window->btnDeleteMAC->Enabled());
  // Setting the index is enough to run the handler here: the mark and the opened list follow
  // without a simulated click.
  window->rgpAccessControl->SetItemIndex(2);
  EXPECT_TRUE(Modified());
  EXPECT_TRUE(window->metMac->Enabled());
  EXPECT_EQ(window->lvwAccessControl->Color(), vcl::clWindow);
  EXPECT_EQ(window->btnAddMAC->Glyph().toImage(),
            window->kq642BtnImageList->GetBitmap(3).toImage());
  EXPECT_EQ(window->btnDeleteMAC->Glyph().toImage(),
            window->kq642BtnImageList->GetBitmap(4).toImage());
  // Going back to index 0 must close the list's controls again in the same window.
  window->rgpAccessControl->SetItemIndex(0);
  EXPECT_FALSE(window->btnAddMAC->Enabled());
  EXPECT_EQ(window->metMac->Color(), vcl::clMenu);
}

TEST_F(DependentControlsTest, DuringADeviceOperationListsChangeNothingAndNothingMarks) {
  ShowTunedStation();
  // The gate is raised by hand and not through StartOperation, so the controls stay enabled and
  // the handlers themselves are what is tested.
  config::kq642::SuppressChanges = 1;
  vcl::testing::UserSelect(window->cbxNetworkType, 1);
  EXPECT_EQ(window->cbxNetworkType->ItemIndex(), 1) << "only the list itself changes";
  // A cascade that ran in spite of the gate would leave three security modes here and "ANY" as the
  // ESSID.
  EXPECT_EQ(window->cbxWepMode->Items()->Count(), 4);
  EXPECT_EQ(window->edtESSID->Text(), "yard");
  vcl::testing::UserSelect(window->cbxCountry, 5);
  // The country goes back without a question, unlike the network type, whose list keeps the new
  // choice.
  EXPECT_EQ(window->cbxCountry->ItemIndex(), 7) << "the country is put back at once";
  window->edtApName->SetText("renamed");
  window->ckbAnyIP->SetChecked(true);
  // The gate holds back the mark but not the layout, so ticking the box still opens the address
  // field.
  EXPECT_EQ(window->edtDNSAddress->Color(), vcl::clWindow) << "check boxes still lay out";
  EXPECT_FALSE(Modified());
  EXPECT_TRUE(script.Seen().isEmpty());
}

}  // namespace
}  // namespace kq642test
