// TfmKQ640Plus: the configuration window of the KQ640 family ("KQ640",
// "KQ640S", "KQ640+", "KQ640S+"). One instance lives from the program's start
// to its end and is shown modally for each device of the family that the
// main window opens. It shows the device's settings from the device-settings
// store on pages chosen with the tree on the left, keeps the dependent
// controls consistent and tracks whether the user changed anything.
//
// The class is split over several files by duty: fm_kq640plus.cpp
// (construction, bindings), language_texts.cpp, pages.cpp (tree and pages),
// layout_by_model.cpp, show_settings.cpp, change_tracking.cpp,
// dependent_controls.cpp, resize_hover.cpp, busy_state.cpp,
// validate_settings.cpp, settings_list.cpp (the set request's elements),
// apply_settings.cpp, factory_defaults.cpp, access_list.cpp,
// wep_key_generation.cpp, logout_page.cpp, firmware_upgrade.cpp,
// settings_file.cpp, ap_browser.cpp, heartbeat.cpp and station_list.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "config/shared/window_fields.h"
#include "vcl/loader/bindings.h"

namespace vcl {
class TCheckBox;
class TEdit;
class TGroupBox;
class TImageList;
class TLabel;
class TListColumn;
class TListItem;
class TMaskEdit;
class TPanel;
class TRadioGroup;
class TSpeedButton;
class TSplitter;
class TStatusBar;
class TTreeNode;
class TTreeView;
}  // namespace vcl

namespace config {

class ElementListWriter;
struct WindowUnitState;
class LocalFileReader;
class LocalFileWriter;

class TfmKQ640Plus : public ConfigWindowFields {
 public:
  explicit TfmKQ640Plus(vcl::TComponent* Owner);

  static const vcl::FormBinding& Binding();

  // Components of the stored description that only this window has (the
  // others are in ConfigWindowFields), by page.
  // Around the pages: the title bar, status bar, tree and splitter.
  vcl::TPanel* pnlKQ640Plus = nullptr;
  vcl::TStatusBar* sbrKQ640Plus = nullptr;
  vcl::TTreeView* tvwKQ640Plus = nullptr;
  vcl::TSplitter* slrKQ640Plus = nullptr;

  // Information / General: the web version.
  vcl::TLabel* lblWebVer = nullptr;
  vcl::TLabel* lblWebVerText = nullptr;

  // Configuration / General: the status refresh button.
  vcl::TSpeedButton* bbnStatusRefresh = nullptr;

  // Configuration / WDS.
  vcl::TGroupBox* gbxWdsMode = nullptr;
  vcl::TLabel* lblConfWM = nullptr;
  vcl::TLabel* lblwdsd = nullptr;
  vcl::TPanel* pnlConfWM = nullptr;
  vcl::TRadioGroup* rgpWDSMode = nullptr;
  vcl::TLabel* lblwdsmac1 = nullptr;
  vcl::TEdit* EdtWDSMac1 = nullptr;
  vcl::TLabel* lblwdsmac2 = nullptr;
  vcl::TEdit* EdtWDSMac2 = nullptr;
  vcl::TLabel* lblwdsmac3 = nullptr;
  vcl::TEdit* EdtWDSMac3 = nullptr;
  vcl::TLabel* lblwdsmac4 = nullptr;
  vcl::TEdit* EdtWDSMac4 = nullptr;
  vcl::TLabel* lblwdsnote = nullptr;

  // Configuration / SNMP.
  vcl::TGroupBox* gbxConfSNMP = nullptr;
  vcl::TLabel* labSNMP1 = nullptr;
  vcl::TLabel* lblConfSDSNMP = nullptr;
  vcl::TPanel* pnlConfBGSNMP = nullptr;
  vcl::TCheckBox* ckbSNMP = nullptr;
  vcl::TLabel* labTrapServer = nullptr;
  vcl::TMaskEdit* edtTrapServer = nullptr;
  vcl::TLabel* labReadOnly = nullptr;
  vcl::TEdit* edtReadOnly = nullptr;
  vcl::TLabel* labReadWrite = nullptr;
  vcl::TEdit* edtReadWrite = nullptr;

  // Configuration / Parameter: the settings file's shadow label and block.
  vcl::TLabel* lblConfBGLog = nullptr;
  vcl::TPanel* pnlConfBGLog = nullptr;

  // The images.
  vcl::TImageList* kq640PlusImageList = nullptr;
  vcl::TImageList* kq640PlusBtnImageList = nullptr;

