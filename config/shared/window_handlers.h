// The event handlers and the steps that both configuration windows have with
// the same body, declared and bound once. ConfigWindowHandlers<W> sits
// between ConfigWindowFields and the window class W (class TfmKQ642 : public
// ConfigWindowHandlers<TfmKQ642>); each method hands the window to the shared
// body of its duty. The window keeps the handlers and steps whose bodies
// differ (the change handlers of the lists, the page table, the layout, the
// element list, the heartbeat's tick, ...). The bodies are in
// window_handlers_impl.h, instantiated once for each window by the window's
// construction file; ConfigWindowBindings (window_handler_bindings.h) binds
// the handlers by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "config/shared/window_fields.h"

namespace vcl {
class TListColumn;
class TListItem;
}  // namespace vcl

namespace config {

class LocalFileReader;
class LocalFileWriter;

template <class W>
class ConfigWindowHandlers : public ConfigWindowFields {
 public:
  using ConfigWindowFields::ConfigWindowFields;

  // Form events.
  void FormCanResize(vcl::TObject* Sender, int& NewWidth, int& NewHeight, bool& Resize);
  void FormActivate(vcl::TObject* Sender);

  // Undo: the stored settings shown again.
  void bbnUndoClick(vcl::TObject* Sender);

  // Change tracking: the fields whose change only marks the window.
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
  // The shared handler of the Advanced and Any IP fields (and of the KQ640
  // window's SNMP fields), also run by the check boxes and radio groups
  // after they laid out their fields.
  void ChangeConfig(vcl::TObject* Sender);
  // A pick by the user in a drop-down list reaches the window's change
  // handler of the list only through these.
  void cbxWirelessModeSelect(vcl::TObject* Sender);
  void cbxNetworkTypeSelect(vcl::TObject* Sender);
  void cbxModeSelect(vcl::TObject* Sender);
  void cbxCountrySelect(vcl::TObject* Sender);
  void cbxRateSelect(vcl::TObject* Sender);
  void cbxChannelSelect(vcl::TObject* Sender);
  void cbxWepModeSelect(vcl::TObject* Sender);
  void cbxAuthTypeSelect(vcl::TObject* Sender);

  // Dependent controls (the wireless mode, network type and country stay
  // with each window).
  void cbxWepModeChange(vcl::TObject* Sender);
  void cbxModeChange(vcl::TObject* Sender);
  void rgpKeyFormatClick(vcl::TObject* Sender);
  void ckbAnyIPClick(vcl::TObject* Sender);
  void rgpAccessControlClick(vcl::TObject* Sender);
  // With hexadecimal keys the key fields take only hexadecimal digits and
  // Backspace; Enter in an address field moves on to the next one.
  void edtKey1KeyPress(vcl::TObject* Sender, vcl::Char& Key);
  void edtKey2KeyPress(vcl::TObject* Sender, vcl::Char& Key);
  void edtKey3KeyPress(vcl::TObject* Sender, vcl::Char& Key);
  void edtKey4KeyPress(vcl::TObject* Sender, vcl::Char& Key);
  void metIpAddress2KeyPress(vcl::TObject* Sender, vcl::Char& Key);
  void metSubnetMask2KeyPress(vcl::TObject* Sender, vcl::Char& Key);

  // Firmware upgrade, the settings file, the AP browser and the link status
  // (the KQ642 window has no status refresh button; nothing calls
  // bbnStatusRefreshClick there).
  void bbnOpenFileClick(vcl::TObject* Sender);
  void bbnGoClick(vcl::TObject* Sender);
  void btnSaveSettingsClick(vcl::TObject* Sender);
  void btnLoadSettingsClick(vcl::TObject* Sender);
  void btnRefreshClick(vcl::TObject* Sender);
  void lvwApBrowserSelectItem(vcl::TObject* Sender, vcl::TListItem* Item, bool Selected);
  void lvwApBrowserClick(vcl::TObject* Sender);
  void lvwApBrowserColumnClick(vcl::TObject* Sender, vcl::TListColumn* Column);
  void bbnStatusRefreshClick(vcl::TObject* Sender);

  // The hover effect of the blocks that both windows have.
  void pnlInforBGGenMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void gbxInfGenMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void pnlConfBGGenMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void pnlConfBGIEEE80211MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void pnlConfBGStatusMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
  void gbxConfGenMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y);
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

  // Apply, factory defaults, the access-control list (adding stays with each
  // window; Enter in the address field adds), the WEP keys made from the
  // pass phrase, the Logout page and closing: the close box during a session
  // shows the Logout page; its Yes ends the session and closes, its No goes
  // back.
  void bbnApplyClick(vcl::TObject* Sender);
  void bbnDefaultClick(vcl::TObject* Sender);
  void btnDeleteMACClick(vcl::TObject* Sender);
  void metMacKeyPress(vcl::TObject* Sender, vcl::Char& Key);
  void btnGenerateClick(vcl::TObject* Sender);
  void bbnOKClick(vcl::TObject* Sender);
  void bbnCancelClick(vcl::TObject* Sender);
  void FormCloseQuery(vcl::TObject* Sender, bool& CanClose);

  // The steps that the shared bodies and the window's own code call.
  //
  // The pages that both windows show alike.
  void ShowPageInformation();
  void ShowPageEncryption();
  void ShowPageAccessControl();
  void ShowPageParameterLog();
  void ShowPageAdvanced();
  void ShowPageApBrowser();
  void ShowPageUpgrade();
  void ShowPagePassword();
  void ShowPageLogout();

  // The stored settings shown again (the window's LoadControlsFromSettings).
  void ReloadControls();

  // Change tracking: the window counts as modified while Apply is enabled.
  void MarkModified();
  void ClearModified();

  // The key fields show a mask as long as a key of the chosen kind.
  void UpdateKeyFields();

  // Firmware upgrade: the transfer into "ap.img". True when every block was
  // written, whatever the device then answered to the take-over. Closes the
  // file.
  bool UploadFirmware(LocalFileReader& file);

  // The settings file "ap.cfg". True when the whole of it is in the file
  // under its chosen name.
  bool DownloadSettingsFile(LocalFileWriter& file);
  // True when every block was written; "ap.cfg" then stays open for the
  // take-over.
  bool UploadSettingsFile(LocalFileReader& file);

  // The site survey of the AP browser.
  bool RunSiteSurvey();

  // The heartbeat's interval and the link status of the General page.
  bool SetHeartInterval();
  void ShowLinkStatus();

  // Apply: the window checks every page, builds the set request's element
  // list and asks; SendSettings then logs in again, sets, and has the device
  // take the settings over, with a restart when the radio or its security
  // changed. A failed login, set or take-over leaves the window open with the
  // user's edits; a success closes it and starts a new search.
  bool SendSettings(std::span<const uint8_t> list, size_t length);
  // Reports a take-over the device refused and ends the busy state: false.
  bool FailTakeOver(uint32_t messageKind);
  // Locks the AP browser and Go around Apply and factory defaults (the
  // window's EnableAfterApply frees them).
  void DisableDuringApply();

  // Factory defaults: after a question the device puts its factory settings
  // back and restarts; the window closes and a new search starts.
  void RestoreFactoryDefaults();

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

 protected:
  // Marks the window modified when the user made the change: not while the
  // program fills the controls (Loading) or a device operation runs
  // (SuppressChanges).
  void MarkWhenUserChange();

 private:
  W& window() { return static_cast<W&>(*this); }
};

}  // namespace config
