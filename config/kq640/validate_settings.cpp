// The checks of every page of the KQ640 window before Apply, in a fixed
// order: those shared with the KQ642 window, and those of WDS, SNMP and
// TCP/IP. On the way the static address, mask and gateway are rewritten in
// their canonical form.
#include "config/shared/validate_settings.h"

#include <cstdint>
#include <string>

#include "config/kq640/fm_kq640plus.h"
#include "config/kq640/kq640_state.h"
#include "config/kq640/settings_text.h"
#include "config/kq640/value_tables.h"
#include "config/shared/access_list.h"
#include "config/shared/tree_nodes.h"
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

constexpr shell::MessageKind kEssidAny = 36;       // "MSG_XESSIDANY"
constexpr shell::MessageKind kWdsPeerDenied = 52;  // "MSG_WDSAC"
constexpr shell::MessageKind kRepeatedMac = 33;    // "MSG_XMACREPEAT"
constexpr shell::MessageKind kBadAddress = 21;     // "MSG_XIP"
constexpr shell::MessageKind kBadNetmask = 22;     // "MSG_XNETMASK"
constexpr shell::MessageKind kBadGateway = 23;     // "MSG_XGATEWAY"

constexpr int kManualWdsItem = 2;
constexpr int kDenyItem = 2;
constexpr int kDhcpOffItem = 1;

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

// One run of the checks over the window's controls: the checks shared with
// the KQ642 window, and those of WDS, SNMP and TCP/IP.
class SettingsCheck {
 public:
  explicit SettingsCheck(TfmKQ640Plus& window)
      : w_(window),
        accessPoint_(kq640::IsAccessPointModel(devlink::CurrentModel)),
        common_(window, {NodeAt(kGeneralPosition), NodeAt(kEncryptionPosition), AdvancedNode(),
                         kq640::PasswordNode, kEssidAny}) {}

  bool Run() {
    return common_.CheckGeneral() && common_.CheckEncryption() && CheckWds() && CheckSnmp() &&
           common_.CheckAdvanced() && CheckTcpIp() && common_.CheckPassword();
  }

 private:
  bool Reject(shell::MessageKind kind, vcl::TTreeNode* node, vcl::TWinControl* field) {
    return common_.Reject(kind, node, field);
  }

  static vcl::TTreeNode* NodeAt(int position) {
    return NodeAtWalkPosition(kq640::FirstNode, position);
  }
  vcl::TTreeNode* AdvancedNode() const {
    return NodeAt(accessPoint_ ? kAdvancedPositionAp : kAdvancedPositionStation);
  }
  vcl::TTreeNode* TcpIpNode() const {
    return NodeAt(accessPoint_ ? kTcpIpGeneralPositionAp : kTcpIpGeneralPositionStation);
  }

  bool CheckWds() {
    if (!accessPoint_ || w_.rgpWDSMode->ItemIndex() != kManualWdsItem) return true;
    vcl::TEdit* const peers[] = {w_.EdtWDSMac1, w_.EdtWDSMac2, w_.EdtWDSMac3, w_.EdtWDSMac4};
    std::string texts[4];
    for (int i = 0; i < 4; ++i) texts[i] = MacFieldText(peers[i]);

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
      // An empty peer field is no peer: it passes.
      const uint32_t result = shell::CheckMacText(texts[i], devlink::DeviceSettings.mac);
      if (const shell::MessageKind kind = MacRefusalKind(shell::MacCheckCodeOf(result))) {
        return Reject(kind, wds, peers[i]);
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

  TfmKQ640Plus& w_;
  const bool accessPoint_;
  CommonSettingsChecks<TfmKQ640Plus> common_;
};

}  // namespace

bool TfmKQ640Plus::ValidateSettings() {
  return SettingsCheck(*this).Run();
}

void TfmKQ640Plus::ShowPageOfNode(vcl::TTreeNode* node) {
  tvwKQ640PlusChange(tvwKQ640Plus, node);
}

}  // namespace config