  // Form events.
  void FormCreate(vcl::TObject* Sender);
  void FormShow(vcl::TObject* Sender);
  void FormResize(vcl::TObject* Sender);
  void FormCanResize(vcl::TObject* Sender, int& NewWidth, int& NewHeight, bool& Resize);

  // The page tree and the pages.
  void tvwKQ640PlusChanging(vcl::TObject* Sender, vcl::TTreeNode* Node, bool& AllowChange);
  void tvwKQ640PlusChange(vcl::TObject* Sender, vcl::TTreeNode* Node);
  void ShowPage(int top, int child);
  void HideAllPages();
  void ShowPageInformation();
  void ShowPageGeneral();
  void ShowPageEncryption();
  void ShowPageWds();
  void ShowPageAccessControl();
  void ShowPageSnmp();
  void ShowPageParameterLog();
  void ShowPageAdvanced();
  void ShowPageTcpIp();
  void ShowPageApBrowser();
  void ShowPageUpgrade();
  void ShowPagePassword();
  void ShowPageLogout();

  // Texts, layout by model and the stored settings.
  void ApplyLanguage();
  void AdjustLayoutForModel();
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
  void EdtWDSMac1Change(vcl::TObject* Sender);
  void EdtWDSMac2Change(vcl::TObject* Sender);
  void EdtWDSMac3Change(vcl::TObject* Sender);
  void EdtWDSMac4Change(vcl::TObject* Sender);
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
  void ckbSNMPClick(vcl::TObject* Sender);
  void rgpWDSModeClick(vcl::TObject* Sender);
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
  // loaded into it (settings_file.cpp).
  void btnSaveSettingsClick(vcl::TObject* Sender);
  // True when the whole of "ap.cfg" is in the file under its chosen name.
  bool DownloadSettingsFile(LocalFileWriter& file);
  void btnBrowseFileClick(vcl::TObject* Sender);
  void btnLoadSettingsClick(vcl::TObject* Sender);
  // True when every block was written; "ap.cfg" then stays open for the
  // take-over.
  bool UploadSettingsFile(LocalFileReader& file);

  // The AP browser: the site survey and joining an access point
  // (ap_browser.cpp).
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
  void bbnStatusRefreshClick(vcl::TObject* Sender);

  // The station list of an access point (station_list.cpp).
  void bbnStaRefreshClick(vcl::TObject* Sender);
  bool QueryStations();
  void FillStationList();

  // Resizing and the hover effect of the blocks.
  void slrKQ640PlusCanResize(vcl::TObject* Sender, int& NewSize, bool& Accept);
  void slrKQ640PlusMoved(vcl::TObject* Sender);
  void lvwApBrowserColumnClick(vcl::TObject* Sender, vcl::TListColumn* Column);
  void pnlInforBGGenMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void gbxInfGenMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void pnlConfBGGenMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void pnlConfBGIEEE80211MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void pnlConfBGStatusMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void gbxConfGenMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void pnlKQ640PlusMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void pnlBottomMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void pnlConfBGEncryMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void gbxConfEncryMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void pnlConfWMMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void gbxWdsModeMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void pnlConfBGACMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void gbxConfAccessControlMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void pnlConfBGSNMPMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void gbxConfSNMPMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void pnlConfBGLogMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void gbxConfLogMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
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
  void FormActivate(vcl::TObject* Sender);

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

  // What the code shared by both configuration windows reaches under one
  // name in both.
  vcl::TTreeView* PageTree() const { return tvwKQ640Plus; }
  vcl::TImageList* ButtonImages() const { return kq640PlusBtnImageList; }
  vcl::TPanel* TitlePanel() const { return pnlKQ640Plus; }
  vcl::TSplitter* PageSplitter() const { return slrKQ640Plus; }
  vcl::TStatusBar* PageStatusBar() const { return sbrKQ640Plus; }
  // The state of this window's unit.
  static WindowUnitState& UnitState();
  // Shows the page of the node as the tree's change handler does.
  void ShowPageOfNode(vcl::TTreeNode* node);

 private:
  // The glyphs of the bit buttons that are enabled before the first showing.
  void PutStartGlyphs();
  // Fills the current-address fields while the store is shown.
  void ShowCurrentAddresses(bool dhcpEnabled);
};

// The window, made by the program's start.
extern TfmKQ640Plus* fmKQ640Plus;

}  // namespace config
