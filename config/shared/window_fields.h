// The components that both configuration windows have, under the names of
// their stored descriptions, and the window state both keep. Each window
// class derives from ConfigWindowFields in place of vcl::TForm, declares only
// the components of its own and binds the shared ones with
// ConfigWindowFieldBindings (window_field_bindings.h). The fields sit below
// the window class and above the form, so that Loading hides the form's
// Loading() just as a member of the window class did.
#pragma once

#include <array>
#include <cstdint>

#include "vcl/forms/form.h"

namespace vcl {
class TBitBtn;
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TGroupBox;
class TImage;
class TLabel;
class TListView;
class TMaskEdit;
class TOpenDialog;
class TPanel;
class TProgressBar;
class TRadioGroup;
class TSaveDialog;
class TScrollBox;
class TTimer;
}  // namespace vcl

namespace config {

class ConfigWindowFields : public vcl::TForm {
 public:
  using vcl::TForm::TForm;

  // Around the pages: title bar and bottom buttons (each window names its own
  // title panel, status bar, tree and splitter).
  vcl::TLabel* lblCaption = nullptr;
  vcl::TLabel* lblSubCaption = nullptr;
  vcl::TPanel* pnlBottom = nullptr;
  vcl::TBitBtn* bbnApply = nullptr;
  vcl::TBitBtn* bbnUndo = nullptr;
  vcl::TBitBtn* bbnDefault = nullptr;
  vcl::TPanel* pnlTreeviewBG = nullptr;
  vcl::TPanel* pnlTreeview = nullptr;

  // The page area.
  vcl::TScrollBox* MainScrollBox = nullptr;

  // Information / General.
  vcl::TGroupBox* gbxInfGen = nullptr;
  vcl::TImage* img3DHeading = nullptr;
  vcl::TLabel* lblInformation = nullptr;
  vcl::TLabel* lblInforSdGen = nullptr;
  vcl::TPanel* pnlInforBGGen = nullptr;
  vcl::TLabel* lblMacCap = nullptr;
  vcl::TLabel* lblMacAddrText = nullptr;
  vcl::TLabel* lblFwVer = nullptr;
  vcl::TLabel* lblFwVerText = nullptr;
  vcl::TLabel* lblBootVer = nullptr;
  vcl::TLabel* lblBootVerText = nullptr;
  vcl::TLabel* lblUtilityVer = nullptr;
  vcl::TLabel* lblUtilityVerText = nullptr;

  // Configuration / General.
  vcl::TGroupBox* gbxConfGen = nullptr;
  vcl::TLabel* lblConfGenCap1 = nullptr;
  vcl::TLabel* lblConfSdGen = nullptr;
  vcl::TPanel* pnlConfBGGen = nullptr;
  vcl::TLabel* lblConfApName = nullptr;
  vcl::TEdit* edtApName = nullptr;
  vcl::TLabel* lblConfGenCap2 = nullptr;
  vcl::TLabel* lblConfSdIEEE80211 = nullptr;
  vcl::TPanel* pnlConfBGIEEE80211 = nullptr;
  vcl::TLabel* lblConfWirelessMode = nullptr;
  vcl::TComboBox* cbxWirelessMode = nullptr;
  vcl::TLabel* lblConfNetworkType = nullptr;
  vcl::TComboBox* cbxNetworkType = nullptr;
  vcl::TLabel* lblConfMode = nullptr;
  vcl::TComboBox* cbxMode = nullptr;
  vcl::TLabel* lblConfCountry = nullptr;
  vcl::TComboBox* cbxCountry = nullptr;
  vcl::TCheckBox* cbxMacClone = nullptr;
  vcl::TLabel* lblConfESSID = nullptr;
  vcl::TEdit* edtESSID = nullptr;
  vcl::TLabel* lblConfRate = nullptr;
  vcl::TComboBox* cbxRate = nullptr;
  vcl::TLabel* lblConfChannel = nullptr;
  vcl::TComboBox* cbxChannel = nullptr;
  vcl::TLabel* lblConfStatus = nullptr;
  vcl::TLabel* lblConfSdStatus = nullptr;
  vcl::TPanel* pnlConfBGStatus = nullptr;
  vcl::TLabel* lblConfStatusCaption = nullptr;
  vcl::TLabel* lblConfStatusText = nullptr;
  vcl::TLabel* lblConfLinkqualityCaption = nullptr;
  vcl::TProgressBar* pbrConfLinkquality = nullptr;
  vcl::TLabel* lblLinkquanlitytext = nullptr;

