// TfmKQ642: the configuration window of the KQ642, the twin of the KQ640
// window. One instance lives from the program's start to its end; the main
// window stores the device's role in it (SetDevicePattern) and shows it
// modally. It shows the device's settings from the device-settings store on
// pages chosen with the tree on the left, laid out for the device's role
// (access point or station), keeps the dependent controls consistent and
// tracks whether the user changed anything. It has no WDS, SNMP or web
// version; its TCP/IP, settings-file and station-list pages exist, but no
// tree node leads to them.
//
// The class is split over several files by duty: fm_kq642.cpp
// (construction, bindings), language_texts.cpp, pages.cpp (tree and pages),
// layout_by_role.cpp, show_settings.cpp, change_tracking.cpp,
// dependent_controls.cpp, resize_hover.cpp, busy_state.cpp,
// validate_settings.cpp, settings_list.cpp (the set request's elements),
// apply_settings.cpp, factory_defaults.cpp, access_list.cpp,
// wep_key_generation.cpp and logout_page.cpp.
//
// Its device operations beside Apply: firmware_upgrade.cpp,
// settings_file.cpp, ap_browser.cpp, heartbeat.cpp and station_list.cpp.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "vcl/forms/form.h"
#include "vcl/loader/bindings.h"

namespace vcl {
class TBitBtn;
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TGroupBox;
class TImage;
class TImageList;
class TLabel;
class TListColumn;
class TListItem;
class TListView;
class TMaskEdit;
class TOpenDialog;
class TPanel;
class TProgressBar;
class TRadioGroup;
class TSaveDialog;
class TScrollBox;
class TSplitter;
class TStatusBar;
class TTimer;
class TTreeNode;
class TTreeView;
}  // namespace vcl

namespace config {

class ElementListWriter;
class LocalFileReader;
class LocalFileWriter;
struct WindowUnitState;

class TfmKQ642 : public vcl::TForm {
 public:
  explicit TfmKQ642(vcl::TComponent* Owner);

  static const vcl::FormBinding& Binding();

  // Components of the stored description, by page.
  // Around the pages: title bar, bottom buttons, status bar, tree, splitter.
  vcl::TPanel* pnlKQ642 = nullptr;
  vcl::TLabel* lblCaption = nullptr;
  vcl::TLabel* lblSubCaption = nullptr;
  vcl::TStatusBar* sbrKQ642 = nullptr;
  vcl::TPanel* pnlBottom = nullptr;
  vcl::TBitBtn* bbnApply = nullptr;
  vcl::TBitBtn* bbnUndo = nullptr;
  vcl::TBitBtn* bbnDefault = nullptr;
  vcl::TPanel* pnlTreeviewBG = nullptr;
  vcl::TPanel* pnlTreeview = nullptr;
  vcl::TTreeView* tvwKQ642 = nullptr;
  vcl::TSplitter* slrKQ642 = nullptr;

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
  vcl::TLabel* lblShadow11 = nullptr;
  vcl::TPanel* pnlbackground3 = nullptr;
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

  // Images, dialogs and the heartbeat timer.
  vcl::TImageList* kq642ImageList = nullptr;
  vcl::TImageList* kq642BtnImageList = nullptr;
  vcl::TOpenDialog* odgFirewareFile = nullptr;
  vcl::TOpenDialog* odgParameterLog = nullptr;
  vcl::TSaveDialog* sdgParameterLog = nullptr;
  vcl::TTimer* HeartTimer = nullptr;

  // Form events.
  void FormCreate(vcl::TObject* Sender);
  void FormShow(vcl::TObject* Sender);
  void FormResize(vcl::TObject* Sender);
  void FormCanResize(vcl::TObject* Sender, int& NewWidth, int& NewHeight, bool& Resize);

  // The page tree and the pages.
  void tvwKQ642Changing(vcl::TObject* Sender, vcl::TTreeNode* Node, bool& AllowChange);
  void tvwKQ642Change(vcl::TObject* Sender, vcl::TTreeNode* Node);
  void ShowPage(int top, int child);
  void HideAllPages();
  void ShowPageInformation();
  void ShowPageGeneral();
  void ShowPageEncryption();
  void ShowPageAccessControl();
  void ShowPageParameterLog();
  void ShowPageAdvanced();
  void ShowPageApBrowser();
  void ShowPageUpgrade();
  void ShowPagePassword();
  void ShowPageLogout();

  // Texts, layout by role and the stored settings.
  void ApplyLanguage();
  // Stores the role of the device about to be shown (1 access point, 2
  // station); the main window calls it right before it shows the window.
  void SetDevicePattern(int32_t pattern) { DevicePattern = pattern; }
  // hideMode 0 shows the wireless-mode row, any other value hides it and
  // moves the network type and ESSID rows as for a station.
  void AdjustLayoutForModel(int hideMode);
  void AdjustTreeForDevice();
  void ReloadControls();
  void LoadControlsFromSettings();
  void bbnUndoClick(vcl::TObject* Sender);

