// Every language text of the KQ640 window: the tree, the captions of each
// page, the two list views' columns and the buttons.
#include <iterator>
#include <string_view>

#include "config/kq640/fm_kq640plus.h"
#include "config/kq640/kq640_state.h"
#include "config/shared/language_captions.h"
#include "config/shared/window_resize.h"
#include "shell/display_text.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/check_box.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/label.h"
#include "vcl/controls/panel.h"
#include "vcl/controls/radio_group.h"

namespace config {
namespace {

using shell::LangDisplayText;

// The 13 stored nodes in walk order.
constexpr std::string_view kTreeKeys[] = {
    "KQ640PLUS_TVW_INFORMATION", "KQ640PLUS_TVW_GENERAL",    "KQ640PLUS_TVW_CONFIGURATION",
    "KQ640PLUS_TVW_GENERAL",     "KQ640PLUS_TVW_ENCRYPTION", "KQ640PLUS_TVW_TCPIP",
    "KQ640PLUS_TVW_GENERAL",     "KQ640PLUS_TVW_STATISTICS", "KQ640PLUS_TVW_APBROWSER",
    "KQ640PLUS_TVW_ADVANCE",     "KQ640PLUS_TVW_UPGRADE",    "KQ640PLUS_TVW_PASSWORD",
    "KQ640PLUS_TVW_LOGOUT"};
constexpr int kConfigGeneralPosition = 3;
constexpr int kPasswordPosition = 11;
constexpr int kLogoutPosition = 12;

}  // namespace

void TfmKQ640Plus::ApplyLanguage() {
  vcl::TTreeNode* node = tvwKQ640Plus->Items()->GetFirstNode();
  kq640::FirstNode = node;
  for (int position = 0; position < static_cast<int>(std::size(kTreeKeys)) && node != nullptr;
       ++position) {
    node->SetText(LangDisplayText(kTreeKeys[position]));
    if (position == kConfigGeneralPosition) kq640::ConfigGeneralNode = node;
    if (position == kPasswordPosition) kq640::PasswordNode = node;
    if (position == kLogoutPosition) kq640::LogoutNode = node;
    node = node->GetNext();
  }

  // Information.
  lblInformation->SetAutoSize(false);
  lblInformation->SetWidth(400);
  SetCaptions({{lblMacCap, "KQ640PLUS_MACADDRESS"},
               {lblFwVer, "KQ640PLUS_FIRMWAREVER"},
               {lblWebVer, "KQ640PLUS_WEBUIVER"},
               {lblBootVer, "KQ640PLUS_BOOTVER"},
               {lblUtilityVer, "KQ640PLUS_UTILITYVER"}});

  // Configuration / General.
  SetHeadline(lblConfGenCap1, "KQ640PLUS_GENERAL");
  SetCaptions({{lblConfApName, "KQ640PLUS_NAME1"}});
  SetHeadline(lblConfGenCap2, "KQ640PLUS_IEEE80211");
  SetCaptions(
      {{lblConfWirelessMode, "KQ640PLUS_WIRELESSMODE"}, {cbxMacClone, "KQ640PLUS_MACCLONE"}});
  cbxMacClone->Hide();
  SetCaptions({{lblConfNetworkType, "KQ640PLUS_NETWORKTYPE"},
               {lblConfESSID, "KQ640PLUS_ESSID"},
               {lblConfChannel, "KQ640PLUS_CHANNEL"},
               {lblConfMode, "KQ640PLUS_MODE"},
               {lblConfRate, "KQ640PLUS_RATE"},
               {lblConfCountry, "KQ640PLUS_COUNTRY"}});
  SetHeadline(lblConfStatus, "KQ640PLUS_STATUS");
  SetCaptions({{lblConfStatusCaption, "KQ640PLUS_LINKSTATUS"},
               {lblConfLinkqualityCaption, "KQ640PLUS_LINKQUALITY"}});

  // Encryption; the default-key group keeps its stored caption.
  SetHeadline(lblConfEncryption, "KQ640PLUS_WEPENCRY");
  SetCaptions({{lblConfWEPMode, "KQ640PLUS_WEPMODE"},
               {lblConfAuthType, "KQ640PLUS_AUTHTYPE"},
               {lblConfWPAPSK, "KQ640PLUS_WPAPSK"},
               {rgpKeyFormat, "KQ640PLUS_KEYFORMAT"}});
  SetRadioItems(rgpKeyFormat, {"KQ640PLUS_KEYASCII", "KQ640PLUS_KEYHEX"});
  SetCaptions({{lblConfPassphrase, "KQ640PLUS_PASSPHRASE"}});
  SetRadioItems(rgpWEPKEY,
                {"KQ640PLUS_KEY1", "KQ640PLUS_KEY2", "KQ640PLUS_KEY3", "KQ640PLUS_KEY4"});

  // WDS.
  SetHeadline(lblConfWM, "KQ640PLUS_WDSMODE");
  SetCaptions({{rgpWDSMode, "KQ640PLUS_WDSMODE"}});
  SetRadioItems(rgpWDSMode, {"KQ640PLUS_WDSMODE_DISABLE", "KQ640PLUS_WDSMODE_AUTO",
                             "KQ640PLUS_WDSMODE_MANUAL"});
  SetCaptions({{lblwdsmac1, "KQ640PLUS_WDSMODE_TITLE1"},
               {lblwdsmac2, "KQ640PLUS_WDSMODE_TITLE2"},
               {lblwdsmac3, "KQ640PLUS_WDSMODE_TITLE3"},
               {lblwdsmac4, "KQ640PLUS_WDSMODE_TITLE4"},
               {lblwdsnote, "KQ640PLUS_WDSMODE_NOTE"}});

  // Access Control.
  SetHeadline(lblConfAC, "KQ640PLUS_ACCESSCONTROL");
  SetCaptions({{rgpAccessControl, "KQ640PLUS_ACCESSCONTROL"}});
  SetRadioItems(rgpAccessControl, {"KQ640PLUS_OPEN", "KQ640PLUS_ALLOW", "KQ640PLUS_DENY"});
  SetCaptions({{lblAccessList, "KQ640PLUS_ADDRESSLIST"}, {lblConfHint, "KQ640PLUS_ADDRESS_NOTE"}});

  // Settings file.
  SetHeadline(lblConfSystemSttings, "KQ640PLUS_SYSTEMSETTINGS");
  SetCaptions({{lblConfSaveSettings, "KQ640PLUS_SAVESETTINGS"},
               {lblConfLoadSettings, "KQ640PLUS_LOADSETTINGS"}});

  // Advanced.
  SetHeadline(labConfAdv1, "KQ640_ADVANCED_TITLE1");
  SetHeadline(labHiddenAP, "KQ640_ADVANCED_TITLE2");
  SetHeadline(labAnyIP, "KQ640_ADVANCED_TITLE3");
  SetCaptions({{labRTS, "KQ640_ADVANCED_RTS"},
               {labFrag, "KQ640_ADVANCED_FLAG"},
               {labDTIM, "KQ640_ADVANCED_DTIM"},
               {labBeacon, "KQ640_ADVANCED_BEACON"},
               {labPreamble, "KQ640_ADVANCED_PREAMBLE"},
               {labRTSUnit, "KQ640_ADVANCED_RTS_UNIT"},
               {labFragUnit, "KQ640_ADVANCED_FLAG_UNIT"},
               {labDTIMUnit, "KQ640_ADVANCED_DTIM_UNIT"},
               {labBeaconUint, "KQ640_ADVANCED_BEACON_UNIT"},
               {ckbProtect, "KQ640_ADVANCED_PROTECT"},
               {ckbHiddenAP, "KQ640_ADVANCED_HIDDENAP"},
               {ckbAnyIP, "KQ640_ADVANCED_ANYAP"},
               {labDNSAddress, "KQ640_ADVANCED_DNSADDR"}});
  SetComboItems(cbxPreamble, {"KQ640_ADVANCED_PREAMBLE1", "KQ640_ADVANCED_PREAMBLE2",
                              "KQ640_ADVANCED_PREAMBLE3"});
  ckbProtect->SetChecked(false);
  ckbHiddenAP->SetChecked(false);
  ckbAnyIP->SetChecked(false);

  // SNMP.
  SetHeadline(labSNMP1, "KQ640_SNMP_TITLE");
  SetCaptions({{ckbSNMP, "KQ640_SNMP_ENABLE"},
               {labTrapServer, "KQ640_SNMP_TRAP_SERVER"},
               {labReadOnly, "KQ640_SNMP_ReadOnly"},
               {labReadWrite, "KQ640_SNMP_ReadWrite"}});
  ckbSNMP->SetChecked(false);

  // TCP/IP.
  SetHeadline(lblTCPIP, "KQ640PLUS_TCPIP");
  SetCaptions({{rgpDHCP, "KQ640PLUS_DHCPCLIENT"}});
  SetRadioItems(rgpDHCP, {"KQ640PLUS_ENABLE", "KQ640PLUS_DISABLE"});
  SetCaptions({{lblTcpIpAddress, "KQ640PLUS_IPADDRESS"},
               {lblTcpIpSubnetMask, "KQ640PLUS_SUBNETMASK"},
               {lblTcpIpGateway, "KQ640PLUS_GATEWAY"}});

  // Station list and AP browser.
  SetListColumns(lvwStation, {"KQ640PLUS_STAS_NO", "KQ640PLUS_STAS_MACADDRESS",
                              "KQ640PLUS_STAS_LINKSTATUS", "KQ640PLUS_STAS_TYPE"});
  SetCaptions(
      {{lblStatEthOutPkt, "KQ640PLUS_ETHTRANSMIT"}, {lblStatEthInPkt, "KQ640PLUS_ETHRECEIVE"}});
  SetListColumns(lvwApBrowser,
                 {"KQ640PLUS_BSSID", "KQ640PLUS_AB_ESSID", "KQ640PLUS_AB_CHANNEL",
                  "KQ640PLUS_SIGNALSTRANGTH", "KQ640PLUS_SUPPORTRATE", "KQ640PLUS_CAPABILITY"});
  SizePageListColumns(*this);

  // Upgrade, password (from the KQ642 window's keys) and Logout.
  SetHeadline(lblUpgrade, "KQ640PLUS_UPGRADE");
  SetCaptions({{lblFwFileName, "KQ640PLUS_FIRMWARE_FILE"}});
  SetHeadline(lblConfPassword, "KQ642_ADMINISTRATION");
  SetCaptions(
      {{lblConfNewPassowrd, "KQ642_NEWPASSWORD"}, {cblConfConfirmPassword, "KQ642_CONFIRMCHANGE"}});
  SetHeadline(lblLogoutCap, "KQ640PLUS_LOGOUT");
  lblLogout->SetCaption(LangDisplayText("KQ640PLUS_LOGOUT_CONFIRM"));
  // The question wraps inside its panel, with the same margin on both sides.
  lblLogout->SetAutoSize(false);
  lblLogout->SetWidth(pnlLogout->Width() - 2 * lblLogout->Left());

  // Buttons.
  SetCaptions({{bbnApply, "BTN_APPLY"},
               {bbnDefault, "BTN_DEFAULT"},
               {bbnUndo, "BTN_UNDO"},
               {bbnOK, "BTN_YES"},
               {bbnCancel, "BTN_NO"},
               {btnAddMAC, "BTN_ADD"},
               {btnDeleteMAC, "BTN_DELETE"},
               {btnGenerate, "BTN_GENERATE"},
               {btnBrowseFile, "BTN_BROWSE"},
               {btnLoadSettings, "BTN_LOAD"},
               {btnSaveSettings, "BTN_SAVE"},
               {bbnStaRefresh, "BTN_REFRESH"},
               {btnConnect, "BTN_CONNECT"},
               {btnRefresh, "BTN_REFRESH"},
               {bbnGo, "BTN_GO"},
               {bbnOpenFile, "BTN_OPEN"}});
}

}  // namespace config
