// The device operations of the KQ640 window without a network, where the
// other window does not do the same: a failed save, the load's checks, the
// AP browser and the station list as the window fills them, a join and the
// link status. The adapters never open; the selected device never answers.
// What both windows do alike is in tests/config_windows.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <filesystem>

#include "browser/browse_state.h"
#include "browser/program_hooks.h"
#include "config/kq640/kq640_state.h"
#include "link/requests/link_params.h"
#include "link/state/link_state.h"
#include "shell/cw32y_system.h"
#include "shell/message_form.h"
#include "tests/browser/main_window_fixture.h"
#include "tests/config/kq640_window_fixture.h"
#include "tests/config/window_testing/window_operations_test.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/label.h"
#include "vcl/controls/progress_bar.h"
#include "vcl/dialogs/file_dialog.h"
#include "vcl/misc/timer.h"
#include "vcl/testing/user_input.h"

namespace kq640test {
namespace {

class DeviceOperationsTest : public configtest::WindowOperationsTest<Kq640WindowTest> {
 protected:
  // Shows the device as the opened one, listed first.
  void Open(std::string_view model, const devlink::DeviceSettingsRecord& settings) {
    ShowDevice(model, settings);
    ListShownDevice();
  }
};

TEST_F(DeviceOperationsTest, FailedSaveLeavesTheChosenFileAsItWas) {
  Open("KQ640+", AccessPointSettings());
  const QString path = PutFile("ap.cfg", "the user's own file");
  vcl::testing::UserType(window->edtApName, QStringLiteral("-2"));
  script.ThenFile(path);
  ThenMessage();  // the open of "ap.cfg" got no answer
  vcl::testing::UserClick(window->btnSaveSettings);
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_EQ(messages_[0], Text("MSG_RESULT05")) << "no session: the login got no answer";
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "the user's own file");
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{"ap.cfg"});
  EXPECT_GT(Requests(), 0);
  EXPECT_TRUE(window->HeartTimer->Enabled());
  EXPECT_TRUE(window->btnSaveSettings->Enabled());
  EXPECT_TRUE(window->bbnApply->Enabled()) << "the changes from before are still there";
  EXPECT_EQ(browser::OperationInProgress, 0);
  EXPECT_TRUE(window->Visible());
}

TEST_F(DeviceOperationsTest, LoadRefusesAnEmptyPathAndAMissingFile) {
  Open("KQ640+", AccessPointSettings());
  vcl::testing::UserClick(window->btnLoadSettings);
  EXPECT_TRUE(messages_.isEmpty());
  window->edtLoadDir->SetText(Path("missing.cfg"));
  ThenMessage();
  vcl::testing::UserClick(window->btnLoadSettings);
  EXPECT_EQ(messages_, QStringList{Text("MSG_OPENFAIL")});
  EXPECT_TRUE(window->btnLoadSettings->Enabled());
  EXPECT_EQ(Requests(), 0);
}

struct LinkCase {
  uint8_t mode;
  uint8_t networkType;
  uint8_t state;
  uint8_t quality;
  const char* status;  // language key; empty: no text
  const char* percent;
  int bar;
  uint8_t storedState;
};

TEST_F(DeviceOperationsTest, LinkStatusOfTheGeneralPage) {
  const LinkCase cases[] = {
      {2, 1, 2, 40, "SM_SCAN", "50%", 50, 3},
      {2, 2, 4, 79, "SM_CONNECT", "98%", 98, 1},
      {2, 1, 1, 80, "SM_CONNECT", "100%", 100, 1},
      {2, 1, 4, 200, "SM_SCAN", "100%", 100, 3},
      {1, 1, 1, 60, "", "", 0, 1},
  };
  for (const LinkCase& c : cases) {
    devlink::DeviceSettingsRecord settings = StationSettings();
    settings.wirelessMode = c.mode;
    settings.networkType = c.networkType;
    settings.stationState = c.state;
    settings.linkQuality = c.quality;
    ShowDevice("KQ640", settings);
    const QString status = *c.status != '\0' ? Text(c.status) : QString();
    EXPECT_EQ(window->lblConfStatusText->Caption(), status) << int(c.state);
    EXPECT_EQ(window->lblLinkquanlitytext->Caption(), c.percent) << int(c.quality);
    EXPECT_EQ(window->pbrConfLinkquality->Position(), c.bar) << int(c.quality);
    EXPECT_EQ(devlink::DeviceSettings.stationState, c.storedState) << int(c.state);
  }
  // The hidden refresh button redraws from the store.
  devlink::DeviceSettings.linkQuality = 20;
  window->bbnStatusRefresh->Click();
  EXPECT_EQ(window->lblLinkquanlitytext->Caption(), "");
  devlink::DeviceSettings.wirelessMode = 2;
  window->bbnStatusRefresh->Click();
  EXPECT_EQ(window->lblLinkquanlitytext->Caption(), "25%");
}

// Five access points around a station: one with the privacy bit, ad hoc,
// WPA, WPA-PSK, and one more with the privacy bit.
void FillSurvey() {
  configtest::FillSurvey({0x0011, 0x0002, 0x0001, 0x0001, 0x0011});
}