  // Configuration / Encryption.
  vcl::TGroupBox* gbxConfEncry = nullptr;
  vcl::TLabel* lblConfEncryption = nullptr;
  vcl::TLabel* lblConfSdEncry = nullptr;
  vcl::TPanel* pnlConfBGEncry = nullptr;
  vcl::TLabel* lblConfWEPMode = nullptr;
  vcl::TComboBox* cbxWepMode = nullptr;
  vcl::TLabel* lblConfAuthType = nullptr;
  vcl::TComboBox* cbxAuthType = nullptr;
  vcl::TLabel* lblConfWPAPSK = nullptr;
  vcl::TEdit* edtWPAPSK = nullptr;
  vcl::TRadioGroup* rgpKeyFormat = nullptr;
  vcl::TLabel* lblConfPassphrase = nullptr;
  vcl::TEdit* edtPassphrase = nullptr;
  vcl::TButton* btnGenerate = nullptr;
  vcl::TRadioGroup* rgpWEPKEY = nullptr;
  vcl::TEdit* edtKey1 = nullptr;
  vcl::TEdit* edtKey2 = nullptr;
  vcl::TEdit* edtKey3 = nullptr;
  vcl::TEdit* edtKey4 = nullptr;

  // Configuration / Access Control.
  vcl::TGroupBox* gbxConfAccessControl = nullptr;
  vcl::TLabel* lblConfAC = nullptr;
  vcl::TLabel* lblConfSdAC = nullptr;
  vcl::TPanel* pnlConfBGAC = nullptr;
  vcl::TRadioGroup* rgpAccessControl = nullptr;
  vcl::TLabel* lblAccessList = nullptr;
  vcl::TListView* lvwAccessControl = nullptr;
  vcl::TEdit* metMac = nullptr;
  vcl::TBitBtn* btnAddMAC = nullptr;
  vcl::TBitBtn* btnDeleteMAC = nullptr;
  vcl::TLabel* lblConfHint = nullptr;

  // Configuration / Parameter: the settings file.
  vcl::TGroupBox* gbxConfLog = nullptr;
  vcl::TLabel* lblConfSystemSttings = nullptr;
  vcl::TLabel* lblConfSaveSettings = nullptr;
  vcl::TBitBtn* btnSaveSettings = nullptr;
  vcl::TProgressBar* pbrParameterLog = nullptr;
  vcl::TLabel* lblConfLoadSettings = nullptr;
  vcl::TEdit* edtLoadDir = nullptr;
  vcl::TBitBtn* btnBrowseFile = nullptr;
  vcl::TBitBtn* btnLoadSettings = nullptr;

  // Configuration / Advanced.
  vcl::TGroupBox* gbxConfAdvanced = nullptr;
  vcl::TLabel* labConfAdv1 = nullptr;
  vcl::TLabel* lblConfSDParam = nullptr;
  vcl::TPanel* pnlConfBGParam = nullptr;
  vcl::TLabel* labRTS = nullptr;
  vcl::TEdit* edtRTS = nullptr;
  vcl::TLabel* labRTSUnit = nullptr;
  vcl::TLabel* labFrag = nullptr;
  vcl::TEdit* edtFrag = nullptr;
  vcl::TLabel* labFragUnit = nullptr;
  vcl::TLabel* labDTIM = nullptr;
  vcl::TEdit* edtDTIM = nullptr;
  vcl::TLabel* labDTIMUnit = nullptr;
  vcl::TLabel* labBeacon = nullptr;
  vcl::TEdit* edtBeacon = nullptr;
  vcl::TLabel* labBeaconUint = nullptr;
  vcl::TLabel* labPreamble = nullptr;
  vcl::TComboBox* cbxPreamble = nullptr;
  vcl::TCheckBox* ckbProtect = nullptr;
  vcl::TLabel* labHiddenAP = nullptr;
  vcl::TLabel* labConfSDHiddenAP = nullptr;
  vcl::TPanel* pnlConfBGHiddenAP = nullptr;
  vcl::TCheckBox* ckbHiddenAP = nullptr;
  vcl::TLabel* labAnyIP = nullptr;
  vcl::TLabel* lblConfSDAnyip = nullptr;
  vcl::TPanel* pnlConfBGAnyip = nullptr;
  vcl::TCheckBox* ckbAnyIP = nullptr;
  vcl::TLabel* labDNSAddress = nullptr;
  vcl::TMaskEdit* edtDNSAddress = nullptr;

