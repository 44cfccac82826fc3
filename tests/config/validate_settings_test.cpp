// The checks before Apply: the first failing rule shows its message, then
// selects the page of its field and focuses the field; the canonical
// addresses are written back. Each case starts from a valid window of an
// access point (or a station) and breaks one or more fields.
#include <functional>
#include <string>

#include "config/kq640/kq640_state.h"
#include "shell/message_form.h"
#include "shell/message_table.h"
#include "tests/config/kq640_window_fixture.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/check_box.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/label.h"
#include "vcl/controls/radio_group.h"
#include "vcl/testing/user_input.h"

namespace kq640test {
namespace {

using Window = config::TfmKQ640Plus;

// Runs the window's ValidateSettings over a table of edits and checks what the user would see. A
// case's edit changes a window that ShowDevice filled from access point or station settings; the
// shared test body then validates once and compares the message, the selected node and the focus
// with the case. Small helpers set groups of controls that belong together. The tests after the
// table cover effects a message does not show: rewritten addresses and the page made visible.
constexpr int kPageUnchanged = -1;
// Both markers are negative, so they cannot collide with a walk position, which counts from 0. The
// password page is found through PasswordNode, not by position.
constexpr int kPasswordPage = -2;

// One row of the table. When the message is empty, page and focus are not compared, since the test
// returns before it reaches them.
struct ValidationCase {
  const char* name;
  const char* model;
  std::function<void(Window&)> edit;
  // The message: a language key, or the whole text of a composed one; empty
  // when every rule passes.
  std::string message;
  int page = kPageUnchanged;  // walk position of the node selected
  const char* focus = "";     // the focused field; "" keeps the focus where it was
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of the bytes of the struct.
void PrintTo(const ValidationCase& c, std::ostream* out) {
  *out << c.name;
}

// The model also picks the settings record: the test loads the access point's for kAp and the
// station's otherwise.
const char* const kAp = "KQ640+";
const char* const kStation = "KQ640";

// The mode is chosen through the user-input helper, but the key is set as text, so a key of a
// wrong length can be put in the field for validation to judge.
void SelectWpaPsk(Window& w, const QString& psk) {
  vcl::testing::UserSelect(w.cbxWepMode, 3);
  w.edtWPAPSK->SetText(psk);
}

// Sets peers 1 and 2 only; peers 3 and 4 keep what the settings loaded unless a case sets them
// itself, as TwoEqualWdsPeers does with the fourth.
void ManualWds(Window& w, const QString& peer1, const QString& peer2) {
  w.rgpWDSMode->SetItemIndex(2);
  w.EdtWDSMac1->SetText(peer1);
  w.EdtWDSMac2->SetText(peer2);
}

// Item 1 is DHCP off. The three addresses count only in that state, as AddressesIgnoredWithDhcpOn
// shows by going back to item 0.
void DhcpOff(Window& w, const QString& ip, const QString& mask, const QString& gateway) {
  w.rgpDHCP->SetItemIndex(1);
  w.metIpAddress2->SetText(ip);
  w.metSubnetMask2->SetText(mask);
  w.metGateway2->SetText(gateway);
}

const ValidationCase kCases[] = {
    {"AccessPointAsShownPasses", kAp, [](Window&) {}, ""},
    {"StationAsShownPasses", kStation, [](Window&) {}, ""},
    {"EmptyNameFailsFirst", kAp,
     [](Window& w) {
       // Four fields are changed at once, yet only the name's message may appear. This pins the
       // name rule ahead of those for the ESSID, the RTS threshold and the password.
       w.edtApName->SetText("");
       w.edtESSID->SetText("");
       w.edtRTS->SetText("9999");
       w.edtNewPassword->SetText("x");
     },
     "MSG_DUMP", 3, "edtApName"},
    {"EmptyEssid", kAp, [](Window& w) { w.edtESSID->SetText(""); }, "MSG_ESSID", 3, "edtESSID"},
    {"AnyOnAccessPoint", kAp, [](Window& w) { w.edtESSID->SetText("any"); }, "MSG_XESSIDANY", 3,
     "edtESSID"},
    {"AnyOnStationPasses", kStation, [](Window& w) { w.edtESSID->SetText("aNy"); }, ""},
    {"PskOf64NonHex", kAp, [](Window& w) { SelectWpaPsk(w, QString(63, 'a') + "g"); },
     "MSG_XWPAPSKHEX", 4, "edtWPAPSK"},
    {"PskOf64HexPasses", kAp, [](Window& w) { SelectWpaPsk(w, QString(64, 'F')); }, ""},
    {"PskOf64StarsPasses", kAp, [](Window& w) { SelectWpaPsk(w, QString(64, '*')); }, ""},
    {"PskMaskPasses", kAp, [](Window& w) { SelectWpaPsk(w, "********"); }, ""},
    {"PskOf8To63Passes", kAp, [](Window& w) { SelectWpaPsk(w, "a pass phrase"); }, ""},
    {"PskTooShort", kAp, [](Window& w) { SelectWpaPsk(w, "1234567"); }, "MSG_XPSKLENGTH", 4,
     "edtWPAPSK"},
    {"PskLongerThanItsElement", kAp, [](Window& w) { SelectWpaPsk(w, QString(65, 'a')); },
     "MSG_XPSKLENGTH", 4, "edtWPAPSK"},
    {"AsciiWep128KeyThreeTooShort", kAp,
     [](Window& w) {
       // The security mode is left as loaded, so this case relies on the settings starting in
       // 128-bit WEP with ASCII keys. Key 1 has its 13 characters and passes; key 3 has 5.
       w.edtKey1->SetText("abcdefghijklm");
       w.edtKey3->SetText("abcde");
     },
     "WEP key 3 must have exactly 13 characters.", 4, "edtKey3"},
    {"AsciiWep40KeyOfFivePasses", kAp,
     [](Window& w) {
       // The same five characters that fail as a 128-bit key are right here, because a 40-bit key
       // is 5 bytes.
       vcl::testing::UserSelect(w.cbxWepMode, 1);
       w.edtKey2->SetText("abcde");
     },
     ""},
    {"HexWep40KeyTwoTooShort", kAp,
     [](Window& w) {
       // Five bytes are ten hexadecimal digits. Key 1 has ten and passes; key 2 has five, which
       // would be the right length only for an ASCII key.
       vcl::testing::UserSelect(w.cbxWepMode, 1);
       w.rgpKeyFormat->SetItemIndex(1);
       w.edtKey1->SetText("0123456789");
       w.edtKey2->SetText("12345");
     },
     "WEP key 2 must have exactly 10 hexadecimal digits (0-9, A-F).", 4, "edtKey2"},
    {"HexWep128KeyNotHex", kAp,
     [](Window& w) {
       // 25 times A plus a G makes 26 characters, so the length is right and only the digit check
       // can fail.
       w.rgpKeyFormat->SetItemIndex(1);
       w.edtKey4->SetText(QString(25, 'A') + "G");
     },
     "WEP key 4 must have exactly 26 hexadecimal digits (0-9, A-F).", 4, "edtKey4"},
    {"DeniedWdsPeer", kAp,
     [](Window& w) {
       // With access control at item 2 the peer is refused, while AllowedWdsPeerPasses takes the
       // same address with the access control as loaded. The row names no page, so the selection
       // and the focus must stay where they were.
       w.rgpAccessControl->SetItemIndex(2);
       ManualWds(w, "", "00:AA:BB:CC:DD:EE");
     },
     "MSG_WDSAC"},
    {"AllowedWdsPeerPasses", kAp, [](Window& w) { ManualWds(w, "", "00:AA:BB:CC:DD:EE"); }, ""},
    {"WdsPeerBadFormat", kAp, [](Window& w) { ManualWds(w, "00:11:22", ""); }, "MSG_XACCESS", 5,
     "EdtWDSMac1"},
    {"WdsPeerAllZero", kAp, [](Window& w) { ManualWds(w, "", "00:00:00:00:00:00"); }, "MSG_XACCESS",
     5, "EdtWDSMac2"},
    {"WdsPeerIsTheDevice", kAp, [](Window& w) { ManualWds(w, "02:4B:51:00:00:02", ""); },
     "MSG_MACITSELF", 5, "EdtWDSMac1"},
    {"WdsPeerMulticast", kAp, [](Window& w) { ManualWds(w, "01:00:5E:00:00:01", ""); },
     "MSG_MACMULTICAST", 5, "EdtWDSMac1"},
    {"WdsPeerBroadcast", kAp, [](Window& w) { ManualWds(w, "", "FF:FF:FF:FF:FF:FF"); },
     "MSG_MACBROADCAST", 5, "EdtWDSMac2"},
    {"WdsPeerCutTo17Characters", kAp,
     [](Window& w) { ManualWds(w, "00:11:22:33:44:55-extra", ""); }, ""},
    {"TwoEqualWdsPeers", kAp,
     [](Window& w) {
       // The second copy goes into field 4 rather than field 2, so a comparison of neighbouring
       // fields alone would miss it.
       ManualWds(w, "00:11:22:33:44:66", "");
       w.EdtWDSMac4->SetText("00:11:22:33:44:66");
     },
     "MSG_XMACREPEAT"},
    {"EmptyWdsPeersPass", kAp, [](Window& w) { ManualWds(w, "", ""); }, ""},
    {"WdsOnStationModelIsNotChecked", kStation, [](Window& w) { ManualWds(w, "junk", "junk"); },
     ""},
    {"TrapServerZeroPasses", kAp, [](Window& w) { w.edtTrapServer->SetText("0.0.0.0"); }, ""},
    {"TrapServerLoopback", kAp, [](Window& w) { w.edtTrapServer->SetText("127.0.0.1"); }, "MSG_XIP",
     7, "edtTrapServer"},
    {"TrapServerHostPartAllOnes", kAp, [](Window& w) { w.edtTrapServer->SetText("10.0.0.255"); },
     "MSG_XIP", 7, "edtTrapServer"},
    {"TrapServerIgnoredWithSnmpOff", kAp,
     [](Window& w) {
       // TrapServerLoopback refuses this same address; with SNMP unchecked it is not looked at.
       w.ckbSNMP->SetChecked(false);
       w.edtTrapServer->SetText("127.0.0.1");
     },
     ""},
    {"RtsAtItsLimitPasses", kAp, [](Window& w) { w.edtRTS->SetText("2347"); }, ""},
    {"RtsAboveItsLimit", kAp, [](Window& w) { w.edtRTS->SetText("2348"); }, "MSG_OUTRTS", 9,
     "edtRTS"},
    {"RtsWithALetter", kAp, [](Window& w) { w.edtRTS->SetText("1O0"); }, "MSG_OUTRTS", 9, "edtRTS"},
    {"RtsEmpty", kAp, [](Window& w) { w.edtRTS->SetText(""); }, "MSG_OUTRTS", 9, "edtRTS"},
    {"RtsHugeNumber", kAp, [](Window& w) { w.edtRTS->SetText("99999999999999999999"); },
     "MSG_OUTRTS", 9, "edtRTS"},
    {"FragmentBelowItsLimit", kAp, [](Window& w) { w.edtFrag->SetText("255"); }, "MSG_OUTFRAG", 9,
     "edtFrag"},
    {"FragmentAtItsLimitPasses", kAp, [](Window& w) { w.edtFrag->SetText("256"); }, ""},
    {"DtimZero", kAp, [](Window& w) { w.edtDTIM->SetText("0"); }, "MSG_OUTDTIM", 9, "edtDTIM"},
    {"BeaconAboveItsLimit", kAp, [](Window& w) { w.edtBeacon->SetText("65536"); }, "MSG_OUTBEACON",
     9, "edtBeacon"},
    // A station-only model hides DTIM: the message and page stay, the focus
    // cannot go there.
    {"HiddenDtimOfStationModel", kStation, [](Window& w) { w.edtDTIM->SetText("0"); },
     "MSG_OUTDTIM", 6},
    {"AnyIpDnsZero", kAp,
     [](Window& w) {
       w.ckbAnyIP->SetChecked(true);
       w.edtDNSAddress->SetText("0.0.0.0");
     },
     "MSG_XIP", 9},
    {"StaticAddressZero", kAp, [](Window& w) { DhcpOff(w, "0.0.0.0", "255.255.255.0", "0.0.0.0"); },
     "MSG_XIP", 11, "metIpAddress2"},
    {"StaticAddressOfStation", kStation,
     [](Window& w) { DhcpOff(w, "224.1.1.1", "255.255.255.0", "0.0.0.0"); }, "MSG_XIP", 8,
     "metIpAddress2"},
    {"MaskAllOnes", kAp, [](Window& w) { DhcpOff(w, "192.168.1.2", "255.255.255.255", "0.0.0.0"); },
     "MSG_XNETMASK", 11, "metSubnetMask2"},
    {"MaskDoesNotFitTheAddress", kAp,
     [](Window& w) { DhcpOff(w, "192.168.1.2", "255.255.255.254", "0.0.0.0"); }, "MSG_XNETMASK", 11,
     "metSubnetMask2"},
    {"GatewayLoopback", kAp,
     [](Window& w) { DhcpOff(w, "192.168.1.2", "255.255.255.0", "127.0.0.1"); }, "MSG_XGATEWAY", 11,
     "metGateway2"},
    {"AddressesIgnoredWithDhcpOn", kAp,
     [](Window& w) {
       // The order matters: DhcpOff selects item 1 itself, so DHCP has to be turned on again after
       // it, with the bad addresses left in the fields.
       DhcpOff(w, "0.0.0.0", "0.0.0.0", "0.0.0.0");
       w.rgpDHCP->SetItemIndex(0);
     },
     ""},
    {"PasswordWithoutConfirmation", kAp, [](Window& w) { w.edtNewPassword->SetText("secret"); },
     "MSG_DIFPAS", kPasswordPage, "edtNewPassword"},
    {"PasswordCaseCounts", kAp,
     [](Window& w) {
       // The two differ only in the case of one letter, so a comparison that ignores case would
       // let them pass.
       w.edtNewPassword->SetText("secret");
       w.edtConfirm->SetText("Secret");
     },
     "MSG_DIFPAS", kPasswordPage, "edtNewPassword"},
    {"ConfirmedPasswordPasses", kAp,
     [](Window& w) {
       w.edtNewPassword->SetText("secret");
       w.edtConfirm->SetText("secret");
     },
     ""},
};

class ValidateSettingsTest : public Kq640WindowTest,
                             public ::testing::WithParamInterface<ValidationCase> {
 protected:
  // Position 0 is FirstNode itself, and each step follows GetNext. A position past the end gives
  // null instead of stepping on from a null node.
  vcl::TTreeNode* NodeAt(int position) const {
    vcl::TTreeNode* node = config::kq640::FirstNode;
    for (int i = 0; i < position && node != nullptr; ++i) node = node->GetNext();
    return node;
  }
};

TEST_P(ValidateSettingsTest, FirstFailureShowsItsMessageThenItsPageAndField) {
  const ValidationCase& c = GetParam();
  // The std::string makes this a comparison of texts; comparing the two pointers would depend on
  // where the literals are stored.
  devlink::DeviceSettingsRecord settings =
      std::string(c.model) == kAp ? AccessPointSettings() : StationSettings();
  ShowDevice(c.model, settings);
  SelectNode(1);  // the Information page, away from every checked page
  c.edit(*window);
  // Taken after the edit and before validation, so that only what validation itself moves counts
  // as a change.
  vcl::TTreeNode* selectedBefore = window->tvwKQ640Plus->Selected();
  vcl::TWinControl* focusBefore = window->ActiveControl();

  const ValidationOutcome outcome = Validate();

  if (c.message.empty()) {
    EXPECT_TRUE(outcome.passed);
    EXPECT_TRUE(outcome.messages.isEmpty()) << outcome.messages.join("|").toStdString();
    return;
  }
  EXPECT_FALSE(outcome.passed);
  // An ASSERT, because the next check reads messages[0] and must not run on an empty list.
  ASSERT_EQ(outcome.messages.size(), 1);
  EXPECT_EQ(outcome.messages[0], configtest::MessageText(c.message));
  EXPECT_EQ(outcome.selectedDuringMessage, selectedBefore) << "the message comes before the page";
  // The markers have to be sorted out before NodeAt: for a negative position its loop does not
  // run, and it would quietly return the first node.
  vcl::TTreeNode* expectedNode = c.page == kPageUnchanged  ? selectedBefore
                                 : c.page == kPasswordPage ? config::kq640::PasswordNode
                                                           : NodeAt(c.page);
  EXPECT_EQ(window->tvwKQ640Plus->Selected(), expectedNode);
  // An empty focus is compared only if the page stays too. When the page changes without a named
  // field, as in HiddenDtimOfStationModel, the test leaves the focus open.
  if (std::string(c.focus).empty()) {
    if (c.page == kPageUnchanged) {
      EXPECT_EQ(window->ActiveControl(), focusBefore);
    }
  } else {
    ASSERT_NE(window->ActiveControl(), nullptr);
    EXPECT_EQ(window->ActiveControl()->Name(), c.focus);
  }
}

// The row names become test names, so they must be unique and made of letters and digits;
// GoogleTest rejects duplicates and other punctuation.
INSTANTIATE_TEST_SUITE_P(Rules, ValidateSettingsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Kept apart from ValidateSettingsTest so that these tests need no parameter.
class ValidationEffectsTest : public Kq640WindowTest {};

TEST_F(ValidationEffectsTest, StaticAddressesAreWrittenBackCanonical) {
  ShowDevice(kAp, AccessPointSettings());
  // The leading zeros must go without changing the values: 010 is decimal 10, not octal 8.
  DhcpOff(*window, "192.168.001.010", "255.255.255.000", "192.168.001.001");
  EXPECT_TRUE(window->ValidateSettings());
  // The field's text may contain blanks, so they are removed before comparing.
  EXPECT_EQ(window->metIpAddress2->Text().remove(' '), "192.168.1.10");
  EXPECT_EQ(window->metSubnetMask2->Text().remove(' '), "255.255.255.0");
  EXPECT_EQ(window->metGateway2->Text().remove(' '), "192.168.1.1");
}

TEST_F(ValidationEffectsTest, AddressRewrittenBeforeALaterFailureStays) {
  ShowDevice(kAp, AccessPointSettings());
  // The address is valid and the mask is not, so validation fails after the address has been
  // rewritten. Nothing is rolled back: the canonical address stays in the field.
  DhcpOff(*window, "192.168.001.010", "0.0.0.0", "0.0.0.0");
  // The answer has to be queued before the call, since the message is shown and closed inside
  // ValidateSettings.
  script.ThenResult(shell::kMessageOk);
  EXPECT_FALSE(window->ValidateSettings());
  EXPECT_EQ(window->metIpAddress2->Text().remove(' '), "192.168.1.10");
  EXPECT_EQ(window->metSubnetMask2->Text().remove(' '), "0.0.0.0") << "not rewritten";
}

TEST_F(ValidationEffectsTest, EmptyNameShowsTheGeneralPageAlsoWhenItsNodeIsSelected) {
  ShowDevice(kAp, AccessPointSettings());
  // Node 3 is the page of the name field. Validation therefore selects a node that is already
  // selected, and a change of node cannot be relied on to bring the page back.
  SelectNode(3);
  window->ShowPageLogout();  // the page shown no longer follows the node
  window->edtApName->SetText("");
  script.ThenResult(shell::kMessageOk);
  EXPECT_FALSE(window->ValidateSettings());
  EXPECT_TRUE(window->gbxConfGen->Visible());
  EXPECT_FALSE(window->gbxLogout->Visible());
}

}  // namespace
}  // namespace kq640test
