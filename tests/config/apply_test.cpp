// Apply without a device: which changes need the device to restart, the
// question, a failed login that keeps the window open with its edits, the
// AP browser and Go locked around it (the Logout page and the close query
// are in tests/config_windows).
#include <cstdlib>
#include <functional>
#include <string>

#include "browser/browse_state.h"
#include "browser/device_login.h"
#include "shell/message_form.h"
#include "shell/message_table.h"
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

using Window = config::TfmKQ640Plus;
using Store = devlink::DeviceSettingsRecord;

struct RestartCase {
  const char* name;
  const char* model;
  std::function<void(Store&)> store;
  std::function<void(Window&)> edit;
  bool restart;
};

void PrintTo(const RestartCase& c, std::ostream* out) {
  *out << c.name;
}

void Keep(Store&) {}

// An access point without security, so that no key field takes part.
void OpenAccessPoint(Store& s) {
  s.security = 1;
}

// WEP128 keys typed as stored: key 1 "abcdefghijklm", keys 2 to 4 empty.
void TypeStoredKeys(Window& w) {
  w.edtKey1->SetText("abcdefghijklm");
  for (vcl::TEdit* key : {w.edtKey2, w.edtKey3, w.edtKey4}) key->SetText("");
}

const RestartCase kRestartCases[] = {
    {"StationAsShown", "KQ640", Keep, [](Window&) {}, false},
    {"ChannelRateCountryAdvancedPasswordDhcp", "KQ640", Keep,
     [](Window& w) {
       w.cbxRate->SetItemIndex(3);
       w.cbxCountry->SetItemIndex(5);
       w.edtRTS->SetText("100");
       w.edtNewPassword->SetText("pw");
       w.rgpDHCP->SetItemIndex(1);
     },
     false},
    {"EssidOfStation", "KQ640", Keep, [](Window& w) { w.edtESSID->SetText("other"); }, true},
    {"EssidCaseCounts", "KQ640", Keep, [](Window& w) { w.edtESSID->SetText("Office"); }, true},
    {"NetworkTypeOfStoredStation", "KQ640", Keep,
     [](Window& w) { w.cbxNetworkType->SetItemIndex(1); }, true},
    {"NetworkTypeOfStoredAccessPointIsNotCompared", "KQ640+", OpenAccessPoint,
     [](Window& w) { w.cbxNetworkType->SetItemIndex(1); }, false},
    {"AccessPointAsShownWithoutSecurity", "KQ640+", OpenAccessPoint, [](Window&) {}, false},
    {"WirelessMode", "KQ640+", OpenAccessPoint,
     [](Window& w) { w.cbxWirelessMode->SetItemIndex(1); }, true},
    {"SecurityMode", "KQ640", Keep, [](Window& w) { vcl::testing::UserSelect(w.cbxWepMode, 1); },
     true},
    {"WdsAccessListAndSnmpNever", "KQ640+", OpenAccessPoint,
     [](Window& w) {
       w.rgpWDSMode->SetItemIndex(0);
       w.rgpAccessControl->SetItemIndex(2);
       w.ckbSNMP->SetChecked(false);
     },
     false},
    // A key shown as its mask of stars differs from the stored key.
    {"WepKeysShownAsMasks", "KQ640+", Keep, [](Window&) {}, true},
    {"WepKeysTypedAsStored", "KQ640+", Keep, TypeStoredKeys, false},
    {"DefaultKeyNever", "KQ640+", Keep,
     [](Window& w) {
       TypeStoredKeys(w);
       w.rgpWEPKEY->SetItemIndex(0);
     },
     false},
    {"Authentication", "KQ640+", Keep,
     [](Window& w) {
       TypeStoredKeys(w);
       w.cbxAuthType->SetItemIndex(1);
     },
     true},
    {"KeyFormat", "KQ640+", Keep,
     [](Window& w) {
       TypeStoredKeys(w);
       w.rgpKeyFormat->SetItemIndex(1);
       TypeStoredKeys(w);
     },
     true},
    {"WpaPskMask", "KQ640+", [](Store& s) { s.security = 4; }, [](Window&) {}, true},
    {"WpaPskTypedAsStored", "KQ640+", [](Store& s) { s.security = 4; },
     [](Window& w) { w.edtWPAPSK->SetText("stored-passphrase"); }, false},
    // The stored mode 3 has no item: it is sent back unchanged and compares
    // equal.
    {"WirelessModeWithoutItem", "KQ640+",
     [](Store& s) {
       s.security = 1;
       s.wirelessMode = 3;
     },
     [](Window&) {}, false},
};

class NeedsRestartTest : public Kq640WindowTest,
                         public ::testing::WithParamInterface<RestartCase> {};

