// The bindings of everything both configuration windows share: their
// components (ConfigWindowFieldBindings) and the handlers of
// ConfigWindowHandlers, for a window class's Binding() table to go on from
// with its own components and handlers:
//
//   static const auto binding = ConfigWindowBindings<TfmKQ642>()
//       .Field("pnlKQ642", &TfmKQ642::pnlKQ642)
//       ...
//       .Handler("FormCreate", &TfmKQ642::FormCreate)
//       ...
#pragma once

#include "config/shared/window_field_bindings.h"
#include "config/shared/window_handlers.h"
#include "vcl/loader/bindings.h"

namespace config {

// Builds a name-to-member table for a window class W: it starts from the table of shared
// components, appends one entry per shared event handler, and returns the result by value so that
// W's Binding() can chain its own entries onto it. W has to derive from ConfigWindowHandlers<W>,
// because the entries point at members of that base and are meant to run on a W. The bodies are
// not needed here, only their declarations, but taking a member's address requires that
// ConfigWindowHandlers<W> is instantiated somewhere in the program; otherwise the link fails.
template <class W>
vcl::Bindings<W> ConfigWindowBindings() {
  using H = ConfigWindowHandlers<W>;
  // The component table is already typed for W, so this gives a separate copy for each window
  // class, and entries added below for one window do not show up in the other's. Components come
  // first and handlers are added to the same object, which leaves the caller with one table for
  // both.
  vcl::Bindings<W> binding = ConfigWindowFieldBindings<W>();
  // The text and the member pointer are two separate arguments, so the compiler checks that the
  // member exists but not that the text matches it: a renamed handler needs both edited. Writing
  // &H:: picks the shared body even if W declares a method of the same name. A handler bound this
  // way must not be overloaded, or its address could become ambiguous. Handlers that W supplies
  // itself, such as cbxWirelessModeChange, cbxCountryChange and btnAddMACClick, are left for W's
  // own table.
  binding.Handler("FormCanResize", &H::FormCanResize)
      .Handler("FormActivate", &H::FormActivate)
      .Handler("bbnUndoClick", &H::bbnUndoClick)
      .Handler("edtApNameChange", &H::edtApNameChange)
      .Handler("edtESSIDChange", &H::edtESSIDChange)
      .Handler("cbxChannelChange", &H::cbxChannelChange)
      .Handler("cbxRateChange", &H::cbxRateChange)
      .Handler("cbxAuthTypeChange", &H::cbxAuthTypeChange)
      .Handler("edtNewPasswordChange", &H::edtNewPasswordChange)
      .Handler("edtWPAPSKChange", &H::edtWPAPSKChange)
      .Handler("rgpWEPKEYClick", &H::rgpWEPKEYClick)
      .Handler("edtKey1Change", &H::edtKey1Change)
      .Handler("edtKey2Change", &H::edtKey2Change)
      .Handler("edtKey3Change", &H::edtKey3Change)
      .Handler("edtKey4Change", &H::edtKey4Change)
      .Handler("metIpAddress2Change", &H::metIpAddress2Change)
      .Handler("metSubnetMask2Change", &H::metSubnetMask2Change)
      .Handler("metGateway2Change", &H::metGateway2Change)
      .Handler("metIpAddress1Change", &H::metIpAddress1Change)
      .Handler("metSubnetMask1Change", &H::metSubnetMask1Change)
      .Handler("metGateway1Change", &H::metGateway1Change)
      .Handler("cbxMacCloneClick", &H::cbxMacCloneClick)
      .Handler("ChangeConfig", &H::ChangeConfig)
      .Handler("cbxWirelessModeSelect", &H::cbxWirelessModeSelect)
      .Handler("cbxNetworkTypeSelect", &H::cbxNetworkTypeSelect)
      .Handler("cbxModeSelect", &H::cbxModeSelect)
      .Handler("cbxCountrySelect", &H::cbxCountrySelect)
      .Handler("cbxRateSelect", &H::cbxRateSelect)
      .Handler("cbxChannelSelect", &H::cbxChannelSelect)
      .Handler("cbxWepModeSelect", &H::cbxWepModeSelect)
      .Handler("cbxAuthTypeSelect", &H::cbxAuthTypeSelect)
      .Handler("cbxWepModeChange", &H::cbxWepModeChange)
      .Handler("cbxModeChange", &H::cbxModeChange)
      .Handler("rgpKeyFormatClick", &H::rgpKeyFormatClick)
      .Handler("ckbAnyIPClick", &H::ckbAnyIPClick)
      .Handler("rgpAccessControlClick", &H::rgpAccessControlClick)
      .Handler("edtKey1KeyPress", &H::edtKey1KeyPress)
      .Handler("edtKey2KeyPress", &H::edtKey2KeyPress)
      .Handler("edtKey3KeyPress", &H::edtKey3KeyPress)
      .Handler("edtKey4KeyPress", &H::edtKey4KeyPress)
      .Handler("metIpAddress2KeyPress", &H::metIpAddress2KeyPress)
      .Handler("metSubnetMask2KeyPress", &H::metSubnetMask2KeyPress)
      .Handler("bbnOpenFileClick", &H::bbnOpenFileClick)
      .Handler("bbnGoClick", &H::bbnGoClick)
      .Handler("btnSaveSettingsClick", &H::btnSaveSettingsClick)
      .Handler("btnLoadSettingsClick", &H::btnLoadSettingsClick)
      .Handler("btnRefreshClick", &H::btnRefreshClick)
      .Handler("lvwApBrowserSelectItem", &H::lvwApBrowserSelectItem)
      .Handler("lvwApBrowserClick", &H::lvwApBrowserClick)
      .Handler("lvwApBrowserColumnClick", &H::lvwApBrowserColumnClick)
      .Handler("bbnStatusRefreshClick", &H::bbnStatusRefreshClick)
      .Handler("pnlInforBGGenMouseMove", &H::pnlInforBGGenMouseMove)
      .Handler("gbxInfGenMouseMove", &H::gbxInfGenMouseMove)
      .Handler("pnlConfBGGenMouseMove", &H::pnlConfBGGenMouseMove)
      .Handler("pnlConfBGIEEE80211MouseMove", &H::pnlConfBGIEEE80211MouseMove)
      .Handler("pnlConfBGStatusMouseMove", &H::pnlConfBGStatusMouseMove)
      .Handler("gbxConfGenMouseMove", &H::gbxConfGenMouseMove)
      .Handler("pnlBottomMouseMove", &H::pnlBottomMouseMove)
      .Handler("pnlConfBGEncryMouseMove", &H::pnlConfBGEncryMouseMove)
      .Handler("gbxConfEncryMouseMove", &H::gbxConfEncryMouseMove)
      .Handler("pnlConfBGACMouseMove", &H::pnlConfBGACMouseMove)
      .Handler("gbxConfAccessControlMouseMove", &H::gbxConfAccessControlMouseMove)
      .Handler("pnlConfBGParamMouseMove", &H::pnlConfBGParamMouseMove)
      .Handler("pnlConfBGHiddenAPMouseMove", &H::pnlConfBGHiddenAPMouseMove)
      .Handler("pnlConfBGAnyipMouseMove", &H::pnlConfBGAnyipMouseMove)
      .Handler("gbxConfAdvancedMouseMove", &H::gbxConfAdvancedMouseMove)
      .Handler("pnlTcpipBGGenMouseMove", &H::pnlTcpipBGGenMouseMove)
      .Handler("gbxTcpIpGenMouseMove", &H::gbxTcpIpGenMouseMove)
      .Handler("pnlFwBGUpgradeMouseMove", &H::pnlFwBGUpgradeMouseMove)
      .Handler("gbxFwUpgradeMouseMove", &H::gbxFwUpgradeMouseMove)
      .Handler("pnlConfBGAdminMouseMove", &H::pnlConfBGAdminMouseMove)
      .Handler("gbxAdPasswordMouseMove", &H::gbxAdPasswordMouseMove)
      .Handler("pnlLogoutMouseMove", &H::pnlLogoutMouseMove)
      .Handler("gbxLogoutMouseMove", &H::gbxLogoutMouseMove)
      .Handler("bbnApplyClick", &H::bbnApplyClick)
      .Handler("bbnDefaultClick", &H::bbnDefaultClick)
      .Handler("btnDeleteMACClick", &H::btnDeleteMACClick)
      .Handler("metMacKeyPress", &H::metMacKeyPress)
      .Handler("btnGenerateClick", &H::btnGenerateClick)
      .Handler("bbnOKClick", &H::bbnOKClick)
      .Handler("bbnCancelClick", &H::bbnCancelClick)
      .Handler("FormCloseQuery", &H::FormCloseQuery);
  // The value of the long chain above is dropped and the local is returned, so the function relies
  // on Handler changing the table in place and handing back that same table for the next call.
  return binding;
}

}  // namespace config
