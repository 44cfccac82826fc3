// Every language text of the KQ640 window: the tree, the captions of each
// page, the two list views' columns and the buttons.
#include "config/shared/language_texts.h"

#include <string_view>

#include "config/kq640/fm_kq640plus.h"
#include "config/kq640/kq640_state.h"
#include "config/shared/language_captions.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/label.h"
#include "vcl/controls/radio_group.h"

namespace config {
namespace {

// The 13 stored nodes in walk order.
constexpr std::string_view kTreeKeys[] = {
    "KQ640PLUS_TVW_INFORMATION", "KQ640PLUS_TVW_GENERAL",    "KQ640PLUS_TVW_CONFIGURATION",
    "KQ640PLUS_TVW_GENERAL",     "KQ640PLUS_TVW_ENCRYPTION", "KQ640PLUS_TVW_TCPIP",
    "KQ640PLUS_TVW_GENERAL",     "KQ640PLUS_TVW_STATISTICS", "KQ640PLUS_TVW_APBROWSER",
    "KQ640PLUS_TVW_ADVANCE",     "KQ640PLUS_TVW_UPGRADE",    "KQ640PLUS_TVW_PASSWORD",
    "KQ640PLUS_TVW_LOGOUT"};
// These positions count from 0 in kTreeKeys and fit only the 13 stored nodes. Once five
// access-point children follow Encryption, Password moves from 11 to 16, so the texts must be
// applied before AdjustTreeForDevice adds nodes.
constexpr int kConfigGeneralPosition = 3;
constexpr int kPasswordPosition = 11;
constexpr int kLogoutPosition = 12;

}  // namespace

void TfmKQ640Plus::ApplyLanguage() {
  ApplyTreeTexts(*this, kTreeKeys, [](int position, vcl::TTreeNode* node) {
    // The node is recognised by position because its key, KQ640PLUS_TVW_GENERAL, stands at 1, 3
    // and 6. The pointers kept here are usable only while their nodes exist.
    if (position == kConfigGeneralPosition) kq640::ConfigGeneralNode = node;
    if (position == kPasswordPosition) kq640::PasswordNode = node;
    if (position == kLogoutPosition) kq640::LogoutNode = node;
  });
  const Keys key("KQ640PLUS_");
  ApplyInformationTexts(*this, key);
  SetCaptions({{lblWebVer, "KQ640PLUS_WEBUIVER"}});
  ApplyGeneralTexts(*this, key, "KQ640PLUS_NAME1");
  ApplyEncryptionTexts(*this, key);

  // WDS.
  SetHeadline(lblConfWM, "KQ640PLUS_WDSMODE");
  SetCaptions({{rgpWDSMode, "KQ640PLUS_WDSMODE"}});
  // The order is fixed by code that uses the index: rgpWDSModeClick opens the peer fields at 2,
  // manual, and cbxWirelessModeChange selects 0, disabled.
  SetRadioItems(rgpWDSMode, {"KQ640PLUS_WDSMODE_DISABLE", "KQ640PLUS_WDSMODE_AUTO",
                             "KQ640PLUS_WDSMODE_MANUAL"});
  SetCaptions({{lblwdsmac1, "KQ640PLUS_WDSMODE_TITLE1"},
               {lblwdsmac2, "KQ640PLUS_WDSMODE_TITLE2"},
               {lblwdsmac3, "KQ640PLUS_WDSMODE_TITLE3"},
               {lblwdsmac4, "KQ640PLUS_WDSMODE_TITLE4"},
               {lblwdsnote, "KQ640PLUS_WDSMODE_NOTE"}});

  ApplyAccessControlTexts(*this, key);

  // Advanced, under the keys of the KQ640 model; its three titles are
  // headlines in this window.
  SetHeadline(labConfAdv1, "KQ640_ADVANCED_TITLE1");
  SetHeadline(labHiddenAP, "KQ640_ADVANCED_TITLE2");
  SetHeadline(labAnyIP, "KQ640_ADVANCED_TITLE3");
  ApplyAdvancedTexts(*this, Keys("KQ640_"));

  // SNMP.
  SetHeadline(labSNMP1, "KQ640_SNMP_TITLE");
  SetCaptions({{ckbSNMP, "KQ640_SNMP_ENABLE"},
               {labTrapServer, "KQ640_SNMP_TRAP_SERVER"},
               {labReadOnly, "KQ640_SNMP_ReadOnly"},
               {labReadWrite, "KQ640_SNMP_ReadWrite"}});
  // This changes a setting, not a text, so the device's SNMP state has to be put in after this
  // method has run.
  ckbSNMP->SetChecked(false);

  // TCP/IP.
  SetHeadline(lblTCPIP, "KQ640PLUS_TCPIP");
  SetCaptions({{rgpDHCP, "KQ640PLUS_DHCPCLIENT"}});
  // Enable must stay first, since rgpDHCPClick takes index 0 as DHCP on and then disables the
  // address fields.
  SetRadioItems(rgpDHCP, {"KQ640PLUS_ENABLE", "KQ640PLUS_DISABLE"});
  SetCaptions({{lblTcpIpAddress, "KQ640PLUS_IPADDRESS"},
               {lblTcpIpSubnetMask, "KQ640PLUS_SUBNETMASK"},
               {lblTcpIpGateway, "KQ640PLUS_GATEWAY"}});

  ApplyListTexts(*this, key);
  // Not to be confused with ApplyAdvancedTexts above, which differs by one letter and takes the
  // KQ640_ keys.
  ApplyAdvanceTexts(*this, key);
}

}  // namespace config