  // Change tracking: the window counts as modified while Apply is enabled.
  void MarkModified();
  void ClearModified();
  void edtApNameChange(vcl::TObject* Sender);
  void edtESSIDChange(vcl::TObject* Sender);
  void cbxChannelChange(vcl::TObject* Sender);
  void cbxRateChange(vcl::TObject* Sender);
  void cbxAuthTypeChange(vcl::TObject* Sender);
  void edtNewPasswordChange(vcl::TObject* Sender);
  void edtWPAPSKChange(vcl::TObject* Sender);
  void rgpWEPKEYClick(vcl::TObject* Sender);
  void edtKey1Change(vcl::TObject* Sender);
  void edtKey2Change(vcl::TObject* Sender);
  void edtKey3Change(vcl::TObject* Sender);
  void edtKey4Change(vcl::TObject* Sender);
  void metIpAddress2Change(vcl::TObject* Sender);
  void metSubnetMask2Change(vcl::TObject* Sender);
  void metGateway2Change(vcl::TObject* Sender);
  void metIpAddress1Change(vcl::TObject* Sender);
  void metSubnetMask1Change(vcl::TObject* Sender);
  void metGateway1Change(vcl::TObject* Sender);
  void cbxMacCloneClick(vcl::TObject* Sender);
  void ChangeConfig(vcl::TObject* Sender);

  // Dependent controls.
  void cbxWirelessModeChange(vcl::TObject* Sender);
  void cbxNetworkTypeChange(vcl::TObject* Sender);
  void cbxWepModeChange(vcl::TObject* Sender);
  void cbxModeChange(vcl::TObject* Sender);
  void cbxCountryChange(vcl::TObject* Sender);
  void rgpDHCPClick(vcl::TObject* Sender);
  void rgpKeyFormatClick(vcl::TObject* Sender);
  void ckbAnyIPClick(vcl::TObject* Sender);
  void rgpAccessControlClick(vcl::TObject* Sender);
  void UpdateKeyFields();
  void cbxWirelessModeSelect(vcl::TObject* Sender);
  void cbxNetworkTypeSelect(vcl::TObject* Sender);
  void cbxModeSelect(vcl::TObject* Sender);
  void cbxCountrySelect(vcl::TObject* Sender);
  void cbxRateSelect(vcl::TObject* Sender);
  void cbxChannelSelect(vcl::TObject* Sender);
  void cbxWepModeSelect(vcl::TObject* Sender);
  void cbxAuthTypeSelect(vcl::TObject* Sender);
  void edtKey1KeyPress(vcl::TObject* Sender, vcl::Char& Key);
  void edtKey2KeyPress(vcl::TObject* Sender, vcl::Char& Key);
  void edtKey3KeyPress(vcl::TObject* Sender, vcl::Char& Key);
  void edtKey4KeyPress(vcl::TObject* Sender, vcl::Char& Key);
  void metIpAddress2KeyPress(vcl::TObject* Sender, vcl::Char& Key);
  void metSubnetMask2KeyPress(vcl::TObject* Sender, vcl::Char& Key);

  // Firmware upgrade: the image file, the confirmation and the transfer
  // into "ap.img" with its take-over and the restart (firmware_upgrade.cpp).
  void bbnOpenFileClick(vcl::TObject* Sender);
  void bbnGoClick(vcl::TObject* Sender);
  // True when every block was written, whatever the device then answered
  // to the take-over. Closes the file.
  bool UploadFirmware(LocalFileReader& file);

  // The settings file: "ap.cfg" saved into a local file and a local file
  // loaded into it (settings_file.cpp). No tree node leads to its page.
  void btnSaveSettingsClick(vcl::TObject* Sender);
  // True when the whole of "ap.cfg" is in the file under its chosen name.
  bool DownloadSettingsFile(LocalFileWriter& file);
  void btnBrowseFileClick(vcl::TObject* Sender);
  void btnLoadSettingsClick(vcl::TObject* Sender);
  // True when every block was written; "ap.cfg" then stays open for the
  // take-over.
  bool UploadSettingsFile(LocalFileReader& file);

  // The AP browser: the site survey and joining an access point, with a
  // notice when a key is needed (ap_browser.cpp).
  void btnRefreshClick(vcl::TObject* Sender);
  bool RunSiteSurvey();
  void FillApBrowser();
  void lvwApBrowserSelectItem(vcl::TObject* Sender, vcl::TListItem* Item, bool Selected);
  void lvwApBrowserClick(vcl::TObject* Sender);
  void btnConnectClick(vcl::TObject* Sender);

  // The heartbeat and the link status of the General page (heartbeat.cpp).
  void HeartTimerTimer(vcl::TObject* Sender);
  bool SetHeartInterval();
  void ShowLinkStatus();
  // The window has no status refresh button; nothing calls this.
  void bbnStatusRefreshClick(vcl::TObject* Sender);
  void FormActivate(vcl::TObject* Sender);

  // The station-list page has no query in this window (station_list.cpp).
  void bbnStaRefreshClick(vcl::TObject* Sender);

