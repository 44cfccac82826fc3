// The checks of every page before Apply, in a fixed order. The first failure
// shows its message, then selects the page of the field and focuses the
// field (a field that cannot take the focus, hidden or greyed, keeps only
// the message); nothing is sent. On the way the static address, mask and
// gateway are rewritten in their canonical form.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/kq640/fm_kq640plus.h"
#include "config/kq640/kq640_state.h"
#include "config/kq640/settings_text.h"
#include "config/kq640/value_tables.h"
#include "link/state/link_state.h"
#include "shell/address_checks.h"
#include "shell/display_text.h"
#include "shell/key_text.h"
#include "shell/mac_text.h"
#include "shell/message_form.h"
#include "shell/text_checks.h"
#include "shell/text_format.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/check_box.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/radio_group.h"

namespace config {
namespace {

constexpr shell::MessageKind kNoName = 11;           // "MSG_DUMP"
constexpr shell::MessageKind kNoEssid = 30;          // "MSG_ESSID"
constexpr shell::MessageKind kEssidAny = 36;         // "MSG_XESSIDANY"
constexpr shell::MessageKind kPskNotHex = 41;        // "MSG_XWPAPSKHEX"
constexpr shell::MessageKind kPskLength = 32;        // "MSG_XPSKLENGTH"
constexpr shell::MessageKind kWdsPeerDenied = 52;    // "MSG_WDSAC"
constexpr shell::MessageKind kBadMac = 19;           // "MSG_XACCESS"
constexpr shell::MessageKind kOwnMac = 43;           // "MSG_MACITSELF"
constexpr shell::MessageKind kMulticastMac = 44;     // "MSG_MACMULTICAST"
constexpr shell::MessageKind kBroadcastMac = 45;     // "MSG_MACBROADCAST"
constexpr shell::MessageKind kRepeatedMac = 33;      // "MSG_XMACREPEAT"
constexpr shell::MessageKind kBadAddress = 21;       // "MSG_XIP"
constexpr shell::MessageKind kRtsRange = 12;         // "MSG_OUTRTS"
constexpr shell::MessageKind kFragmentRange = 13;    // "MSG_OUTFRAG"
constexpr shell::MessageKind kDtimRange = 48;        // "MSG_OUTDTIM"
constexpr shell::MessageKind kBeaconRange = 49;      // "MSG_OUTBEACON"
constexpr shell::MessageKind kBadNetmask = 22;       // "MSG_XNETMASK"
constexpr shell::MessageKind kBadGateway = 23;       // "MSG_XGATEWAY"
constexpr shell::MessageKind kPasswordsDiffer = 14;  // "MSG_DIFPAS"

constexpr int kStationItem = 1;
constexpr int kWep40Item = 1;
constexpr int kAsciiKeys = 0;
constexpr int kHexKeys = 1;
constexpr int kManualWdsItem = 2;
constexpr int kDenyItem = 2;
constexpr int kDhcpOffItem = 1;
constexpr size_t kMacTextLength = 17;
constexpr size_t kMinPskLength = 8;
constexpr size_t kPskHexLength = 64;

// Walk positions of the pages' nodes from the first node (each node, then
// its children).
constexpr int kGeneralPosition = 3;
constexpr int kEncryptionPosition = 4;
constexpr int kWdsPosition = 5;
constexpr int kSnmpPosition = 7;
constexpr int kAdvancedPositionAp = 9;
constexpr int kAdvancedPositionStation = 6;
constexpr int kTcpIpGeneralPositionAp = 11;
constexpr int kTcpIpGeneralPositionStation = 8;

std::string Bytes(const vcl::TCustomEdit* edit) {
  return shell::TypedBytes(edit->Text());
}

// An empty field, one with another character than a decimal digit, or one
// whose value is outside [low, high].
bool IsOutOfRange(std::string_view text, long low, long high) {
  if (text.empty() ||
      !shell::CheckCharClass(text, static_cast<int>(shell::CharClass::kDecimalDigits))) {
    return true;
  }
  const std::optional<uint32_t> value = kq640::DecimalFieldValue(text);
  return !value || *value < low || *value > high;
}

std::string_view FirstMacCharacters(std::string_view text) {
  return text.substr(0, kMacTextLength);
}

// The message kind of a WDS peer's CheckMacText code; nothing for a peer
// that passes (an empty field included).
std::optional<shell::MessageKind> WdsPeerFailure(shell::MacCheckCode code) {
  switch (code) {
    case shell::MacCheckCode::kBadFormat:
      return kBadMac;
    case shell::MacCheckCode::kOwnAddress:
      return kOwnMac;
    case shell::MacCheckCode::kGroupAddress:
      return kMulticastMac;
    case shell::MacCheckCode::kBroadcast:
      return kBroadcastMac;
    default:
      return std::nullopt;
  }
}

// One run of the checks over the window's controls.
class SettingsCheck {
 public:
  explicit SettingsCheck(TfmKQ640Plus& window)
      : w_(window), accessPoint_(kq640::IsAccessPointModel(devlink::CurrentModel)) {}

