// Construction of the KQ640 window: the stored description with its
// components and handlers, then the window state.
#include "config/kq640/fm_kq640plus.h"

#include "config/kq640/kq640_state.h"
#include "config/shared/window_field_bindings.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/check_box.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/group_box.h"
#include "vcl/controls/label.h"
#include "vcl/controls/panel.h"
#include "vcl/controls/radio_group.h"
#include "vcl/controls/splitter.h"
#include "vcl/controls/status_bar.h"
#include "vcl/loader/form_loader.h"
#include "vcl/misc/image_list.h"

namespace config {

// Builds the window object from a stored form description and brings it to the state in which its
// event handlers can work. Binding ties each component and event name of the description to a
// member, and the constructor hands that table to LoadForm before it touches a control. Button
// pictures and starting values come last, because the pictures need both the buttons and the image
// list from the description. The hover distances are kept in the kq640 state outside the object,
// so they are not per window. This pointer stays null until the code that makes the window assigns
// it; the constructor does not.
TfmKQ640Plus* fmKQ640Plus = nullptr;

// The text in each pair has to match the name in the stored description. The compiler checks that
// the member exists, but not that the text is spelled like it, so a renamed component or handler
// needs the description, the class and this table changed together. Handlers such as FormCanResize
// and bbnApplyClick are inherited from ConfigWindowHandlers and are still named through B.
// Signatures differ too: FormShow takes only the sender, tvwKQ640PlusChanging also a node and a
// bool by reference, and the MouseMove handlers a shift state and two coordinates.
const vcl::FormBinding& TfmKQ640Plus::Binding() {
  using B = TfmKQ640Plus;
  // The table is built on the first call and kept for the rest of the program, so later calls cost
  // only the return. Because auto drops a reference, the static holds an object of its own even
  // where a call in the chain returns a reference to the temporary it started from, which ends
  // with this statement.
  static const auto binding =
      ConfigWindowFieldBindings<B>()
          .Field("pnlKQ640Plus", &B::pnlKQ640Plus)
          .Field("sbrKQ640Plus", &B::sbrKQ640Plus)
          .Field("tvwKQ640Plus", &B::tvwKQ640Plus)
          .Field("slrKQ640Plus", &B::slrKQ640Plus)
          .Field("lblWebVer", &B::lblWebVer)
          .Field("lblWebVerText", &B::lblWebVerText)
          .Field("bbnStatusRefresh", &B::bbnStatusRefresh)
          .Field("gbxWdsMode", &B::gbxWdsMode)
          .Field("lblConfWM", &B::lblConfWM)
          .Field("lblwdsd", &B::lblwdsd)
          .Field("pnlConfWM", &B::pnlConfWM)
          .Field("rgpWDSMode", &B::rgpWDSMode)
          .Field("lblwdsmac1", &B::lblwdsmac1)
          .Field("EdtWDSMac1", &B::EdtWDSMac1)
          .Field("lblwdsmac2", &B::lblwdsmac2)
          .Field("EdtWDSMac2", &B::EdtWDSMac2)
          .Field("lblwdsmac3", &B::lblwdsmac3)
          .Field("EdtWDSMac3", &B::EdtWDSMac3)
          .Field("lblwdsmac4", &B::lblwdsmac4)
          .Field("EdtWDSMac4", &B::EdtWDSMac4)
          .Field("lblwdsnote", &B::lblwdsnote)
          .Field("gbxConfSNMP", &B::gbxConfSNMP)
          .Field("labSNMP1", &B::labSNMP1)
          .Field("lblConfSDSNMP", &B::lblConfSDSNMP)
          .Field("pnlConfBGSNMP", &B::pnlConfBGSNMP)
          .Field("ckbSNMP", &B::ckbSNMP)
          .Field("labTrapServer", &B::labTrapServer)
          .Field("edtTrapServer", &B::edtTrapServer)
          .Field("labReadOnly", &B::labReadOnly)
          .Field("edtReadOnly", &B::edtReadOnly)
          .Field("labReadWrite", &B::labReadWrite)
          .Field("edtReadWrite", &B::edtReadWrite)
          .Field("lblConfBGLog", &B::lblConfBGLog)
          .Field("pnlConfBGLog", &B::pnlConfBGLog)
          .Field("kq640PlusImageList", &B::kq640PlusImageList)
          .Field("kq640PlusBtnImageList", &B::kq640PlusBtnImageList)
          .Handler("FormCreate", &B::FormCreate)
          .Handler("FormShow", &B::FormShow)
          .Handler("FormResize", &B::FormResize)
          .Handler("FormCanResize", &B::FormCanResize)
          .Handler("FormCloseQuery", &B::FormCloseQuery)
          .Handler("FormActivate", &B::FormActivate)
          .Handler("bbnApplyClick", &B::bbnApplyClick)
          .Handler("bbnDefaultClick", &B::bbnDefaultClick)
          .Handler("btnAddMACClick", &B::btnAddMACClick)
          .Handler("btnDeleteMACClick", &B::btnDeleteMACClick)
          .Handler("metMacKeyPress", &B::metMacKeyPress)
          .Handler("btnGenerateClick", &B::btnGenerateClick)
          .Handler("bbnOKClick", &B::bbnOKClick)
          .Handler("bbnCancelClick", &B::bbnCancelClick)
          .Handler("tvwKQ640PlusChanging", &B::tvwKQ640PlusChanging)
          .Handler("tvwKQ640PlusChange", &B::tvwKQ640PlusChange)
          .Handler("bbnUndoClick", &B::bbnUndoClick)
          .Handler("edtApNameChange", &B::edtApNameChange)
          .Handler("edtESSIDChange", &B::edtESSIDChange)
          .Handler("cbxChannelChange", &B::cbxChannelChange)
          .Handler("cbxRateChange", &B::cbxRateChange)
          .Handler("cbxAuthTypeChange", &B::cbxAuthTypeChange)
          .Handler("edtNewPasswordChange", &B::edtNewPasswordChange)
          .Handler("edtWPAPSKChange", &B::edtWPAPSKChange)
          .Handler("rgpWEPKEYClick", &B::rgpWEPKEYClick)
          .Handler("edtKey1Change", &B::edtKey1Change)
          .Handler("edtKey2Change", &B::edtKey2Change)
          .Handler("edtKey3Change", &B::edtKey3Change)
          .Handler("edtKey4Change", &B::edtKey4Change)
          .Handler("EdtWDSMac1Change", &B::EdtWDSMac1Change)
          .Handler("EdtWDSMac2Change", &B::EdtWDSMac2Change)
          .Handler("EdtWDSMac3Change", &B::EdtWDSMac3Change)
          .Handler("EdtWDSMac4Change", &B::EdtWDSMac4Change)
          .Handler("metIpAddress2Change", &B::metIpAddress2Change)
          .Handler("metSubnetMask2Change", &B::metSubnetMask2Change)
          .Handler("metGateway2Change", &B::metGateway2Change)
          .Handler("metIpAddress1Change", &B::metIpAddress1Change)
          .Handler("metSubnetMask1Change", &B::metSubnetMask1Change)
          .Handler("metGateway1Change", &B::metGateway1Change)
          .Handler("cbxMacCloneClick", &B::cbxMacCloneClick)
          .Handler("ChangeConfig", &B::ChangeConfig)
          .Handler("cbxWirelessModeChange", &B::cbxWirelessModeChange)
          .Handler("cbxNetworkTypeChange", &B::cbxNetworkTypeChange)
          .Handler("cbxWepModeChange", &B::cbxWepModeChange)
          .Handler("cbxModeChange", &B::cbxModeChange)
          .Handler("cbxCountryChange", &B::cbxCountryChange)
          .Handler("rgpDHCPClick", &B::rgpDHCPClick)
          .Handler("rgpKeyFormatClick", &B::rgpKeyFormatClick)
          .Handler("ckbAnyIPClick", &B::ckbAnyIPClick)
          .Handler("ckbSNMPClick", &B::ckbSNMPClick)
          .Handler("rgpWDSModeClick", &B::rgpWDSModeClick)
          .Handler("rgpAccessControlClick", &B::rgpAccessControlClick)
          .Handler("cbxWirelessModeSelect", &B::cbxWirelessModeSelect)
          .Handler("cbxNetworkTypeSelect", &B::cbxNetworkTypeSelect)
          .Handler("cbxModeSelect", &B::cbxModeSelect)
          .Handler("cbxCountrySelect", &B::cbxCountrySelect)
          .Handler("cbxRateSelect", &B::cbxRateSelect)
          .Handler("cbxChannelSelect", &B::cbxChannelSelect)
          .Handler("cbxWepModeSelect", &B::cbxWepModeSelect)
          .Handler("cbxAuthTypeSelect", &B::cbxAuthTypeSelect)
          .Handler("edtKey1KeyPress", &B::edtKey1KeyPress)
          .Handler("edtKey2KeyPress", &B::edtKey2KeyPress)
          .Handler("edtKey3KeyPress", &B::edtKey3KeyPress)
          .Handler("edtKey4KeyPress", &B::edtKey4KeyPress)
          .Handler("metIpAddress2KeyPress", &B::metIpAddress2KeyPress)
          .Handler("metSubnetMask2KeyPress", &B::metSubnetMask2KeyPress)
          .Handler("slrKQ640PlusCanResize", &B::slrKQ640PlusCanResize)
          .Handler("slrKQ640PlusMoved", &B::slrKQ640PlusMoved)
          .Handler("bbnOpenFileClick", &B::bbnOpenFileClick)
          .Handler("bbnGoClick", &B::bbnGoClick)
          .Handler("btnSaveSettingsClick", &B::btnSaveSettingsClick)
          .Handler("btnBrowseFileClick", &B::btnBrowseFileClick)
          .Handler("btnLoadSettingsClick", &B::btnLoadSettingsClick)
          .Handler("btnRefreshClick", &B::btnRefreshClick)
          .Handler("lvwApBrowserSelectItem", &B::lvwApBrowserSelectItem)
          .Handler("lvwApBrowserClick", &B::lvwApBrowserClick)
          .Handler("btnConnectClick", &B::btnConnectClick)
          .Handler("HeartTimerTimer", &B::HeartTimerTimer)
          .Handler("bbnStatusRefreshClick", &B::bbnStatusRefreshClick)
          .Handler("bbnStaRefreshClick", &B::bbnStaRefreshClick)
          .Handler("lvwApBrowserColumnClick", &B::lvwApBrowserColumnClick)
          .Handler("pnlInforBGGenMouseMove", &B::pnlInforBGGenMouseMove)
          .Handler("gbxInfGenMouseMove", &B::gbxInfGenMouseMove)
          .Handler("pnlConfBGGenMouseMove", &B::pnlConfBGGenMouseMove)
          .Handler("pnlConfBGIEEE80211MouseMove", &B::pnlConfBGIEEE80211MouseMove)
          .Handler("pnlConfBGStatusMouseMove", &B::pnlConfBGStatusMouseMove)
          .Handler("gbxConfGenMouseMove", &B::gbxConfGenMouseMove)
          .Handler("pnlKQ640PlusMouseMove", &B::pnlKQ640PlusMouseMove)
          .Handler("pnlBottomMouseMove", &B::pnlBottomMouseMove)
          .Handler("pnlConfBGEncryMouseMove", &B::pnlConfBGEncryMouseMove)
          .Handler("gbxConfEncryMouseMove", &B::gbxConfEncryMouseMove)
          .Handler("pnlConfWMMouseMove", &B::pnlConfWMMouseMove)
          .Handler("gbxWdsModeMouseMove", &B::gbxWdsModeMouseMove)
          .Handler("pnlConfBGACMouseMove", &B::pnlConfBGACMouseMove)
          .Handler("gbxConfAccessControlMouseMove", &B::gbxConfAccessControlMouseMove)
          .Handler("pnlConfBGSNMPMouseMove", &B::pnlConfBGSNMPMouseMove)
          .Handler("gbxConfSNMPMouseMove", &B::gbxConfSNMPMouseMove)
          .Handler("pnlConfBGLogMouseMove", &B::pnlConfBGLogMouseMove)
          .Handler("gbxConfLogMouseMove", &B::gbxConfLogMouseMove)
          .Handler("pnlConfBGParamMouseMove", &B::pnlConfBGParamMouseMove)
          .Handler("pnlConfBGHiddenAPMouseMove", &B::pnlConfBGHiddenAPMouseMove)
          .Handler("pnlConfBGAnyipMouseMove", &B::pnlConfBGAnyipMouseMove)
          .Handler("gbxConfAdvancedMouseMove", &B::gbxConfAdvancedMouseMove)
          .Handler("pnlTcpipBGGenMouseMove", &B::pnlTcpipBGGenMouseMove)
          .Handler("gbxTcpIpGenMouseMove", &B::gbxTcpIpGenMouseMove)
          .Handler("pnlFwBGUpgradeMouseMove", &B::pnlFwBGUpgradeMouseMove)
          .Handler("gbxFwUpgradeMouseMove", &B::gbxFwUpgradeMouseMove)
          .Handler("pnlConfBGAdminMouseMove", &B::pnlConfBGAdminMouseMove)
          .Handler("gbxAdPasswordMouseMove", &B::gbxAdPasswordMouseMove)
          .Handler("pnlLogoutMouseMove", &B::pnlLogoutMouseMove)
          .Handler("gbxLogoutMouseMove", &B::gbxLogoutMouseMove);
  // Returning a reference is valid here because the static outlives every caller; a plain local
  // table would be gone on return.
  return binding;
}

// The values after the load are assigned last, so they hold when the constructor returns, even if
// a handler changed one of them while the description was being read.
TfmKQ640Plus::TfmKQ640Plus(vcl::TComponent* Owner) : ConfigWindowFields(Owner) {
  // Until this call the component pointers declared in the class are null, so nothing above it may
  // use a control. The table passed along names the members to fill and the handlers to connect.
  vcl::LoadForm(this, QStringLiteral("fmKQ640Plus.dfm"), Binding());
  // Has to follow LoadForm: it reads the button pointers and the image list, and would dereference
  // null before the load.
  PutStartGlyphs();
  // The pair matches the top and child numbers that ShowPage takes. Setting it here only records a
  // position; the constructor does not call ShowPage.
  CurrentTopPage = 0;
  CurrentChildPage = 0;
  // Starts the window as being filled by the program, not by the user. With 1 here,
  // cbxWirelessModeChange skips MarkModified and leaves the texts of the Advanced page alone; with
  // 0 it would mark the window and overwrite them, for example RTS with 2347 and Frag with 2346.
  // User changes are therefore tracked only once this has gone back to 0.
  Loading = 1;
  SessionOpen = 0;
  // These two belong to the shared kq640 state, so constructing another window of this class would
  // set them back to 5 for the first one as well.
  kq640::HoverDx = 5;
  kq640::HoverDy = 5;
}

// The pairs copy the button pointers at the moment of the call, and each one is dereferenced
// without a test, so all eight buttons must exist by then. Indexes 8 and 9 are repeated as
// kSaveGlyph and kLoadGlyph in dependent_controls.cpp, where cbxWirelessModeChange removes these
// two pictures outside access-point mode and puts them back in it. Reordering the image list means
// changing both places.
void TfmKQ640Plus::PutStartGlyphs() {
  // The description stores no pictures for the buttons; they take theirs
  // from the window's button images (Apply, Undo and Connect start disabled,
  // without one).
  const std::pair<vcl::TBitBtn*, int> glyphs[] = {
      {bbnDefault, 2}, {btnAddMAC, 3},     {btnDeleteMAC, 4},    {bbnGo, 5},
      {btnRefresh, 6}, {bbnStaRefresh, 6}, {btnSaveSettings, 8}, {btnLoadSettings, 9},
  };
  // The bindings are const, but that covers only the pointer and the index, so the button itself
  // can still be changed.
  for (const auto& [button, glyph] : glyphs) {
    // The index counts within the button images, not within kq640PlusImageList; both refresh
    // buttons take picture 6.
    button->SetGlyph(kq640PlusBtnImageList->GetBitmap(glyph));
  }
}

}  // namespace config
