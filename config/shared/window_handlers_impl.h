// The bodies of the handlers and steps that both configuration windows share
// (window_handlers.h): each hands the window to the shared body of its duty,
// the unit state coming through W::UnitState(). Included only by the file
// that instantiates ConfigWindowHandlers for a window.
#pragma once

#include <QString>

#include "config/kq640/value_tables.h"
#include "config/shared/access_list.h"
#include "config/shared/ap_browser_steps.h"
#include "config/shared/apply_settings.h"
#include "config/shared/busy_state.h"
#include "config/shared/control_looks.h"
#include "config/shared/dependent_controls.h"
#include "config/shared/factory_defaults.h"
#include "config/shared/firmware_upgrade_steps.h"
#include "config/shared/heartbeat_steps.h"
#include "config/shared/logout_page.h"
#include "config/shared/page_groups.h"
#include "config/shared/page_hover.h"
#include "config/shared/settings_file_steps.h"
#include "config/shared/show_settings.h"
#include "config/shared/wep_key_generation.h"
#include "config/shared/window_handlers.h"
#include "config/shared/window_resize.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/group_box.h"
#include "vcl/controls/scroll_box.h"
#include "vcl/misc/timer.h"

namespace config {

// Form events.

template <class W>
void ConfigWindowHandlers<W>::FormCanResize(vcl::TObject*, int& NewWidth, int& NewHeight, bool&) {
  // Both sizes are references, so the helper can correct the proposed size before it takes effect.
  // The Resize flag is left alone, which means this handler adjusts a resize but does not refuse
  // one.
  KeepMinimumWindowSize(NewWidth, NewHeight);
}

// Activation needs no work, but the method has to exist because ConfigWindowBindings takes its
// address; removing it means removing that entry as well.
template <class W>
void ConfigWindowHandlers<W>::FormActivate(vcl::TObject*) {}

template <class W>
void ConfigWindowHandlers<W>::bbnUndoClick(vcl::TObject* Sender) {
  ShowStoredSettingsAgain(window(), Sender);
}

// Change tracking.

template <class W>
void ConfigWindowHandlers<W>::MarkWhenUserChange() {
  // Both conditions must hold: Loading belongs to the window, while SuppressChanges lives in the
  // unit state of the window class. If the program fills edtApName while Loading is 1, the change
  // event still arrives, 1 == 0 is false, and Apply stays as it was. MarkModified is called
  // through window() so that a version declared by W would be the one used.
  if (Loading == 0 && W::UnitState().SuppressChanges == 0) window().MarkModified();
}

// This handler and the similar ones that follow do not look at Sender or compare the new text with
// the stored value. Typing a character and deleting it again therefore still leaves the window
// marked as modified.
template <class W>
void ConfigWindowHandlers<W>::edtApNameChange(vcl::TObject*) {
  MarkWhenUserChange();
}

template <class W>
void ConfigWindowHandlers<W>::edtESSIDChange(vcl::TObject*) {
  MarkWhenUserChange();
}

template <class W>
void ConfigWindowHandlers<W>::cbxChannelChange(vcl::TObject*) {
  MarkWhenUserChange();
}

template <class W>
void ConfigWindowHandlers<W>::cbxRateChange(vcl::TObject*) {
  MarkWhenUserChange();
}

template <class W>
void ConfigWindowHandlers<W>::cbxAuthTypeChange(vcl::TObject*) {
  MarkWhenUserChange();
}

template <class W>
void ConfigWindowHandlers<W>::edtNewPasswordChange(vcl::TObject*) {
  MarkWhenUserChange();
}

template <class W>
void ConfigWindowHandlers<W>::edtWPAPSKChange(vcl::TObject*) {
  MarkWhenUserChange();
}

template <class W>
void ConfigWindowHandlers<W>::rgpWEPKEYClick(vcl::TObject*) {
  MarkWhenUserChange();
}

template <class W>
void ConfigWindowHandlers<W>::edtKey1Change(vcl::TObject*) {
  MarkWhenUserChange();
}

template <class W>
void ConfigWindowHandlers<W>::edtKey2Change(vcl::TObject*) {
  MarkWhenUserChange();
}

template <class W>
void ConfigWindowHandlers<W>::edtKey3Change(vcl::TObject*) {
  MarkWhenUserChange();
}

template <class W>
void ConfigWindowHandlers<W>::edtKey4Change(vcl::TObject*) {
  MarkWhenUserChange();
}

template <class W>
void ConfigWindowHandlers<W>::metIpAddress2Change(vcl::TObject*) {
  MarkWhenUserChange();
}

template <class W>
void ConfigWindowHandlers<W>::metSubnetMask2Change(vcl::TObject*) {
  MarkWhenUserChange();
}

template <class W>
void ConfigWindowHandlers<W>::metGateway2Change(vcl::TObject*) {
  MarkWhenUserChange();
}

template <class W>
void ConfigWindowHandlers<W>::metIpAddress1Change(vcl::TObject*) {
  MarkWhenUserChange();
}

template <class W>
void ConfigWindowHandlers<W>::metSubnetMask1Change(vcl::TObject*) {
  MarkWhenUserChange();
}

template <class W>
void ConfigWindowHandlers<W>::metGateway1Change(vcl::TObject*) {
  MarkWhenUserChange();
}

template <class W>
void ConfigWindowHandlers<W>::cbxMacCloneClick(vcl::TObject*) {
  MarkWhenUserChange();
}

template <class W>
void ConfigWindowHandlers<W>::ChangeConfig(vcl::TObject*) {
  // The guard sits inside the call, so code that runs this handler directly after laying out
  // fields does not mark the window while the controls are being filled.
  MarkWhenUserChange();
}

template <class W>
void ConfigWindowHandlers<W>::cbxWirelessModeSelect(vcl::TObject* Sender) {
  // cbxWirelessModeChange is declared by W and not by this template, so the call has to go through
  // window(); a plain call would not find it. The network type and country lists below follow the
  // same rule, while cbxModeSelect can call its change handler directly because that one is a
  // member here.
  window().cbxWirelessModeChange(Sender);
}

template <class W>
void ConfigWindowHandlers<W>::cbxNetworkTypeSelect(vcl::TObject* Sender) {
  window().cbxNetworkTypeChange(Sender);
}

template <class W>
void ConfigWindowHandlers<W>::cbxModeSelect(vcl::TObject* Sender) {
  cbxModeChange(Sender);
}

template <class W>
void ConfigWindowHandlers<W>::cbxCountrySelect(vcl::TObject* Sender) {
  window().cbxCountryChange(Sender);
}

template <class W>
void ConfigWindowHandlers<W>::cbxRateSelect(vcl::TObject* Sender) {
  // The pick ends in MarkWhenUserChange by way of cbxRateChange, so it obeys the same two
  // conditions as any other change.
  cbxRateChange(Sender);
}

template <class W>
void ConfigWindowHandlers<W>::cbxChannelSelect(vcl::TObject* Sender) {
  cbxChannelChange(Sender);
}

template <class W>
void ConfigWindowHandlers<W>::cbxWepModeSelect(vcl::TObject* Sender) {
  cbxWepModeChange(Sender);
}

template <class W>
void ConfigWindowHandlers<W>::cbxAuthTypeSelect(vcl::TObject* Sender) {
  cbxAuthTypeChange(Sender);
}

// Dependent controls.

template <class W>
void ConfigWindowHandlers<W>::cbxWepModeChange(vcl::TObject* Sender) {
  SecurityModeChanged(window(), Sender);
}

template <class W>
void ConfigWindowHandlers<W>::cbxModeChange(vcl::TObject*) {
  // The count is taken from the kq640 tables whichever window W is, so a change to that constant
  // reaches both windows.
  BgModeChanged(window(), kq640::kBOnlyRateCount);
}

template <class W>
void ConfigWindowHandlers<W>::rgpKeyFormatClick(vcl::TObject*) {
  KeyFormatChanged(window());
}

template <class W>
void ConfigWindowHandlers<W>::ckbAnyIPClick(vcl::TObject* Sender) {
  AnyIpChanged(window(), Sender);
}

template <class W>
void ConfigWindowHandlers<W>::rgpAccessControlClick(vcl::TObject* Sender) {
  AccessControlChanged(window(), Sender);
}

template <class W>
void ConfigWindowHandlers<W>::edtKey1KeyPress(vcl::TObject*, vcl::Char& Key) {
  // Key is passed on by reference because a VCL key press handler rejects a character by changing
  // Key, normally to 0. A copy would let the rejected character through to the field.
  FilterKeyCharacter(window(), Key);
}

template <class W>
void ConfigWindowHandlers<W>::edtKey2KeyPress(vcl::TObject* Sender, vcl::Char& Key) {
  // Fields 2 to 4 forward to the handler of field 1, so the four key fields cannot drift apart in
  // what they accept. Key stays the same reference all the way down.
  edtKey1KeyPress(Sender, Key);
}

template <class W>
void ConfigWindowHandlers<W>::edtKey3KeyPress(vcl::TObject* Sender, vcl::Char& Key) {
  edtKey1KeyPress(Sender, Key);
}

template <class W>
void ConfigWindowHandlers<W>::edtKey4KeyPress(vcl::TObject* Sender, vcl::Char& Key) {
  edtKey1KeyPress(Sender, Key);
}

template <class W>
void ConfigWindowHandlers<W>::metIpAddress2KeyPress(vcl::TObject*, vcl::Char& Key) {
  // 13 is the carriage return that Enter produces. Focus moves from address to subnet mask and, in
  // the next handler, from mask to gateway, where the chain ends. Any other key passes unchanged.
  if (Key == 13) metSubnetMask2->SetFocus();
}

template <class W>
void ConfigWindowHandlers<W>::metSubnetMask2KeyPress(vcl::TObject*, vcl::Char& Key) {
  if (Key == 13) metGateway2->SetFocus();
}

// Firmware upgrade, the settings file, the AP browser and the link status.

template <class W>
void ConfigWindowHandlers<W>::bbnOpenFileClick(vcl::TObject*) {
  firmware::ChooseImageFile(window());
}

template <class W>
void ConfigWindowHandlers<W>::bbnGoClick(vcl::TObject*) {
  firmware::Go(window());
}

template <class W>
void ConfigWindowHandlers<W>::btnSaveSettingsClick(vcl::TObject*) {
  settings_file::Save(window());
}

template <class W>
void ConfigWindowHandlers<W>::btnLoadSettingsClick(vcl::TObject*) {
  settings_file::Load(window());
}

template <class W>
void ConfigWindowHandlers<W>::btnRefreshClick(vcl::TObject*) {
  // The login flag is kept in the unit state and not in the window, so it is handed over
  // separately.
  ap_browser::Refresh(window(), W::UnitState().HeartbeatLoggedIn);
}

template <class W>
void ConfigWindowHandlers<W>::lvwApBrowserSelectItem(vcl::TObject*, vcl::TListItem* Item, bool) {
  // The VCL raises this event for a row that loses the selection as well as for one that gains it.
  // The Selected flag is not passed on, so SelectItem is called in both cases and gets only the
  // row.
  ap_browser::SelectItem(window(), Item);
}

template <class W>
void ConfigWindowHandlers<W>::lvwApBrowserClick(vcl::TObject*) {
  ap_browser::Click(window());
}

// A click on a column header changes nothing, so the rows keep their order. The method is still
// needed for its entry in the binding table.
template <class W>
void ConfigWindowHandlers<W>::lvwApBrowserColumnClick(vcl::TObject*, vcl::TListColumn*) {}

template <class W>
void ConfigWindowHandlers<W>::bbnStatusRefreshClick(vcl::TObject*) {
  window().ShowLinkStatus();
}

// The hover effect.

template <class W>
void ConfigWindowHandlers<W>::pnlInforBGGenMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  // Moves over the panel run the On half of the effect and moves over the group box gbxInfGen run
  // the Off half. No state is kept here, so the call is repeated for every mouse move event and
  // not just once on entry.
  PageHover<W>::OnInformation(window());
}

