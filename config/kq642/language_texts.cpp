// Every language text of the KQ642 window: the tree by walk position, the
// captions of each page, the two list views' columns and the buttons. The
// TCP/IP page keeps the texts of the stored description.
#include <iterator>
#include <string_view>

#include "config/kq642/fm_kq642.h"
#include "config/kq642/kq642_state.h"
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

// The 12 stored nodes in walk order; whatever the stored texts say, the
// Configuration children read General, Encryption, Advanced at run time.
constexpr std::string_view kTreeKeys[] = {
    "KQ642_TVW_INFORMATION", "KQ642_TVW_GENERAL",  "KQ642_TVW_CONFIGURATION", "KQ642_TVW_GENERAL",
    "KQ642_TVW_ENCRYPTION",  "KQ642_TVW_ADVANCED", "KQ642_TVW_STATISTICS",    "KQ642_TVW_APBROWSER",
    "KQ642_TVW_ADVANCE",     "KQ642_TVW_UPGRADE",  "KQ642_TVW_PASSWORD",      "KQ642_TVW_LOGOUT"};
constexpr int kEncryptionPosition = 4;
constexpr int kPasswordPosition = 10;
constexpr int kLogoutPosition = 11;

}  // namespace

void TfmKQ642::ApplyLanguage() {
  vcl::TTreeNode* node = tvwKQ642->Items()->GetFirstNode();
  kq642::FirstNode = node;
  for (int position = 0; position < static_cast<int>(std::size(kTreeKeys)) && node != nullptr;
       ++position) {
    node->SetText(shell::LangDisplayText(kTreeKeys[position]));
    if (position == kEncryptionPosition) kq642::EncryptionNode = node;
    if (position == kPasswordPosition) kq642::PasswordNode = node;
    if (position == kLogoutPosition) kq642::LogoutNode = node;
    node = node->GetNext();
  }

  // Information; its headline's text follows the role (FormShow).
  lblInformation->SetAutoSize(false);
  lblInformation->SetWidth(400);
  SetCaptions({{lblMacCap, "KQ642_MACADDRESS"},
               {lblFwVer, "KQ642_FIRMWAREVER"},
               {lblBootVer, "KQ642_BOOTVER"},
               {lblUtilityVer, "KQ642_UTILITYVER"}});

  // Configuration / General.
  SetHeadline(lblConfGenCap1, "KQ642_GENERAL");
  SetCaptions({{lblConfApName, "KQ642_NAME"}});
  SetHeadline(lblConfGenCap2, "KQ642_IEEE80211");
  SetCaptions({{lblConfWirelessMode, "KQ642_WIRELESSMODE"}, {cbxMacClone, "KQ642_MACCLONE"}});
  cbxMacClone->Hide();
  SetCaptions({{lblConfNetworkType, "KQ642_NETWORKTYPE"},
               {lblConfESSID, "KQ642_ESSID"},
               {lblConfChannel, "KQ642_CHANNEL"},
               {lblConfMode, "KQ642_MODE"},
               {lblConfRate, "KQ642_RATE"},
               {lblConfCountry, "KQ642_COUNTRY"}});
  SetHeadline(lblConfStatus, "KQ642_STATUS");
  SetCaptions({{lblConfStatusCaption, "KQ642_LINKSTATUS"},
               {lblConfLinkqualityCaption, "KQ642_LINKQUALITY"}});

  // Encryption; the default-key group keeps its stored caption.
  SetHeadline(lblConfEncryption, "KQ642_WEPENCRY");
  SetCaptions({{lblConfWEPMode, "KQ642_WEPMODE"},
               {lblConfAuthType, "KQ642_AUTHTYPE"},
               {lblConfWPAPSK, "KQ642_WPAPSK"},
               {rgpKeyFormat, "KQ642_KEYFORMAT"}});
  SetRadioItems(rgpKeyFormat, {"KQ642_KEYASCII", "KQ642_KEYHEX"});
  SetCaptions({{lblConfPassphrase, "KQ642_PASSPHRASE"}});
  SetRadioItems(rgpWEPKEY, {"KQ642_KEY1", "KQ642_KEY2", "KQ642_KEY3", "KQ642_KEY4"});

  // Access Control.
  SetHeadline(lblConfAC, "KQ642_ACCESSCONTROL");
  SetCaptions({{rgpAccessControl, "KQ642_ACCESSCONTROL"}});
  SetRadioItems(rgpAccessControl, {"KQ642_OPEN", "KQ642_ALLOW", "KQ642_DENY"});
  SetCaptions({{lblAccessList, "KQ642_ADDRESSLIST"}, {lblConfHint, "KQ642_ADDRESS_NOTE"}});

  // Settings file.
  SetHeadline(lblConfSystemSttings, "KQ642_SYSTEMSETTINGS");
  SetCaptions(
      {{lblConfSaveSettings, "KQ642_SAVESETTINGS"}, {lblConfLoadSettings, "KQ642_LOADSETTINGS"}});

  // Advanced.
  SetCaptions({{labConfAdv1, "KQ642_ADVANCED_TITLE1"},
               {labHiddenAP, "KQ642_ADVANCED_TITLE2"},
               {labAnyIP, "KQ642_ADVANCED_TITLE3"},
               {labRTS, "KQ642_ADVANCED_RTS"},
               {labFrag, "KQ642_ADVANCED_FLAG"},
               {labDTIM, "KQ642_ADVANCED_DTIM"},
               {labBeacon, "KQ642_ADVANCED_BEACON"},
               {labPreamble, "KQ642_ADVANCED_PREAMBLE"},
               {labRTSUnit, "KQ642_ADVANCED_RTS_UNIT"},
               {labFragUnit, "KQ642_ADVANCED_FLAG_UNIT"},
               {labDTIMUnit, "KQ642_ADVANCED_DTIM_UNIT"},
               {labBeaconUint, "KQ642_ADVANCED_BEACON_UNIT"},
               {ckbProtect, "KQ642_ADVANCED_PROTECT"},
               {ckbHiddenAP, "KQ642_ADVANCED_HIDDENAP"},
               {ckbAnyIP, "KQ642_ADVANCED_ANYAP"},
               {labDNSAddress, "KQ642_ADVANCED_DNSADDR"}});
  SetComboItems(cbxPreamble, {"KQ642_ADVANCED_PREAMBLE1", "KQ642_ADVANCED_PREAMBLE2",
                              "KQ642_ADVANCED_PREAMBLE3"});
  ckbProtect->SetChecked(false);
  ckbHiddenAP->SetChecked(false);
  ckbAnyIP->SetChecked(false);

  // Station list (its counters keep the KQ640 window's texts) and AP browser.
  SetListColumns(lvwStation, {"KQ642_STAS_NO", "KQ642_STAS_MACADDRESS", "KQ642_STAS_LINKSTATUS",
                              "KQ642_STAS_TYPE"});
  SetCaptions(
      {{lblStatEthOutPkt, "KQ640PLUS_ETHTRANSMIT"}, {lblStatEthInPkt, "KQ640PLUS_ETHRECEIVE"}});
  SetListColumns(lvwApBrowser, {"KQ642_BSSID", "KQ642_AB_ESSID", "KQ642_AB_CHANNEL",
                                "KQ642_SIGNALSTRANGTH", "KQ642_SUPPORTRATE", "KQ642_CAPABILITY"});
  SizePageListColumns(*this);

  // Upgrade, password and Logout.
  SetHeadline(lblUpgrade, "KQ642_UPGRADE");
  SetCaptions({{lblFwFileName, "KQ642_FIRMWARE_FILE"}});
  SetHeadline(lblConfPassword, "KQ642_ADMINISTRATION");
  SetCaptions(
      {{lblConfNewPassowrd, "KQ642_NEWPASSWORD"}, {cblConfConfirmPassword, "KQ642_CONFIRMCHANGE"}});
  SetHeadline(lblLogoutCap, "KQ642_LOGOUT");
  lblLogout->SetCaption(shell::LangDisplayText("KQ642_LOGOUT_CONFIRM"));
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