  // TCP/IP / General.
  vcl::TGroupBox* gbxTcpIpGen = nullptr;
  vcl::TLabel* lblTCPIP = nullptr;
  vcl::TLabel* lblTcpipSdGen = nullptr;
  vcl::TPanel* pnlTcpipBGGen = nullptr;
  vcl::TRadioGroup* rgpDHCP = nullptr;
  vcl::TLabel* lblTcpIpAddress = nullptr;
  vcl::TMaskEdit* metIpAddress1 = nullptr;
  vcl::TMaskEdit* metIpAddress2 = nullptr;
  vcl::TLabel* lblTcpIpSubnetMask = nullptr;
  vcl::TMaskEdit* metSubnetMask1 = nullptr;
  vcl::TMaskEdit* metSubnetMask2 = nullptr;
  vcl::TLabel* lblTcpIpGateway = nullptr;
  vcl::TMaskEdit* metGateway1 = nullptr;
  vcl::TMaskEdit* metGateway2 = nullptr;

  // Statistics / General: the station list (no tree node shows it).
  vcl::TGroupBox* gbxStatGen = nullptr;
  vcl::TListView* lvwStation = nullptr;
  vcl::TGroupBox* gbxStaion = nullptr;
  vcl::TLabel* lblStatEthOutPkt = nullptr;
  vcl::TLabel* lblEthInPkt = nullptr;
  vcl::TLabel* lblStatEthInPkt = nullptr;
  vcl::TLabel* lblEthOutPkt = nullptr;
  vcl::TBitBtn* bbnStaRefresh = nullptr;

  // Statistics / AP Browser.
  vcl::TGroupBox* gbxStatApBrowser = nullptr;
  vcl::TListView* lvwApBrowser = nullptr;
  vcl::TGroupBox* gbxApBrowser = nullptr;
  vcl::TBitBtn* btnRefresh = nullptr;
  vcl::TBitBtn* btnConnect = nullptr;

  // Advance / Upgrade.
  vcl::TGroupBox* gbxFwUpgrade = nullptr;
  vcl::TLabel* lblUpgrade = nullptr;
  vcl::TLabel* lblFwSdUpgrade = nullptr;
  vcl::TPanel* pnlFwBGUpgrade = nullptr;
  vcl::TLabel* lblFwFileName = nullptr;
  vcl::TEdit* edtFileDIR = nullptr;
  vcl::TBitBtn* bbnOpenFile = nullptr;
  vcl::TBitBtn* bbnGo = nullptr;
  vcl::TProgressBar* pbrUpgrade = nullptr;

  // Advance / Password.
  vcl::TGroupBox* gbxAdPassword = nullptr;
  vcl::TLabel* lblConfPassword = nullptr;
  vcl::TLabel* lblConfSdAdmin = nullptr;
  vcl::TPanel* pnlConfBGAdmin = nullptr;
  vcl::TLabel* lblConfNewPassowrd = nullptr;
  vcl::TEdit* edtNewPassword = nullptr;
  vcl::TLabel* cblConfConfirmPassword = nullptr;
  vcl::TEdit* edtConfirm = nullptr;

  // Logout.
  vcl::TGroupBox* gbxLogout = nullptr;
  vcl::TLabel* lblLogoutCap = nullptr;
  vcl::TLabel* lblLogoutSd = nullptr;
  vcl::TPanel* pnlLogout = nullptr;
  vcl::TLabel* lblLogout = nullptr;
  vcl::TBitBtn* bbnOK = nullptr;
  vcl::TBitBtn* bbnCancel = nullptr;

  // Dialogs and the heartbeat timer (each window names its own image lists).
  vcl::TOpenDialog* odgFirewareFile = nullptr;
  vcl::TOpenDialog* odgParameterLog = nullptr;
  vcl::TSaveDialog* sdgParameterLog = nullptr;
  vcl::TTimer* HeartTimer = nullptr;

  // The window state.
  // The AP browser row selected (-1 none), and the survey entry of each row.
  int32_t SelectedApRow = 0;
  std::array<int32_t, 32> ApRowEntry{};
  // 1 while the controls are filled from the store: handlers then treat a
  // change as made by the program.
  uint8_t Loading = 0;
  // 1 while the window holds a session that the Logout page must end.
  uint8_t SessionOpen = 0;
  // Whether Apply was enabled when the busy state began.
  uint8_t ApplyWasEnabled = 0;
  // The page shown: its top-level node's index and its child's index.
  int32_t CurrentTopPage = 0;
  int32_t CurrentChildPage = 0;
  // The screen cursor in force when the busy state began.
  int16_t SavedCursor = 0;
};

}  // namespace config