  // Resizing and the hover effect of the blocks.
  void slrKQ642CanResize(vcl::TObject* Sender, int& NewSize, bool& Accept);
  void slrKQ642Moved(vcl::TObject* Sender);
  void lvwApBrowserColumnClick(vcl::TObject* Sender, vcl::TListColumn* Column);
  void pnlInforBGGenMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void gbxInfGenMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void pnlConfBGGenMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void pnlConfBGIEEE80211MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void pnlConfBGStatusMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void gbxConfGenMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void pnlKQ642MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void pnlBottomMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void pnlConfBGEncryMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void gbxConfEncryMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void pnlConfBGACMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void gbxConfAccessControlMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void pnlConfBGParamMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void pnlConfBGHiddenAPMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void pnlConfBGAnyipMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void gbxConfAdvancedMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void pnlTcpipBGGenMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void gbxTcpIpGenMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void pnlFwBGUpgradeMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void gbxFwUpgradeMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void pnlConfBGAdminMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void gbxAdPasswordMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void pnlLogoutMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void gbxLogoutMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  // Lowers every raised block, whether the hover effect runs or not.
  void ResetHoverEffects();

  // Apply: checks every page, builds the set request's element list, asks,
  // and sends it (SendSettings logs in again, sets, then has the device take
  // the settings over, with a restart when the radio or its security
  // changed). A failed login, set or take-over leaves the window open with
  // the user's edits; a success closes it and starts a new search.
  void bbnApplyClick(vcl::TObject* Sender);
  // Checks every page before Apply; false after the first failure has shown
  // its message and selected its page.
  bool ValidateSettings();
  // The element list for the controls, terminator included; the length
  // without the terminator, or nothing when the list did not fit the buffer.
  std::optional<size_t> BuildSettingsList(std::span<uint8_t> list);
  void AppendCommonSettings(ElementListWriter& list);
  void AppendApSettings(ElementListWriter& list);
  // Whether the settings differ from the store where the device must restart.
  bool NeedsRestart();
  bool SendSettings(std::span<const uint8_t> list, size_t length);
  // Reports a take-over the device refused and ends the busy state: false.
  bool FailTakeOver(uint32_t messageKind);
  // Lock and free the AP browser and Go around Apply and factory defaults.
  void DisableDuringApply();
  void EnableAfterApply();

  // Factory defaults: after a question the device puts its factory settings
  // back and restarts; the window closes and a new search starts.
  void bbnDefaultClick(vcl::TObject* Sender);
  void RestoreFactoryDefaults();

  // The access-control list (Enter in the address field adds) and the WEP
  // keys made from a pass phrase.
  void btnAddMACClick(vcl::TObject* Sender);
  void btnDeleteMACClick(vcl::TObject* Sender);
  void metMacKeyPress(vcl::TObject* Sender, vcl::Char& Key);
  void btnGenerateClick(vcl::TObject* Sender);

  // The Logout page and closing: the close box during a session shows the
  // Logout page; its Yes ends the session and closes, its No goes back.
  void bbnOKClick(vcl::TObject* Sender);
  void bbnCancelClick(vcl::TObject* Sender);
  void FormCloseQuery(vcl::TObject* Sender, bool& CanClose);

  // The busy state around every device operation of the window: Apply,
  // Undo, Default, Save, Load, the tree and the main window's Exit item are
  // disabled, the hourglass shows, the page handlers change nothing and the
  // window refuses to close. The modified state from before comes back
  // afterwards. StartOperation enters it before the login; FinishOperation
  // (the operation ended) and FailOperation (it failed) leave it.
  void EnterBusy();
  void LeaveBusy();
  void StartOperation();
  void FinishOperation();
  void FailOperation();
  // The heartbeat around a device operation: stopped before the operation
  // opens the adapter, started again after it closed it. The skip marker
  // names the operation that ran (the heartbeat's next tick only clears it);
  // without one the timer's Tag stays as it is.
  void StopHeartbeat();
  void StartHeartbeat();
  void StartHeartbeat(int skipMarker);

  // Window state.
  // The device's role: 1 access point, 2 station; 0 until the main window
  // first stores one. Written only by SetDevicePattern.
  int32_t DevicePattern = 0;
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

  // What the code shared by both configuration windows reaches under one
  // name in both.
  vcl::TTreeView* PageTree() const { return tvwKQ642; }
  vcl::TImageList* ButtonImages() const { return kq642BtnImageList; }
  vcl::TPanel* TitlePanel() const { return pnlKQ642; }
  vcl::TSplitter* PageSplitter() const { return slrKQ642; }
  vcl::TStatusBar* PageStatusBar() const { return sbrKQ642; }
  // The state of this window's unit.
  static WindowUnitState& UnitState();
  // Shows the page of the node as the tree's change handler does.
  void ShowPageOfNode(vcl::TTreeNode* node);

 private:
  // The glyphs of the bit buttons that are enabled before the first showing.
  void PutStartGlyphs();
};

// The window, made by the program's start.
extern TfmKQ642* fmKQ642;

}  // namespace config
