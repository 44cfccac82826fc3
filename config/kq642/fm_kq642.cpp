// Construction of the KQ642 window: the stored description with its
// components and handlers (the shared ones instantiated here), then the
// window state.
#include "config/kq642/fm_kq642.h"

#include "config/kq642/kq642_state.h"
#include "config/shared/window_handler_bindings.h"
#include "config/shared/window_handlers_impl.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/label.h"
#include "vcl/controls/panel.h"
#include "vcl/controls/splitter.h"
#include "vcl/controls/status_bar.h"
#include "vcl/loader/form_loader.h"
#include "vcl/misc/image_list.h"

namespace config {

TfmKQ642* fmKQ642 = nullptr;

template class ConfigWindowHandlers<TfmKQ642>;

const vcl::FormBinding& TfmKQ642::Binding() {
  using B = TfmKQ642;
  static const auto binding = ConfigWindowBindings<B>()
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
                                  .Handler("tvwKQ642Changing", &B::tvwKQ642Changing)
                                  .Handler("tvwKQ642Change", &B::tvwKQ642Change)
                                  .Handler("cbxWirelessModeChange", &B::cbxWirelessModeChange)
                                  .Handler("cbxNetworkTypeChange", &B::cbxNetworkTypeChange)
                                  .Handler("cbxCountryChange", &B::cbxCountryChange)
                                  .Handler("rgpDHCPClick", &B::rgpDHCPClick)
                                  .Handler("btnBrowseFileClick", &B::btnBrowseFileClick)
                                  .Handler("btnConnectClick", &B::btnConnectClick)
                                  .Handler("HeartTimerTimer", &B::HeartTimerTimer)
                                  .Handler("bbnStaRefreshClick", &B::bbnStaRefreshClick)
                                  .Handler("slrKQ642CanResize", &B::slrKQ642CanResize)
                                  .Handler("slrKQ642Moved", &B::slrKQ642Moved)
                                  .Handler("pnlKQ642MouseMove", &B::pnlKQ642MouseMove)
                                  .Handler("btnAddMACClick", &B::btnAddMACClick);
  return binding;
}

TfmKQ642::TfmKQ642(vcl::TComponent* Owner) : ConfigWindowHandlers(Owner) {
  vcl::LoadForm(this, QStringLiteral("fmKQ642.dfm"), Binding());
  PutStartGlyphs();
  CurrentTopPage = 0;
  CurrentChildPage = 0;
  Loading = 1;
  SessionOpen = 0;
  kq642::HoverDx = 5;
  kq642::HoverDy = 5;
}

void TfmKQ642::PutStartGlyphs() {
  // The description stores no pictures for the buttons; they take theirs
  // from the window's button images (Apply, Undo and Connect start disabled,
  // without one).
  const std::pair<vcl::TBitBtn*, int> glyphs[] = {
      {bbnDefault, 2}, {btnAddMAC, 3},     {btnDeleteMAC, 4},    {bbnGo, 5},
      {btnRefresh, 6}, {bbnStaRefresh, 6}, {btnSaveSettings, 8}, {btnLoadSettings, 9},
  };
  for (const auto& [button, glyph] : glyphs) {
    button->SetGlyph(kq642BtnImageList->GetBitmap(glyph));
  }
}

}  // namespace config