template <class W>
void ConfigWindowHandlers<W>::gbxInfGenMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<W>::OffInformation(window());
}

template <class W>
void ConfigWindowHandlers<W>::pnlConfBGGenMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<W>::OnGeneral(window());
}

template <class W>
void ConfigWindowHandlers<W>::pnlConfBGIEEE80211MouseMove(vcl::TObject*, vcl::TShiftState, int,
                                                          int) {
  PageHover<W>::OnIeee80211(window());
}

template <class W>
void ConfigWindowHandlers<W>::pnlConfBGStatusMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<W>::OnStatus(window());
}

template <class W>
void ConfigWindowHandlers<W>::gbxConfGenMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  // One Off call serves the three blocks of this page: General, IEEE80211 and Status each have
  // their own On call, but leaving any of them ends here.
  PageHover<W>::OffGeneral(window());
}

template <class W>
void ConfigWindowHandlers<W>::pnlBottomMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  // The bottom panel ends the General page's effect too, so it also stops when the pointer reaches
  // this panel without a move being reported over gbxConfGen.
  PageHover<W>::OffGeneral(window());
}

template <class W>
void ConfigWindowHandlers<W>::pnlConfBGEncryMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<W>::OnEncryption(window());
}

template <class W>
void ConfigWindowHandlers<W>::gbxConfEncryMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<W>::OffEncryption(window());
}