TEST_F(DeviceOperationsTest, ApBrowserListsTheStationsNetworkTypeWithTheEntryOfEachRow) {
  Open("KQ640", StationSettings());
  FillSurvey();
  window->FillApBrowser();
  vcl::TListItems* rows = window->lvwApBrowser->Items();
  ASSERT_EQ(rows->Count(), 4) << "the IBSS entry is not listed in infrastructure mode";
  EXPECT_EQ(rows->Item(1)->Caption(), "024b51000103");
  EXPECT_EQ(rows->Item(1)->SubItems()->List(),
            (QStringList{"net3", " 3", " 50%", "1,2,5.5,11", " AP,WPA"}));
  EXPECT_EQ((std::vector<int>(window->ApRowEntry.begin(), window->ApRowEntry.begin() + 5)),
            (std::vector<int>{0, 2, 3, 4, 0}));
  EXPECT_EQ(window->lvwApBrowser->Columns()->Count(), 6);

  // An access point's store: nothing is listed.
  devlink::DeviceSettings.wirelessMode = 1;
  rows->Clear();
  window->FillApBrowser();
  EXPECT_EQ(rows->Count(), 0);
}

TEST_F(DeviceOperationsTest, SelectingARowEnablesConnectAndAClickBesideItDisablesIt) {
  Open("KQ640", StationSettings());
  FillSurvey();
  window->FillApBrowser();
  EXPECT_FALSE(window->btnConnect->Enabled());
  vcl::testing::UserSelectRow(window->lvwApBrowser, 2);
  EXPECT_EQ(window->SelectedApRow, 2);
  EXPECT_TRUE(window->btnConnect->Enabled());
  EXPECT_TRUE(window->btnConnect->HasGlyph());
  // A click on empty space: the row loses its selection, then the click.
  vcl::testing::UserSelectRow(window->lvwApBrowser, -1);
  window->lvwApBrowser->Click();
  EXPECT_FALSE(window->btnConnect->Enabled());
  EXPECT_FALSE(window->btnConnect->HasGlyph());
}

TEST_F(DeviceOperationsTest, ConnectRefusesWpaAndACancelledQuestionWithoutSending) {
  Open("KQ640", StationSettings());
  FillSurvey();
  window->FillApBrowser();
  struct Case {
    int row;
    bool confirm;
    QString message;
  };
  const Case cases[] = {
      {1, true, Text("MSG_NOTWPA")},           // entry 2: WPA
      {2, false, Text("MSG_SUCCESSENCRYPT")},  // entry 3: WPA-PSK, joinable
  };
  for (const Case& c : cases) {
    messages_.clear();
    vcl::testing::UserSelectRow(window->lvwApBrowser, c.row);
    ThenMessage(c.confirm);
    vcl::testing::UserClick(window->btnConnect);
    EXPECT_EQ(messages_, QStringList{c.message});
    EXPECT_FALSE(window->btnConnect->Enabled());
    EXPECT_EQ(window->HeartTimer->Tag(), 2);
    EXPECT_TRUE(window->HeartTimer->Enabled());
    EXPECT_STREQ(devlink::DeviceSettings.essid, "office");
  }
  EXPECT_EQ(Requests(), 0);
}

TEST_F(DeviceOperationsTest, ConnectIgnoresARowThatShowsNoEntryOfTheTable) {
  Open("KQ640", StationSettings());
  FillSurvey();
  window->FillApBrowser();
  vcl::testing::UserSelectRow(window->lvwApBrowser, 0);
  // A row remembered beyond the list, one that is not the selected row, and
  // an entry beyond the table.
  for (const int row : {7, 3, -1, 32}) {
    window->SelectedApRow = row;
    window->btnConnect->Click();
  }
  window->SelectedApRow = 0;
  window->ApRowEntry[0] = 5;
  window->btnConnect->Click();
  EXPECT_TRUE(script.Seen().isEmpty()) << "no question, no message";
  EXPECT_EQ(Requests(), 0);
}

TEST_F(DeviceOperationsTest, StationListRows) {
  Open("KQ640+", AccessPointSettings());
  devlink::StationTable.count = 2;
  devlink::StationTable.entries[0] = {{0x02, 0x4B, 0x51, 0x00, 0x02, 0x01}, 1, 0, 0};
  devlink::StationTable.entries[1] = {{0x02, 0x4B, 0x51, 0x00, 0x02, 0x02}, 0, 1, 1};
  window->FillStationList();
  vcl::TListItems* rows = window->lvwStation->Items();
  ASSERT_EQ(rows->Count(), 2);
  EXPECT_EQ(rows->Item(0)->Caption(), "1");
  EXPECT_EQ(rows->Item(0)->SubItems()->List(),
            (QStringList{"02-4B-51-00-02-01", "Connect", "11g"}));
  EXPECT_EQ(rows->Item(1)->SubItems()->List(),
            (QStringList{"02-4B-51-00-02-02", "wds Connect", "-----"}));
}

}  // namespace
}  // namespace kq640test
