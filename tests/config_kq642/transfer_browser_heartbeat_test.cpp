// The device operations of the KQ642 window without a network, where they
// differ from the KQ640 window's: the station list's refresh, the AP
// browser's capability text, a join that neither refuses WPA nor asks first,
// and the link status. The adapters never open; the selected device never
// answers. What both windows do alike is in tests/config_windows.
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>

#include "browser/browse_state.h"
#include "browser/program_hooks.h"
#include "config/kq642/kq642_state.h"
#include "link/requests/link_params.h"
#include "link/state/link_state.h"
#include "shell/cw32y_system.h"
#include "shell/message_form.h"
#include "tests/browser/main_window_fixture.h"
#include "tests/config/window_testing/window_operations_test.h"
#include "tests/config_kq642/kq642_window_fixture.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/label.h"
#include "vcl/controls/progress_bar.h"
#include "vcl/dialogs/file_dialog.h"
#include "vcl/misc/timer.h"
#include "vcl/testing/user_input.h"

namespace kq642test {
namespace {

class TransferBrowserHeartbeatTest : public configtest::WindowOperationsTest<Kq642WindowTest> {
 protected:
  // Shows the device as the opened one, listed first.
  void Open(int32_t pattern, const devlink::DeviceSettingsRecord& settings) {
    ShowDevice(pattern, settings);
    ListShownDevice();
  }
};

TEST_F(TransferBrowserHeartbeatTest, StationRefreshDoesNothing) {
  Open(1, AccessPointSettings());
  window->lvwStation->Items()->Add()->SetCaption(QStringLiteral("kept"));
  window->bbnStaRefresh->Click();
  EXPECT_EQ(window->lvwStation->Items()->Count(), 1);
  EXPECT_EQ(Requests(), 0);
}

// Five access points around a station: open, ad hoc, WPA, WPA-PSK, and one
// with the privacy bit.
void FillSurvey() {
  configtest::FillSurvey({0x0001, 0x0002, 0x0001, 0x0001, 0x0011});
}

TEST_F(TransferBrowserHeartbeatTest, CapabilityTextCallsEveryWpaKindWpaPsk) {
  OpenStation();
  FillSurvey();
  window->FillApBrowser();
  vcl::TListItems* rows = window->lvwApBrowser->Items();
  ASSERT_EQ(rows->Count(), 4) << "the IBSS entry is not listed in infrastructure mode";
  QStringList capabilities;
  for (int i = 0; i < rows->Count(); ++i) capabilities << rows->Item(i)->SubItems()->Strings(4);
  EXPECT_EQ(capabilities, (QStringList{" AP,WEP Off", " AP,WPA PSK", " AP,WPA PSK", " AP,WEP On"}));
  EXPECT_EQ((std::vector<int>(window->ApRowEntry.begin(), window->ApRowEntry.begin() + 5)),
            (std::vector<int>{0, 2, 3, 4, 0}));
}

TEST_F(TransferBrowserHeartbeatTest, ConnectToAWpaAccessPointAsksNothingAndTriesTheJoin) {
  OpenStation();
  FillSurvey();
  window->FillApBrowser();
  window->HeartTimer->SetTag(1);
  vcl::testing::UserSelectRow(window->lvwApBrowser, 1);  // entry 2: WPA
  ThenMessage();                                         // the set request got no answer
  vcl::testing::UserClick(window->btnConnect);
  ASSERT_EQ(messages_.size(), 1) << "no refusal, no question";
  EXPECT_EQ(messages_[0], Text("MSG_RESULT03")) << "the login got no answer";
  EXPECT_GT(Requests(), 0);
  EXPECT_STREQ(devlink::DeviceSettings.essid, "yard");
  EXPECT_TRUE(window->HeartTimer->Enabled());
  EXPECT_EQ(window->HeartTimer->Tag(), 1) << "a failed set leaves the marker alone";
  EXPECT_TRUE(window->lvwApBrowser->Enabled());
  EXPECT_TRUE(window->btnRefresh->Enabled());
  EXPECT_EQ(browser::OperationInProgress, 0);
}

TEST_F(TransferBrowserHeartbeatTest, LinkStatusOfTheGeneralPage) {
  devlink::DeviceSettingsRecord settings = StationSettings();
  settings.wirelessMode = 2;
  settings.networkType = 2;
  settings.stationState = 4;
  settings.linkQuality = 40;
  Open(2, settings);
  EXPECT_EQ(window->lblConfStatusText->Caption(), Text("SM_CONNECT"));
  EXPECT_EQ(window->lblLinkquanlitytext->Caption(), "50%");
  EXPECT_EQ(window->pbrConfLinkquality->Position(), 50);
  EXPECT_EQ(devlink::DeviceSettings.stationState, 1);

  // An access point's store: nothing, whatever the quality.
  settings.wirelessMode = 1;
  Open(1, settings);
  EXPECT_EQ(window->lblConfStatusText->Caption(), "");
  EXPECT_EQ(window->lblLinkquanlitytext->Caption(), "");
  EXPECT_EQ(window->pbrConfLinkquality->Position(), 0);
}

}  // namespace
}  // namespace kq642test