template <class W>
void ConfigWindowHandlers<W>::pnlConfBGACMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<W>::OnAccessControl(window());
}

template <class W>
void ConfigWindowHandlers<W>::gbxConfAccessControlMouseMove(vcl::TObject*, vcl::TShiftState, int,
                                                            int) {
  PageHover<W>::OffAccessControl(window());
}

template <class W>
void ConfigWindowHandlers<W>::pnlConfBGParamMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<W>::OnParameters(window());
}

template <class W>
void ConfigWindowHandlers<W>::pnlConfBGHiddenAPMouseMove(vcl::TObject*, vcl::TShiftState, int,
                                                         int) {
  PageHover<W>::OnHiddenAp(window());
}

template <class W>
void ConfigWindowHandlers<W>::pnlConfBGAnyipMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<W>::OnAnyIp(window());
}

template <class W>
void ConfigWindowHandlers<W>::gbxConfAdvancedMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  // As on the General page, one Off call covers several blocks, here Parameters, Hidden AP and Any
  // IP.
  PageHover<W>::OffAdvanced(window());
}

template <class W>
void ConfigWindowHandlers<W>::pnlTcpipBGGenMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<W>::OnTcpIp(window());
}

template <class W>
void ConfigWindowHandlers<W>::gbxTcpIpGenMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<W>::OffTcpIp(window());
}