TEST_P(NeedsRestartTest, ComparesTheRadioAndSecurityWithTheStore) {
  const RestartCase& c = GetParam();
  Store store = std::string(c.model) == "KQ640" ? StationSettings() : AccessPointSettings();
  c.store(store);
  ShowDevice(c.model, store);
  c.edit(*window);
  EXPECT_EQ(window->NeedsRestart(), c.restart);
}

INSTANTIATE_TEST_SUITE_P(Changes, NeedsRestartTest, ::testing::ValuesIn(kRestartCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ApplyTest : public Kq640WindowTest {
 protected:
  void SetUp() override {
    Kq640WindowTest::SetUp();
    browser::NoAnswerCount = 0;
    ShowDevice("KQ640", StationSettings());
  }
  // Answers the next message or question and keeps its text.
  void ThenAnswer(int modalResult) {
    script.Then([this, modalResult](vcl::TForm& form) {
      texts << shell::MessageForm->Label1->Caption();
      form.SetModalResult(modalResult);
    });
  }
  QStringList texts;
};

TEST_F(ApplyTest, AFailedCheckAsksNothing) {
  window->edtRTS->SetText("2348");
  ThenAnswer(shell::kMessageOk);
  window->bbnApplyClick(window->bbnApply);
  ASSERT_EQ(texts.size(), 1);
  EXPECT_EQ(texts[0], Text("MSG_OUTRTS"));
  EXPECT_TRUE(window->HeartTimer->Enabled());
}

TEST_F(ApplyTest, CancelledQuestionSendsNothingAndKeepsTheHeartbeat) {
  vcl::testing::UserType(window->edtApName, "2");
  ThenAnswer(shell::kMessageCancel);
  window->HeartTimer->SetTag(0);
  window->bbnApplyClick(window->bbnApply);
  ASSERT_EQ(texts.size(), 1);
  EXPECT_EQ(texts[0], Text("MSG_DCHECK") + "\n" + Text("MSG_ASURE"));
  EXPECT_EQ(browser::NoAnswerCount, 0) << "no login was tried";
  EXPECT_TRUE(window->HeartTimer->Enabled());
  EXPECT_EQ(window->HeartTimer->Tag(), 0);
  EXPECT_TRUE(window->bbnApply->Enabled());
}

// No device answers (none is selected): the login fails, the window stays
// open with the user's edits and its modified state, and the heartbeat
// runs again with the skip marker of Apply.
TEST_F(ApplyTest, FailedLoginKeepsTheWindowAndItsEdits) {
  vcl::testing::UserType(window->edtApName, "-2");
  ThenAnswer(shell::kMessageOk);
  window->bbnApplyClick(window->bbnApply);
  EXPECT_EQ(browser::NoAnswerCount, 1) << "the login was tried";
  EXPECT_TRUE(window->Visible());
  EXPECT_EQ(window->SessionOpen, 1);
  EXPECT_EQ(window->edtApName->Text(), "Warehouse-2");
  EXPECT_TRUE(window->bbnApply->Enabled());
  EXPECT_TRUE(window->bbnDefault->Enabled());
  EXPECT_TRUE(window->tvwKQ640Plus->Enabled());
  EXPECT_EQ(browser::OperationInProgress, 0);
  EXPECT_TRUE(window->HeartTimer->Enabled());
  EXPECT_EQ(window->HeartTimer->Tag(), 3);
  // The station's AP browser and Go are free again; Connect waits for a row.
  EXPECT_TRUE(window->lvwApBrowser->Enabled());
  EXPECT_TRUE(window->btnRefresh->HasGlyph());
  EXPECT_TRUE(window->bbnGo->Enabled());
  EXPECT_TRUE(window->bbnGo->HasGlyph());
  EXPECT_FALSE(window->btnConnect->Enabled());
}

TEST_F(ApplyTest, AccessPointKeepsItsApBrowserLockedAfterApply) {
  ShowDevice("KQ640+", AccessPointSettings());
  window->lvwApBrowser->Items()->Add()->SetCaption("ap");
  window->lvwApBrowser->SetItemIndex(0);
  window->DisableDuringApply();
  EXPECT_EQ(window->lvwApBrowser->SelCount(), 0);
  EXPECT_FALSE(window->lvwApBrowser->Enabled());
  for (vcl::TBitBtn* button : {window->btnConnect, window->btnRefresh, window->bbnGo}) {
    EXPECT_FALSE(button->Enabled());
    EXPECT_FALSE(button->HasGlyph());
  }
  window->EnableAfterApply();
  EXPECT_FALSE(window->lvwApBrowser->Enabled());
  EXPECT_FALSE(window->btnRefresh->Enabled());
  EXPECT_TRUE(window->bbnGo->Enabled());
  EXPECT_TRUE(window->bbnGo->HasGlyph());
}

}  // namespace
}  // namespace kq640test
