// Construction of the KQ642 window: the stored description with its
// components and handlers, then the window state.
#include "config/kq642/fm_kq642.h"

#include "config/kq642/kq642_state.h"
#include "config/shared/window_field_bindings.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/label.h"
#include "vcl/controls/panel.h"
#include "vcl/controls/splitter.h"
#include "vcl/controls/status_bar.h"
#include "vcl/loader/form_loader.h"
#include "vcl/misc/image_list.h"

namespace config {

// Builds the window from a stored form description and a table that ties the names in that
// description to C++ members. The constructor hands the table from Binding to the form loader,
// which fills in the component pointers and connects the handlers. Only then does it use those
// pointers, to give the buttons their first pictures, and set the starting values. Part of that
// state lies in the window object and part in the kq642 namespace, where the window's other files
// reach it. The global window pointer stays null until the program's start has made the window.
TfmKQ642* fmKQ642 = nullptr;

// Built on the first call and kept in a function-local static, so later calls return the same
// table. The compiler checks the member pointers but not the strings: a misspelt name still
// compiles and shows up only when the form is loaded. After renaming a component or handler,
// change the string only if the description changes with it.
const vcl::FormBinding& TfmKQ642::Binding() {
  using B = TfmKQ642;
  // The chain starts from the fields shared by the configuration windows and adds the eight
  // pointers that this class declares itself. A new component pointer in the class needs its own
  // Field entry here, or nothing ties it to the description and it keeps its nullptr. Handlers
  // inherited from ConfigWindowHandlers are named through B just like the window's own. Handlers
  // of pages that no tree node leads to, such as bbnStaRefreshClick, are bound as well, since
  // those pages still exist in the window.
  static const auto binding =
      ConfigWindowFieldBindings<B>()
          .Field("pnlKQ642", &B::pnlKQ642)
          .Field("sbrKQ642", &B::sbrKQ642)
          .Field("tvwKQ642", &B::tvwKQ642)
          .Field("slrKQ642", &B::slrKQ642)
          .Field("lblShadow11", &B::lblShadow11)
          .Field("pnlbackground3", &B::pnlbackground3)
          .Field("kq642ImageList", &B::kq642ImageList)
          .Field("kq642BtnImageList", &B::kq642BtnImageList)
          .Handler("FormCreate", &B::FormCreate)
          .Handler("FormShow", &B::FormShow)
          .Handler("FormResize", &B::FormResize)
          .Handler("FormCanResize", &B::FormCanResize)
          .Handler("tvwKQ642Changing", &B::tvwKQ642Changing)
          .Handler("tvwKQ642Change", &B::tvwKQ642Change)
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
          .Handler("FormActivate", &B::FormActivate)
          .Handler("bbnStaRefreshClick", &B::bbnStaRefreshClick)
          .Handler("slrKQ642CanResize", &B::slrKQ642CanResize)
          .Handler("slrKQ642Moved", &B::slrKQ642Moved)
          .Handler("lvwApBrowserColumnClick", &B::lvwApBrowserColumnClick)
          .Handler("pnlInforBGGenMouseMove", &B::pnlInforBGGenMouseMove)
          .Handler("gbxInfGenMouseMove", &B::gbxInfGenMouseMove)
          .Handler("pnlConfBGGenMouseMove", &B::pnlConfBGGenMouseMove)
          .Handler("pnlConfBGIEEE80211MouseMove", &B::pnlConfBGIEEE80211MouseMove)
          .Handler("pnlConfBGStatusMouseMove", &B::pnlConfBGStatusMouseMove)
          .Handler("gbxConfGenMouseMove", &B::gbxConfGenMouseMove)
          .Handler("pnlKQ642MouseMove", &B::pnlKQ642MouseMove)
          .Handler("pnlBottomMouseMove", &B::pnlBottomMouseMove)
          .Handler("pnlConfBGEncryMouseMove", &B::pnlConfBGEncryMouseMove)
          .Handler("gbxConfEncryMouseMove", &B::gbxConfEncryMouseMove)
          .Handler("pnlConfBGACMouseMove", &B::pnlConfBGACMouseMove)
          .Handler("gbxConfAccessControlMouseMove", &B::gbxConfAccessControlMouseMove)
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
          .Handler("gbxLogoutMouseMove", &B::gbxLogoutMouseMove)
          .Handler("bbnApplyClick", &B::bbnApplyClick)
          .Handler("bbnDefaultClick", &B::bbnDefaultClick)
          .Handler("btnAddMACClick", &B::btnAddMACClick)
          .Handler("btnDeleteMACClick", &B::btnDeleteMACClick)
          .Handler("metMacKeyPress", &B::metMacKeyPress)
          .Handler("btnGenerateClick", &B::btnGenerateClick)
          .Handler("bbnOKClick", &B::bbnOKClick)
          .Handler("bbnCancelClick", &B::bbnCancelClick)
          .Handler("FormCloseQuery", &B::FormCloseQuery);
  // The reference outlives the call because the table is static.
  return binding;
}

// The order of the body matters: the description first, then whatever uses its components.
TfmKQ642::TfmKQ642(vcl::TComponent* Owner) : ConfigWindowFields(Owner) {
  // Runs in the body, after the default member initializers have set this class's component
  // pointers to nullptr; loading any earlier, from a base constructor, would have its results
  // overwritten by them.
  vcl::LoadForm(this, QStringLiteral("fmKQ642.dfm"), Binding());
  // Needs both the buttons and kq642BtnImageList, so it cannot come before the loading.
  PutStartGlyphs();
  CurrentTopPage = 0;
  CurrentChildPage = 0;
  // Starts the window in the filling state, so that control changes made before the settings are
  // first shown do not count as the user's.
  Loading = 1;
  SessionOpen = 0;
  // HoverDx and HoverDy are references into kq642::Unit, not members, so these two lines write
  // state that lives outside the window object and is the same for any instance.
  kq642::HoverDx = 5;
  kq642::HoverDy = 5;
}

// Each number is a position in kq642BtnImageList, so inserting or reordering pictures there means
// changing this table too. Positions 0 and 1 are missing because they belong to Apply and Undo,
// which get them in MarkModified. The array copies the button pointers when the method runs, so it
// must stay a plain local filled after the form is loaded.
void TfmKQ642::PutStartGlyphs() {
  // The description stores no pictures for the buttons; they take theirs
  // from the window's button images (Apply, Undo and Connect start disabled,
  // without one).
  const std::pair<vcl::TBitBtn*, int> glyphs[] = {
      {bbnDefault, 2}, {btnAddMAC, 3},     {btnDeleteMAC, 4},    {bbnGo, 5},
      {btnRefresh, 6}, {bbnStaRefresh, 6}, {btnSaveSettings, 8}, {btnLoadSettings, 9},
  };
  // The two refresh buttons share picture 6, which is why the table is keyed by button and not by
  // picture.
  for (const auto& [button, glyph] : glyphs) {
    // For the pair {bbnGo, 5}, for example, the Go button gets the bitmap at position 5.
    button->SetGlyph(kq642BtnImageList->GetBitmap(glyph));
  }
}

}  // namespace config