template <class W>
void ConfigWindowHandlers<W>::pnlFwBGUpgradeMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<W>::OnUpgrade(window());
}

template <class W>
void ConfigWindowHandlers<W>::gbxFwUpgradeMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<W>::OffUpgrade(window());
}

template <class W>
void ConfigWindowHandlers<W>::pnlConfBGAdminMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<W>::OnPassword(window());
}

template <class W>
void ConfigWindowHandlers<W>::gbxAdPasswordMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<W>::OffPassword(window());
}

template <class W>
void ConfigWindowHandlers<W>::pnlLogoutMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<W>::OnLogout(window());
}

template <class W>
void ConfigWindowHandlers<W>::gbxLogoutMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<W>::OffLogout(window());
}

// Apply, factory defaults, the access-control list, the WEP keys, the
// Logout page and closing.

template <class W>
void ConfigWindowHandlers<W>::bbnApplyClick(vcl::TObject*) {
  RunApply(window());
}

template <class W>
void ConfigWindowHandlers<W>::bbnDefaultClick(vcl::TObject*) {
  RunFactoryDefaults(window());
}

template <class W>
void ConfigWindowHandlers<W>::btnDeleteMACClick(vcl::TObject*) {
  DeleteAccessListRow(window());
}

template <class W>
void ConfigWindowHandlers<W>::metMacKeyPress(vcl::TObject* Sender, vcl::Char& Key) {
  // Enter takes the same route as the Add button, so whatever btnAddMACClick checks applies to
  // both. That method belongs to W, hence the call through window().
  if (Key == 13) window().btnAddMACClick(Sender);
}