  bool Run() {
    return CheckGeneral() && CheckEncryption() && CheckWds() && CheckSnmp() && CheckAdvanced() &&
           CheckTcpIp() && CheckPassword();
  }

 private:
  // Shows the message (kind 24: the text given), then selects the node and
  // focuses the field; false, for the caller to return.
  bool Reject(shell::MessageKind kind, vcl::TTreeNode* node, vcl::TWinControl* field,
              const QString& composedText = QString()) {
    if (kind == shell::kCallerTextMessage) {
      shell::ShowComposedMessage(composedText);
    } else {
      shell::ShowResultMessage(0, 0, kind);
    }
    if (node != nullptr) w_.tvwKQ640Plus->SetSelected(node);
    if (field != nullptr) field->SetFocus();
    return false;
  }

  static vcl::TTreeNode* NodeAt(int position) {
    vcl::TTreeNode* node = kq640::FirstNode;
    for (int i = 0; i < position && node != nullptr; ++i) node = node->GetNext();
    return node;
  }
  vcl::TTreeNode* AdvancedNode() const {
    return NodeAt(accessPoint_ ? kAdvancedPositionAp : kAdvancedPositionStation);
  }
  vcl::TTreeNode* TcpIpNode() const {
    return NodeAt(accessPoint_ ? kTcpIpGeneralPositionAp : kTcpIpGeneralPositionStation);
  }

  bool CheckGeneral() {
    vcl::TTreeNode* general = NodeAt(kGeneralPosition);
    if (Bytes(w_.edtApName).empty()) {
      Reject(kNoName, general, nullptr);
      // The page is shown even when the node was selected already.
      if (general != nullptr) w_.tvwKQ640PlusChange(w_.tvwKQ640Plus, general);
      w_.edtApName->SetFocus();
      return false;
    }
    if (!w_.edtESSID->Enabled()) return true;
    const QString essid = w_.edtESSID->Text();
    if (essid.isEmpty()) return Reject(kNoEssid, general, w_.edtESSID);
    if (essid.toUpper() == QLatin1String("ANY") &&
        w_.cbxWirelessMode->ItemIndex() != kStationItem) {
      return Reject(kEssidAny, general, w_.edtESSID);
    }
    return true;
  }

  bool CheckEncryption() {
    vcl::TTreeNode* encryption = NodeAt(kEncryptionPosition);
    if (w_.edtWPAPSK->Enabled()) {
      const std::string psk = Bytes(w_.edtWPAPSK);
      if (psk.size() == kPskHexLength && !shell::IsHexKeyText(psk, kPskHexLength)) {
        return Reject(kPskNotHex, encryption, w_.edtWPAPSK);
      }
      // Longer than the 64 hexadecimal digits cannot be carried either.
      if (psk.size() < kMinPskLength || psk.size() > kPskHexLength) {
        return Reject(kPskLength, encryption, w_.edtWPAPSK);
      }
    }
    if (!w_.rgpKeyFormat->Enabled()) return true;
    const int format = w_.rgpKeyFormat->ItemIndex();
    if (format != kAsciiKeys && format != kHexKeys) return true;
    const bool wep40 = w_.cbxWepMode->ItemIndex() == kWep40Item;
    const bool ascii = format == kAsciiKeys;
    const int length = ascii ? (wep40 ? 5 : 13) : (wep40 ? 10 : 26);
    vcl::TEdit* const keys[] = {w_.edtKey1, w_.edtKey2, w_.edtKey3, w_.edtKey4};
    for (int n = 1; n <= 4; ++n) {
      const std::string key = Bytes(keys[n - 1]);
      const bool fits =
          ascii ? shell::HasTextLength(key, length) : shell::IsHexKeyText(key, length);
      if (fits) continue;
      const QString text = shell::DisplayText(shell::WepKeyLengthText(
          ascii ? shell::WepKeyForm::kAscii : shell::WepKeyForm::kHex, n, length));
      return Reject(shell::kCallerTextMessage, encryption, keys[n - 1], text);
    }
    return true;
  }

