// The checks before Apply in the KQ642 window: the rules it shares with the
// KQ640 window on its own pages (Advanced follows Encryption for both
// roles), the ESSID "ANY" of an access point with this window's message, and
// no check of the TCP/IP fields that no page shows.
#include <functional>
#include <string>

#include "config/kq642/kq642_state.h"
#include "shell/message_form.h"
#include "shell/message_table.h"
#include "tests/config_kq642/kq642_window_fixture.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/check_box.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/label.h"
#include "vcl/controls/radio_group.h"
#include "vcl/testing/user_input.h"

namespace kq642test {
namespace {

using Window = config::TfmKQ642;

constexpr int kPasswordPage = -2;
constexpr int kAp = 1;
constexpr int kStation = 2;

struct ValidationCase {
  const char* name;
  int role;
  std::function<void(Window&)> edit;
  // The message: a language key, or the whole text of a composed one; empty
  // when every rule passes.
  std::string message;
  int page = 0;  // walk position of the node selected
  const char* focus = "";
};

void PrintTo(const ValidationCase& c, std::ostream* out) {
  *out << c.name;
}

const ValidationCase kCases[] = {
    {"AccessPointAsShownPasses", kAp, [](Window&) {}, ""},
    {"StationAsShownPasses", kStation, [](Window&) {}, ""},
    {"EmptyNameFailsFirst", kStation,
     [](Window& w) {
       w.edtApName->SetText("");
       w.edtRTS->SetText("9999");
       w.edtNewPassword->SetText("x");
     },
     "MSG_DUMP", 3, "edtApName"},
    {"AnyOnAccessPoint", kAp, [](Window& w) { w.edtESSID->SetText("any"); }, "MSG_XESSIDANY2", 3,
     "edtESSID"},
    {"AnyOnStationPasses", kStation, [](Window& w) { w.edtESSID->SetText("aNy"); }, ""},
    {"ShortPsk", kStation, [](Window& w) { w.edtWPAPSK->SetText("short"); }, "MSG_XPSKLENGTH", 4,
     "edtWPAPSK"},
    {"HexKeyOfWrongLength", kAp, [](Window& w) { w.edtKey2->SetText("12345"); },
     "WEP key 2 must have exactly 10 hexadecimal digits (0-9, A-F).", 4, "edtKey2"},
    {"RtsOnStation", kStation, [](Window& w) { w.edtRTS->SetText("2348"); }, "MSG_OUTRTS", 5,
     "edtRTS"},
    {"BeaconOnAccessPoint", kAp, [](Window& w) { w.edtBeacon->SetText("65536"); }, "MSG_OUTBEACON",
     5, "edtBeacon"},
    {"PasswordsDiffer", kAp, [](Window& w) { w.edtNewPassword->SetText("secret"); }, "MSG_DIFPAS",
     kPasswordPage, "edtNewPassword"},
    // The TCP/IP page is never shown: its fields are not checked.
    {"StaticAddressesNotChecked", kStation,
     [](Window& w) {
       w.rgpDHCP->SetItemIndex(1);
       w.metIpAddress2->SetText("0.0.0.0");
     },
     ""},
};

class ValidateSettingsTest : public Kq642WindowTest,
                             public ::testing::WithParamInterface<ValidationCase> {};

TEST_P(ValidateSettingsTest, FirstFailureShowsItsMessageThenItsPageAndField) {
  const ValidationCase& c = GetParam();
  ShowDevice(c.role, c.role == kAp ? AccessPointSettings() : StationSettings());
  SelectNode(1);
  c.edit(*window);
  vcl::TTreeNode* selectedBefore = window->tvwKQ642->Selected();
  const ValidationOutcome outcome = Validate();

  if (c.message.empty()) {
    EXPECT_TRUE(outcome.passed);
    EXPECT_TRUE(outcome.messages.isEmpty()) << outcome.messages.join("|").toStdString();
    return;
  }
  EXPECT_FALSE(outcome.passed);
  ASSERT_EQ(outcome.messages.size(), 1);
  EXPECT_EQ(outcome.messages[0], configtest::MessageText(c.message));
  EXPECT_EQ(outcome.selectedDuringMessage, selectedBefore) << "the message comes before the page";
  EXPECT_EQ(window->tvwKQ642->Selected(),
            c.page == kPasswordPage ? config::kq642::PasswordNode : Node(c.page));
  ASSERT_NE(window->ActiveControl(), nullptr);
  EXPECT_EQ(window->ActiveControl()->Name(), c.focus);
}

INSTANTIATE_TEST_SUITE_P(Rules, ValidateSettingsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kq642test