template <class W>
void ConfigWindowHandlers<W>::btnGenerateClick(vcl::TObject*) {
  GenerateWindowWepKeys(window(), W::UnitState().WindowSystem);
}

template <class W>
void ConfigWindowHandlers<W>::bbnOKClick(vcl::TObject*) {
  LogOutAndClose(window());
}

template <class W>
void ConfigWindowHandlers<W>::bbnCancelClick(vcl::TObject*) {
  // The page to go back to comes from PreviousNode in the unit state, since the window itself does
  // not hold it here.
  ReturnFromLogout(window(), W::UnitState().PreviousNode);
}

template <class W>
void ConfigWindowHandlers<W>::FormCloseQuery(vcl::TObject* Sender, bool& CanClose) {
  // CanClose is a reference that the VCL reads after the handler returns: false keeps the window
  // open. The logout node is supplied so that the close box can lead to the Logout page instead of
  // closing.
  QueryClose(window(), Sender, CanClose, W::UnitState().LogoutNode, W::UnitState().WindowSystem);
}

// The pages that both windows show alike.

template <class W>
void ConfigWindowHandlers<W>::ShowPageInformation() {
  ShowPageGroup(gbxInfGen);
}

template <class W>
void ConfigWindowHandlers<W>::ShowPageEncryption() {
  // Only the pass phrase field is emptied; the key fields are separate controls and keep their
  // contents. This class has no change handler for edtPassphrase, so clearing it does not mark the
  // window through the shared code.
  edtPassphrase->SetText(QString());  // the pass-phrase is never shown again
  ShowPageGroup(gbxConfEncry);
  // The fit follows ShowPageGroup here and on the access control and advanced pages; the other
  // pages in this class are shown without it.
  FitPageToSmallScreen(gbxConfEncry, MainScrollBox);
}

template <class W>
void ConfigWindowHandlers<W>::ShowPageAccessControl() {
  ShowPageGroup(gbxConfAccessControl);
  FitPageToSmallScreen(gbxConfAccessControl, MainScrollBox);
}

template <class W>
void ConfigWindowHandlers<W>::ShowPageParameterLog() {
  ShowPageGroup(gbxConfLog);
}

template <class W>
void ConfigWindowHandlers<W>::ShowPageAdvanced() {
  ShowPageGroup(gbxConfAdvanced);
  FitPageToSmallScreen(gbxConfAdvanced, MainScrollBox);
}

template <class W>
void ConfigWindowHandlers<W>::ShowPageApBrowser() {
  // Column headers appear only in the report style, so the style and the headers are both set
  // before the page is shown. Setting them on each visit means the page does not depend on what
  // the list looked like before.
  lvwApBrowser->SetViewStyle(vcl::vsReport);
  lvwApBrowser->SetShowColumnHeaders(true);
  ShowPageGroup(gbxStatApBrowser);
}

template <class W>
void ConfigWindowHandlers<W>::ShowPageUpgrade() {
  ShowPageGroup(gbxFwUpgrade);
}

template <class W>
void ConfigWindowHandlers<W>::ShowPagePassword() {
  ShowPageGroup(gbxAdPassword);
}

template <class W>
void ConfigWindowHandlers<W>::ShowPageLogout() {
  ShowPageGroup(gbxLogout);
  // This has to come after ShowPageGroup, because a control on a page that is still hidden cannot
  // take the focus.
  bbnOK->SetFocus();  // Enter logs out
}

// The stored settings, change tracking and the key fields.

template <class W>
void ConfigWindowHandlers<W>::ReloadControls() {
  window().LoadControlsFromSettings();
}

template <class W>
void ConfigWindowHandlers<W>::MarkModified() {
  // These are positions in the image list that W returns from ButtonImages: picture 0 goes on
  // Apply and picture 1 on Undo. Reordering that list means changing these numbers.
  constexpr int kApplyGlyph = 0;
  constexpr int kUndoGlyph = 1;
  OpenButton(bbnApply, window().ButtonImages(), kApplyGlyph);
  OpenButton(bbnUndo, window().ButtonImages(), kUndoGlyph);
}