  bool CheckWds() {
    if (!accessPoint_ || w_.rgpWDSMode->ItemIndex() != kManualWdsItem) return true;
    vcl::TEdit* const peers[] = {w_.EdtWDSMac1, w_.EdtWDSMac2, w_.EdtWDSMac3, w_.EdtWDSMac4};
    std::string texts[4];
    for (int i = 0; i < 4; ++i) texts[i] = std::string(FirstMacCharacters(Bytes(peers[i])));

    // The MAC part of each peer, as the set request carries it, is compared.
    if (w_.rgpAccessControl->ItemIndex() == kDenyItem) {
      vcl::TListItems* rows = w_.lvwAccessControl->Items();
      for (int r = 0; r < rows->Count(); ++r) {
        vcl::TListItem* row = rows->Item(r);
        if (row->SubItems()->Count() < 1) continue;
        const std::string mac = shell::TypedBytes(row->SubItems()->Strings(0));
        for (const std::string& peer : texts) {
          if (!peer.empty() && peer == mac) return Reject(kWdsPeerDenied, nullptr, nullptr);
        }
      }
    }
    vcl::TTreeNode* wds = NodeAt(kWdsPosition);
    for (int i = 0; i < 4; ++i) {
      const uint32_t result = shell::CheckMacText(texts[i], devlink::DeviceSettings.mac);
      if (const auto kind = WdsPeerFailure(shell::MacCheckCodeOf(result))) {
        return Reject(*kind, wds, peers[i]);
      }
    }
    for (int a = 0; a < 4; ++a) {
      for (int b = a + 1; b < 4; ++b) {
        if (!texts[a].empty() && texts[a] == texts[b]) {
          return Reject(kRepeatedMac, nullptr, nullptr);
        }
      }
    }
    return true;
  }

  bool CheckSnmp() {
    if (!accessPoint_ || !w_.ckbSNMP->Checked()) return true;
    const std::string text = Bytes(w_.edtTrapServer);
    std::string canonical;
    const bool zero = shell::IsZeroAddress(text);
    if (!shell::NormalizeIpText(text, canonical) || !shell::IsEmptyOrValidHost(text) ||
        (!zero && !shell::IsValidHostPart(text, "255.255.255.0", 8))) {
      return Reject(kBadAddress, NodeAt(kSnmpPosition), w_.edtTrapServer);
    }
    return true;
  }

  bool CheckAdvanced() {
    struct Range {
      vcl::TEdit* field;
      long low;
      long high;
      shell::MessageKind kind;
    };
    const Range ranges[] = {
        {w_.edtRTS, 0, 2347, kRtsRange},
        {w_.edtFrag, 256, 2346, kFragmentRange},
        {w_.edtDTIM, 1, 255, kDtimRange},
        {w_.edtBeacon, 1, 65535, kBeaconRange},
    };
    for (const Range& range : ranges) {
      if (IsOutOfRange(Bytes(range.field), range.low, range.high)) {
        return Reject(range.kind, AdvancedNode(), range.field);
      }
    }
    if (w_.ckbAnyIP->Checked()) {
      const std::string text = Bytes(w_.edtDNSAddress);
      std::string canonical;
      if (!shell::NormalizeIpText(text, canonical) || shell::IsZeroAddress(text) ||
          !shell::IsValidHostAddress(text)) {
        return Reject(kBadAddress, AdvancedNode(), w_.edtDNSAddress);
      }
    }
    return true;
  }

  // Each field is written back in its canonical form once it has passed;
  // the mask is checked against the address written back.
  bool CheckTcpIp() {
    if (w_.rgpDHCP->ItemIndex() != kDhcpOffItem) return true;
    const std::string addressText = Bytes(w_.metIpAddress2);
    std::string address;
    if (!shell::NormalizeIpText(addressText, address) || shell::IsZeroAddress(addressText) ||
        !shell::IsValidHostAddress(addressText)) {
      return Reject(kBadAddress, TcpIpNode(), w_.metIpAddress2);
    }
    w_.metIpAddress2->SetText(QString::fromStdString(address));
    const std::string maskText = Bytes(w_.metSubnetMask2);
    std::string mask;
    if (!shell::NormalizeIpText(maskText, mask) || shell::IsZeroAddress(maskText) ||
        shell::IsBroadcastAddress(maskText) ||
        !shell::IsValidNetmask(Bytes(w_.metIpAddress2), maskText)) {
      return Reject(kBadNetmask, TcpIpNode(), w_.metSubnetMask2);
    }
    w_.metSubnetMask2->SetText(QString::fromStdString(mask));
    const std::string gatewayText = Bytes(w_.metGateway2);
    std::string gateway;
    if (!shell::NormalizeIpText(gatewayText, gateway) || !shell::IsEmptyOrValidHost(gatewayText)) {
      return Reject(kBadGateway, TcpIpNode(), w_.metGateway2);
    }
    w_.metGateway2->SetText(QString::fromStdString(gateway));
    return true;
  }

  bool CheckPassword() {
    if (w_.edtNewPassword->Text() != w_.edtConfirm->Text()) {
      return Reject(kPasswordsDiffer, kq640::PasswordNode, w_.edtNewPassword);
    }
    return true;
  }

  TfmKQ640Plus& w_;
  const bool accessPoint_;
};

}  // namespace

bool TfmKQ640Plus::ValidateSettings() {
  return SettingsCheck(*this).Run();
}

}  // namespace config
