// Showing a device's settings where both windows show a store value alike:
// edge values of the rate, the channel lists, security, the access list and
// the texts.
#include <algorithm>
#include <functional>
#include <iterator>
#include <type_traits>

#include "tests/config_windows/both_windows.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/check_box.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/label.h"

namespace configtest {
namespace {

BOTH_WINDOWS_TEST_SUITE(ShowSettingsTest);

TYPED_TEST(ShowSettingsTest, EdgeValuesShowAsTheTablesSay) {
  using W = std::remove_pointer_t<decltype(this->window)>;
  // One store value of an access point (or a station) and what the window
  // shows for it.
  struct EdgeCase {
    const char* what;
    bool accessPoint;
    StoreChange change;
    std::function<void(W&)> expect;
  };
  const auto rate4 = [](auto& s) { s.transmitRate = 4; };
  const auto rate4IsAuto = [](W& w) { EXPECT_EQ(w.cbxRate->ItemIndex(), 0); };
  const EdgeCase cases[] = {
      {"rate code 4 of an access point", true, rate4, rate4IsAuto},
      {"rate code 4 of a station", false, rate4, rate4IsAuto},
      {"rate 54 with B only", false,
       [](auto& s) {
         s.transmitRate = 12;
         s.bgMode = 1;
       },
       [](W& w) {
         EXPECT_EQ(w.cbxRate->Items()->Count(), 5);
         EXPECT_EQ(w.cbxRate->ItemIndex(), 0);
         EXPECT_FALSE(w.ckbProtect->Enabled());
       }},
      {"channel 10 in France", true,
       [](auto& s) {
         s.country = 250;
         s.channel = 10;
       },
       [](W& w) {
         EXPECT_EQ(w.cbxChannel->Items()->Count(), 4);
         EXPECT_EQ(w.cbxChannel->ItemIndex(), 0);
       }},
      {"channel 11 in Mexico", true,
       [](auto& s) {
         s.country = 484;
         s.channel = 11;
       },
       [](W& w) {
         EXPECT_EQ(w.cbxChannel->Items()->Count(), 1);
         EXPECT_EQ(w.cbxChannel->ItemIndex(), 0);
       }},
      {"WPA-PSK on an ad-hoc station", false,
       [](auto& s) {
         s.security = 4;
         s.networkType = 2;
       },
       [](W& w) {
         EXPECT_EQ(w.cbxWepMode->Items()->Count(), 3);
         EXPECT_EQ(w.cbxWepMode->ItemIndex(), 0);
         EXPECT_TRUE(w.cbxChannel->Enabled()) << "an ad-hoc station chooses its channel";
         EXPECT_FALSE(w.ckbAnyIP->Enabled());
       }},
      {"authentication 1 on a WEP40 station", false,
       [](auto& s) {
         s.security = 2;
         s.authentication = 1;
       },
       [](W& w) { EXPECT_EQ(w.cbxAuthType->ItemIndex(), 0); }},
      {"authentication 1 on a WEP128 station", false,
       [](auto& s) {
         s.security = 3;
         s.authentication = 1;
       },
       [](W& w) {
         EXPECT_EQ(w.cbxAuthType->ItemIndex(), 0);
         EXPECT_EQ(w.edtKey3->Text(), QString(13, QChar('*'))) << "ASCII WEP128";
       }},
      {"authentication with security disabled", true,
       [](auto& s) {
         s.security = 1;
         s.authentication = 3;
       },
       [](W& w) {
         EXPECT_EQ(w.cbxAuthType->ItemIndex(), 0);
         EXPECT_FALSE(w.edtKey1->Enabled());
       }},
      {"a count beyond the list's 32 slots", true, [](auto& s) { s.accessListCount = 200; },
       [](W& w) {
         ASSERT_EQ(w.lvwAccessControl->Items()->Count(), 32);
         EXPECT_EQ(w.lvwAccessControl->Items()->Item(31)->Caption(), "32");
       }},
      {"empty ESSID of an access point", true, [](auto& s) { s.essid[0] = '\0'; },
       [](W& w) { EXPECT_EQ(w.edtESSID->Text(), "Wireless"); }},
      {"empty ESSID of a station", false, [](auto& s) { s.essid[0] = '\0'; },
       [](W& w) { EXPECT_EQ(w.edtESSID->Text(), "ANY"); }},
      {"texts that fill their fields", true,
       [](auto& s) {
         std::fill(std::begin(s.apName), std::end(s.apName), 'N');
         std::fill(std::begin(s.essid), std::end(s.essid), 'E');
         std::fill(std::begin(s.firmwareVersion), std::end(s.firmwareVersion), 'F');
       },
       [](W& w) {
         EXPECT_EQ(w.edtApName->Text(), QString(34, QChar('N')));
         EXPECT_EQ(w.edtESSID->Text(), QString(34, QChar('E')));
         EXPECT_EQ(w.lblFwVerText->Caption(), QString(40, QChar('F')));
       }},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.what);
    this->TearDown();
    this->SetUp();
    if (c.accessPoint) {
      this->ShowAccessPoint(c.change);
    } else {
      this->ShowStation(c.change);
    }
    c.expect(*this->window);
    this->ExpectNotModified();
  }
}

}  // namespace
}  // namespace configtest