template <class W>
void ConfigWindowHandlers<W>::ClearModified() {
  // Only the two buttons change; neither the control contents nor the stored settings are touched.
  // Apply and Undo are greyed together, just as MarkModified opens them together, so that both
  // give the same answer about pending edits.
  GreyButton(bbnApply);
  GreyButton(bbnUndo);
}

template <class W>
void ConfigWindowHandlers<W>::UpdateKeyFields() {
  UpdateWepKeyFields(window());
}

// The device operations: firmware upgrade, the settings file, the site
// survey, the heartbeat's interval and the link status, Apply and factory
// defaults.

template <class W>
bool ConfigWindowHandlers<W>::UploadFirmware(LocalFileReader& file) {
  return firmware::Upload(window(), file);
}

template <class W>
bool ConfigWindowHandlers<W>::DownloadSettingsFile(LocalFileWriter& file) {
  return settings_file::Download(window(), file);
}

template <class W>
bool ConfigWindowHandlers<W>::UploadSettingsFile(LocalFileReader& file) {
  return settings_file::Upload(window(), file);
}

template <class W>
bool ConfigWindowHandlers<W>::RunSiteSurvey() {
  return ap_browser::RunSurvey(window());
}

template <class W>
bool ConfigWindowHandlers<W>::SetHeartInterval() {
  return heartbeat::SetInterval(window());
}

template <class W>
void ConfigWindowHandlers<W>::ShowLinkStatus() {
  heartbeat::ShowLinkStatus(window());
}

template <class W>
bool ConfigWindowHandlers<W>::SendSettings(std::span<const uint8_t> list, size_t length) {
  // The span does not own its bytes, so the caller's buffer must stay alive until this call
  // returns.
  return SendWindowSettings(window(), list, length);
}

template <class W>
bool ConfigWindowHandlers<W>::FailTakeOver(uint32_t messageKind) {
  // The result is false, so a caller can report the refusal and leave with that value in a single
  // return statement.
  return ReportFailedTakeOver(window(), messageKind);
}

template <class W>
void ConfigWindowHandlers<W>::DisableDuringApply() {
  LockApBrowser(window());
}

template <class W>
void ConfigWindowHandlers<W>::RestoreFactoryDefaults() {
  RestoreWindowFactoryDefaults(window());
}

// The busy state and the heartbeat around a device operation.

template <class W>
void ConfigWindowHandlers<W>::EnterBusy() {
  // SuppressChanges is the same unit state value that MarkWhenUserChange tests. While it is
  // nonzero, a change event from edtESSID still runs its handler, but the window is not marked.
  EnterBusyState(window(), W::UnitState().SuppressChanges);
}

template <class W>
void ConfigWindowHandlers<W>::LeaveBusy() {
  // Every path that entered the busy state has to come through here, including the failing ones.
  // Otherwise SuppressChanges would stay set and later edits by the user would no longer enable
  // Apply.
  LeaveBusyState(window(), W::UnitState().SuppressChanges);
}

template <class W>
void ConfigWindowHandlers<W>::StartOperation() {
  EnterBusy();
}

template <class W>
void ConfigWindowHandlers<W>::FinishOperation() {
  LeaveBusy();
}

// Failure and success leave the busy state in the same way, and nothing is shown to the user here,
// so an error message is up to the caller.
template <class W>
void ConfigWindowHandlers<W>::FailOperation() {
  LeaveBusy();
}

template <class W>
void ConfigWindowHandlers<W>::StopHeartbeat() {
  // Disabling the timer leaves its Tag alone, so a skip marker that was set earlier survives the
  // pause.
  HeartTimer->SetEnabled(false);
}

template <class W>
void ConfigWindowHandlers<W>::StartHeartbeat() {
  HeartTimer->SetEnabled(true);
}

template <class W>
void ConfigWindowHandlers<W>::StartHeartbeat(int skipMarker) {
  // The marker is stored before the timer is enabled, so no tick can run with the old value.
  // StartHeartbeat(3), for example, sets Tag to 3 and then starts the timer; the overload without
  // an argument would have started it with whatever Tag held.
  HeartTimer->SetTag(skipMarker);
  StartHeartbeat();
}

}  // namespace config
