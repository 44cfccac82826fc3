// The KQ642 window's device operations without a device: Apply and factory
// defaults whose login fails keep the window open with its edits, the AP
// browser comes back for a station only; the access list without a WDS
// check; the WEP keys made from a pass phrase.
#include "browser/browse_state.h"
#include "browser/device_login.h"
#include "shell/message_form.h"
#include "shell/message_table.h"
#include "tests/config/window_testing/access_list_test.h"
#include "tests/config_kq642/kq642_window_fixture.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/label.h"
#include "vcl/controls/radio_group.h"
#include "vcl/misc/timer.h"
#include "vcl/testing/user_input.h"

namespace kq642test {
namespace {

class DeviceOperationsTest : public Kq642WindowTest {
 protected:
  void SetUp() override {
    Kq642WindowTest::SetUp();
    browser::NoAnswerCount = 0;
  }
  // Answers the next message or question and keeps its text.
  void ThenAnswer(int modalResult) {
    script.Then([this, modalResult](vcl::TForm& form) {
      texts << shell::MessageForm->Label1->Caption();
      form.SetModalResult(modalResult);
    });
  }
  void ExpectOpenWithEdits(const QString& name, int skipMarker) {
    EXPECT_EQ(browser::NoAnswerCount, 1) << "the login was tried";
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(window->SessionOpen, 1);
    EXPECT_EQ(window->edtApName->Text(), name);
    EXPECT_TRUE(Modified());
    EXPECT_TRUE(window->bbnDefault->Enabled());
    EXPECT_TRUE(window->tvwKQ642->Enabled());
    EXPECT_EQ(browser::OperationInProgress, 0);
    EXPECT_TRUE(window->HeartTimer->Enabled());
    EXPECT_EQ(window->HeartTimer->Tag(), skipMarker);
    EXPECT_TRUE(window->bbnGo->Enabled());
    EXPECT_TRUE(window->bbnGo->HasGlyph());
    EXPECT_FALSE(window->btnConnect->Enabled());
  }
  QStringList texts;
};

// No device answers (none is selected): the login fails.
TEST_F(DeviceOperationsTest, FailedApplyOnAStationFreesItsApBrowser) {
  ShowDevice(2, StationSettings());
  vcl::testing::UserType(window->edtApName, "-2");
  ThenAnswer(shell::kMessageOk);
  vcl::testing::UserClick(window->bbnApply);
  ASSERT_FALSE(texts.isEmpty());
  EXPECT_EQ(texts[0], Text("MSG_DCHECK") + "\n" + Text("MSG_ASURE"));
  ExpectOpenWithEdits("Dock-2", 3);
  EXPECT_TRUE(window->lvwApBrowser->Enabled());
  EXPECT_TRUE(window->btnRefresh->Enabled());
  EXPECT_TRUE(window->btnRefresh->HasGlyph());
}

TEST_F(DeviceOperationsTest, FailedApplyOnAnAccessPointKeepsItsApBrowserLocked) {
  ShowDevice(1, AccessPointSettings());
  vcl::testing::UserType(window->edtApName, "-2");
  ThenAnswer(shell::kMessageOk);
  vcl::testing::UserClick(window->bbnApply);
  ExpectOpenWithEdits("Hall-AP-2", 3);
  EXPECT_FALSE(window->lvwApBrowser->Enabled());
  EXPECT_FALSE(window->btnRefresh->Enabled());
  EXPECT_FALSE(window->btnRefresh->HasGlyph());
}

TEST_F(DeviceOperationsTest, FactoryDefaultsAskFirstAndAFailedLoginKeepsTheWindow) {
  ShowDevice(1, AccessPointSettings());
  vcl::testing::UserType(window->edtApName, "-2");
  window->HeartTimer->SetTag(0);
  ThenAnswer(shell::kMessageCancel);
  vcl::testing::UserClick(window->bbnDefault);
  ASSERT_EQ(texts.size(), 1);
  EXPECT_EQ(texts[0], Text("MSG_DEFAULT") + "\n" + Text("MSG_ASURE"));
  EXPECT_EQ(browser::NoAnswerCount, 0) << "no login was tried";
  EXPECT_EQ(window->HeartTimer->Tag(), 0);

  ThenAnswer(shell::kMessageOk);
  vcl::testing::UserClick(window->bbnDefault);
  ExpectOpenWithEdits("Hall-AP-2", 4);
}

// The list editor both windows share is checked in tests/config_windows.
using AccessListTest = configtest::AccessListTest<Kq642WindowTest>;

// A deny list takes any station address: the window has no WDS peers.
TEST_F(AccessListTest, ADenyListTakesAnyStationAddress) {
  window->rgpAccessControl->SetItemIndex(2);
  EXPECT_EQ(AddByEnter("00:0a:0b:0c:0d:0e"), "");
  EXPECT_TRUE(Modified());
  window->lvwAccessControl->SetItemIndex(0);
  vcl::testing::UserClick(window->btnDeleteMAC);
  EXPECT_EQ(Rows(), (QStringList{"1 00:AA:BB:CC:DD:EE", "2 00:0A:0B:0C:0D:0E"}));
}

TEST_F(DeviceOperationsTest, GenerateFillsHexadecimalKeysFromThePassPhrase) {
  ShowDevice(1, AccessPointSettings());
  ASSERT_EQ(window->cbxWepMode->ItemIndex(), 1);
  window->rgpKeyFormat->SetItemIndex(0);
  window->edtPassphrase->SetText("test");
  vcl::testing::UserClick(window->btnGenerate);
  EXPECT_EQ(window->edtKey1->Text(), "1B9DDA483D");
  EXPECT_EQ(window->edtKey4->Text(), "E38D0086C9");
  EXPECT_EQ(window->rgpKeyFormat->ItemIndex(), 1);
  EXPECT_EQ(window->edtPassphrase->Text(), "");
  EXPECT_TRUE(Modified());
}

}  // namespace
}  // namespace kq642test
