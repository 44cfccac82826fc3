// Construction of the KQ640 window: the stored description with its
// components and handlers (the shared ones instantiated here), then the
// window state.
#include "config/kq640/fm_kq640plus.h"

#include "config/kq640/kq640_state.h"
#include "config/shared/window_handler_bindings.h"
#include "config/shared/window_handlers_impl.h"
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

TfmKQ640Plus* fmKQ640Plus = nullptr;

template class ConfigWindowHandlers<TfmKQ640Plus>;

const vcl::FormBinding& TfmKQ640Plus::Binding() {
  using B = TfmKQ640Plus;
  static const auto binding = ConfigWindowBindings<B>()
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
                                  .Handler("btnAddMACClick", &B::btnAddMACClick)
                                  .Handler("tvwKQ640PlusChanging", &B::tvwKQ640PlusChanging)
                                  .Handler("tvwKQ640PlusChange", &B::tvwKQ640PlusChange)
                                  .Handler("EdtWDSMac1Change", &B::EdtWDSMac1Change)
                                  .Handler("EdtWDSMac2Change", &B::EdtWDSMac2Change)
                                  .Handler("EdtWDSMac3Change", &B::EdtWDSMac3Change)
                                  .Handler("EdtWDSMac4Change", &B::EdtWDSMac4Change)
                                  .Handler("cbxWirelessModeChange", &B::cbxWirelessModeChange)
                                  .Handler("cbxNetworkTypeChange", &B::cbxNetworkTypeChange)
                                  .Handler("cbxCountryChange", &B::cbxCountryChange)
                                  .Handler("rgpDHCPClick", &B::rgpDHCPClick)
                                  .Handler("ckbSNMPClick", &B::ckbSNMPClick)
                                  .Handler("rgpWDSModeClick", &B::rgpWDSModeClick)
                                  .Handler("slrKQ640PlusCanResize", &B::slrKQ640PlusCanResize)
                                  .Handler("slrKQ640PlusMoved", &B::slrKQ640PlusMoved)
                                  .Handler("btnBrowseFileClick", &B::btnBrowseFileClick)
                                  .Handler("btnConnectClick", &B::btnConnectClick)
                                  .Handler("HeartTimerTimer", &B::HeartTimerTimer)
                                  .Handler("bbnStaRefreshClick", &B::bbnStaRefreshClick)
                                  .Handler("pnlKQ640PlusMouseMove", &B::pnlKQ640PlusMouseMove)
                                  .Handler("pnlConfWMMouseMove", &B::pnlConfWMMouseMove)
                                  .Handler("gbxWdsModeMouseMove", &B::gbxWdsModeMouseMove)
                                  .Handler("pnlConfBGSNMPMouseMove", &B::pnlConfBGSNMPMouseMove)
                                  .Handler("gbxConfSNMPMouseMove", &B::gbxConfSNMPMouseMove)
                                  .Handler("pnlConfBGLogMouseMove", &B::pnlConfBGLogMouseMove)
                                  .Handler("gbxConfLogMouseMove", &B::gbxConfLogMouseMove);
  return binding;
}

TfmKQ640Plus::TfmKQ640Plus(vcl::TComponent* Owner) : ConfigWindowHandlers(Owner) {
  vcl::LoadForm(this, QStringLiteral("fmKQ640Plus.dfm"), Binding());
  PutStartGlyphs();
  CurrentTopPage = 0;
  CurrentChildPage = 0;
  Loading = 1;
  SessionOpen = 0;
  kq640::HoverDx = 5;
  kq640::HoverDy = 5;
}

void TfmKQ640Plus::PutStartGlyphs() {
  // The description stores no pictures for the buttons; they take theirs
  // from the window's button images (Apply, Undo and Connect start disabled,
  // without one).
  const std::pair<vcl::TBitBtn*, int> glyphs[] = {
      {bbnDefault, 2}, {btnAddMAC, 3},     {btnDeleteMAC, 4},    {bbnGo, 5},
      {btnRefresh, 6}, {bbnStaRefresh, 6}, {btnSaveSettings, 8}, {btnLoadSettings, 9},
  };
  for (const auto& [button, glyph] : glyphs) {
    button->SetGlyph(kq640PlusBtnImageList->GetBitmap(glyph));
  }
}

}  // namespace config
