// The language texts of the pages that both configuration windows have.
// Each window's keys are named alike but for their prefix ("KQ640PLUS_" or
// "KQ642_"), which `Keys` puts in front. Templates over the window class,
// whose components both windows name alike; the unit state comes through
// UnitState() and the tree through PageTree().
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "config/shared/language_captions.h"
#include "config/shared/window_resize.h"
#include "config/shared/window_unit_state.h"
#include "shell/display_text.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/check_box.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/label.h"
#include "vcl/controls/panel.h"
#include "vcl/controls/radio_group.h"

namespace config {

// The language keys of one window: `Keys("KQ642_")("GENERAL")` is
// "KQ642_GENERAL".
class Keys {
 public:
  explicit constexpr Keys(std::string_view prefix) : prefix_(prefix) {}
  std::string operator()(std::string_view name) const { return std::string(prefix_).append(name); }

 private:
  std::string_view prefix_;
};

// The tree's nodes get the texts of `keys` in walk order, the first node is
// remembered, and `remember(position, node)` sees every node the window
// remembers by its walk position.
template <class W, class Remember>
void ApplyTreeTexts(W& w, std::span<const std::string_view> keys, Remember remember) {
  vcl::TTreeNode* node = w.PageTree()->Items()->GetFirstNode();
  W::UnitState().FirstNode = node;
  for (size_t position = 0; position < keys.size() && node != nullptr; ++position) {
    node->SetText(shell::LangDisplayText(keys[position]));
    remember(static_cast<int>(position), node);
    node = node->GetNext();
  }
}

// The Information page; the web version, which only one window shows, is
// left to the window.
template <class W>
void ApplyInformationTexts(W& w, const Keys& key) {
  w.lblInformation->SetAutoSize(false);
  w.lblInformation->SetWidth(400);
  SetCaptions({{w.lblMacCap, key("MACADDRESS")},
               {w.lblFwVer, key("FIRMWAREVER")},
               {w.lblBootVer, key("BOOTVER")},
               {w.lblUtilityVer, key("UTILITYVER")}});
}

// Configuration / General, the device name's caption under `nameKey`.
template <class W>
void ApplyGeneralTexts(W& w, const Keys& key, std::string_view nameKey) {
  SetHeadline(w.lblConfGenCap1, key("GENERAL"));
  SetCaptions({{w.lblConfApName, nameKey}});
  SetHeadline(w.lblConfGenCap2, key("IEEE80211"));
  SetCaptions({{w.lblConfWirelessMode, key("WIRELESSMODE")}, {w.cbxMacClone, key("MACCLONE")}});
  w.cbxMacClone->Hide();
  SetCaptions({{w.lblConfNetworkType, key("NETWORKTYPE")},
               {w.lblConfESSID, key("ESSID")},
               {w.lblConfChannel, key("CHANNEL")},
               {w.lblConfMode, key("MODE")},
               {w.lblConfRate, key("RATE")},
               {w.lblConfCountry, key("COUNTRY")}});
  SetHeadline(w.lblConfStatus, key("STATUS"));
  SetCaptions({{w.lblConfStatusCaption, key("LINKSTATUS")},
               {w.lblConfLinkqualityCaption, key("LINKQUALITY")}});
}

// Encryption; the default-key group keeps its stored caption.
template <class W>
void ApplyEncryptionTexts(W& w, const Keys& key) {
  SetHeadline(w.lblConfEncryption, key("WEPENCRY"));
  SetCaptions({{w.lblConfWEPMode, key("WEPMODE")},
               {w.lblConfAuthType, key("AUTHTYPE")},
               {w.lblConfWPAPSK, key("WPAPSK")},
               {w.rgpKeyFormat, key("KEYFORMAT")}});
  SetRadioItems(w.rgpKeyFormat, {key("KEYASCII"), key("KEYHEX")});
  SetCaptions({{w.lblConfPassphrase, key("PASSPHRASE")}});
  SetRadioItems(w.rgpWEPKEY, {key("KEY1"), key("KEY2"), key("KEY3"), key("KEY4")});
}

// Access Control and the settings file.
template <class W>
void ApplyAccessControlTexts(W& w, const Keys& key) {
  SetHeadline(w.lblConfAC, key("ACCESSCONTROL"));
  SetCaptions({{w.rgpAccessControl, key("ACCESSCONTROL")}});
  SetRadioItems(w.rgpAccessControl, {key("OPEN"), key("ALLOW"), key("DENY")});
  SetCaptions({{w.lblAccessList, key("ADDRESSLIST")}, {w.lblConfHint, key("ADDRESS_NOTE")}});

  SetHeadline(w.lblConfSystemSttings, key("SYSTEMSETTINGS"));
  SetCaptions(
      {{w.lblConfSaveSettings, key("SAVESETTINGS")}, {w.lblConfLoadSettings, key("LOADSETTINGS")}});
}

// The Advanced page's captions after its three titles, which each window
// puts in itself; the check boxes start unchecked.
template <class W>
void ApplyAdvancedTexts(W& w, const Keys& key) {
  SetCaptions({{w.labRTS, key("ADVANCED_RTS")},
               {w.labFrag, key("ADVANCED_FLAG")},
               {w.labDTIM, key("ADVANCED_DTIM")},
               {w.labBeacon, key("ADVANCED_BEACON")},
               {w.labPreamble, key("ADVANCED_PREAMBLE")},
               {w.labRTSUnit, key("ADVANCED_RTS_UNIT")},
               {w.labFragUnit, key("ADVANCED_FLAG_UNIT")},
               {w.labDTIMUnit, key("ADVANCED_DTIM_UNIT")},
               {w.labBeaconUint, key("ADVANCED_BEACON_UNIT")},
               {w.ckbProtect, key("ADVANCED_PROTECT")},
               {w.ckbHiddenAP, key("ADVANCED_HIDDENAP")},
               {w.ckbAnyIP, key("ADVANCED_ANYAP")},
               {w.labDNSAddress, key("ADVANCED_DNSADDR")}});
  SetComboItems(w.cbxPreamble,
                {key("ADVANCED_PREAMBLE1"), key("ADVANCED_PREAMBLE2"), key("ADVANCED_PREAMBLE3")});
  w.ckbProtect->SetChecked(false);
  w.ckbHiddenAP->SetChecked(false);
  w.ckbAnyIP->SetChecked(false);
}

// The station list and the AP browser; the Ethernet counters have the KQ640
// window's texts in both windows.
template <class W>
void ApplyListTexts(W& w, const Keys& key) {
  SetListColumns(w.lvwStation, {key("STAS_NO"), key("STAS_MACADDRESS"), key("STAS_LINKSTATUS"),
                                key("STAS_TYPE")});
  SetCaptions(
      {{w.lblStatEthOutPkt, "KQ640PLUS_ETHTRANSMIT"}, {w.lblStatEthInPkt, "KQ640PLUS_ETHRECEIVE"}});
  SetListColumns(w.lvwApBrowser, {key("BSSID"), key("AB_ESSID"), key("AB_CHANNEL"),
                                  key("SIGNALSTRANGTH"), key("SUPPORTRATE"), key("CAPABILITY")});
  SizePageListColumns(w);
}

// Upgrade, the password (with the KQ642 window's keys in both windows),
// Logout and the buttons.
template <class W>
void ApplyAdvanceTexts(W& w, const Keys& key) {
  SetHeadline(w.lblUpgrade, key("UPGRADE"));
  SetCaptions({{w.lblFwFileName, key("FIRMWARE_FILE")}});
  SetHeadline(w.lblConfPassword, "KQ642_ADMINISTRATION");
  SetCaptions({{w.lblConfNewPassowrd, "KQ642_NEWPASSWORD"},
               {w.cblConfConfirmPassword, "KQ642_CONFIRMCHANGE"}});
  SetHeadline(w.lblLogoutCap, key("LOGOUT"));
  w.lblLogout->SetCaption(shell::LangDisplayText(key("LOGOUT_CONFIRM")));
  // The question wraps inside its panel, with the same margin on both sides.
  w.lblLogout->SetAutoSize(false);
  w.lblLogout->SetWidth(w.pnlLogout->Width() - 2 * w.lblLogout->Left());

  SetCaptions({{w.bbnApply, "BTN_APPLY"},
               {w.bbnDefault, "BTN_DEFAULT"},
               {w.bbnUndo, "BTN_UNDO"},
               {w.bbnOK, "BTN_YES"},
               {w.bbnCancel, "BTN_NO"},
               {w.btnAddMAC, "BTN_ADD"},
               {w.btnDeleteMAC, "BTN_DELETE"},
               {w.btnGenerate, "BTN_GENERATE"},
               {w.btnBrowseFile, "BTN_BROWSE"},
               {w.btnLoadSettings, "BTN_LOAD"},
               {w.btnSaveSettings, "BTN_SAVE"},
               {w.bbnStaRefresh, "BTN_REFRESH"},
               {w.btnConnect, "BTN_CONNECT"},
               {w.btnRefresh, "BTN_REFRESH"},
               {w.bbnGo, "BTN_GO"},
               {w.bbnOpenFile, "BTN_OPEN"}});
}

}  // namespace config
