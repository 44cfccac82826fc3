// Resizing of the KQ640 window and the hover effect of its page blocks:
// the shared forms with this window's WDS, SNMP and settings-file blocks.
#include "config/kq640/fm_kq640plus.h"
#include "config/shared/page_hover.h"
#include "config/shared/window_resize.h"

namespace config {
namespace {

using W = TfmKQ640Plus;

// The blocks that only this window has.
constexpr PageBlock<W> kOwnBlocks[] = {
    {&W::lblConfWM, &W::pnlConfWM, &W::lblwdsd},
    {&W::labSNMP1, &W::pnlConfBGSNMP, &W::lblConfSDSNMP},
    {&W::lblConfSystemSttings, &W::pnlConfBGLog, &W::lblConfBGLog},
};

}  // namespace

void TfmKQ640Plus::FormResize(vcl::TObject*) {
  ResizePages<TfmKQ640Plus>(*this, kOwnBlocks);
}

void TfmKQ640Plus::FormCanResize(vcl::TObject*, int& NewWidth, int& NewHeight, bool&) {
  KeepMinimumWindowSize(NewWidth, NewHeight);
}

void TfmKQ640Plus::slrKQ640PlusCanResize(vcl::TObject* Sender, int& NewSize, bool&) {
  KeepPaneSizes(*this, Sender, NewSize);
}

void TfmKQ640Plus::slrKQ640PlusMoved(vcl::TObject* Sender) {
  FormResize(Sender);
}

void TfmKQ640Plus::lvwApBrowserColumnClick(vcl::TObject*, vcl::TListColumn*) {}

void TfmKQ640Plus::pnlInforBGGenMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ640Plus>::OnInformation(*this);
}

void TfmKQ640Plus::gbxInfGenMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ640Plus>::OffInformation(*this);
}

void TfmKQ640Plus::pnlConfBGGenMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ640Plus>::OnGeneral(*this);
}

void TfmKQ640Plus::pnlConfBGIEEE80211MouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ640Plus>::OnIeee80211(*this);
}

void TfmKQ640Plus::pnlConfBGStatusMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ640Plus>::OnStatus(*this);
}

void TfmKQ640Plus::gbxConfGenMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ640Plus>::OffGeneral(*this);
}

void TfmKQ640Plus::pnlKQ640PlusMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ640Plus>::OffGeneral(*this);
}

void TfmKQ640Plus::pnlBottomMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ640Plus>::OffGeneral(*this);
}

void TfmKQ640Plus::pnlConfBGEncryMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ640Plus>::OnEncryption(*this);
}

void TfmKQ640Plus::gbxConfEncryMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ640Plus>::OffEncryption(*this);
}

void TfmKQ640Plus::pnlConfWMMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  HoverOnBlock<TfmKQ640Plus>(pnlConfWM, lblwdsd);
}

void TfmKQ640Plus::gbxWdsModeMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  HoverOffBlocks({{pnlConfWM, lblwdsd}});
}

void TfmKQ640Plus::pnlConfBGACMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ640Plus>::OnAccessControl(*this);
}

void TfmKQ640Plus::gbxConfAccessControlMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ640Plus>::OffAccessControl(*this);
}

void TfmKQ640Plus::pnlConfBGSNMPMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  HoverOnBlock<TfmKQ640Plus>(pnlConfBGSNMP, lblConfSDSNMP);
}

void TfmKQ640Plus::gbxConfSNMPMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  HoverOffBlocks({{pnlConfBGSNMP, lblConfSDSNMP}});
}

void TfmKQ640Plus::pnlConfBGLogMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  HoverOnBlock<TfmKQ640Plus>(pnlConfBGLog, lblConfBGLog);
}

void TfmKQ640Plus::gbxConfLogMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  HoverOffBlocks({{pnlConfBGLog, lblConfBGLog}});
}

void TfmKQ640Plus::pnlConfBGParamMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ640Plus>::OnParameters(*this);
}

void TfmKQ640Plus::pnlConfBGHiddenAPMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ640Plus>::OnHiddenAp(*this);
}

void TfmKQ640Plus::pnlConfBGAnyipMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ640Plus>::OnAnyIp(*this);
}

void TfmKQ640Plus::gbxConfAdvancedMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ640Plus>::OffAdvanced(*this);
}

void TfmKQ640Plus::pnlTcpipBGGenMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ640Plus>::OnTcpIp(*this);
}

void TfmKQ640Plus::gbxTcpIpGenMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ640Plus>::OffTcpIp(*this);
}

void TfmKQ640Plus::pnlFwBGUpgradeMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ640Plus>::OnUpgrade(*this);
}

void TfmKQ640Plus::gbxFwUpgradeMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ640Plus>::OffUpgrade(*this);
}

void TfmKQ640Plus::pnlConfBGAdminMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ640Plus>::OnPassword(*this);
}

void TfmKQ640Plus::gbxAdPasswordMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ640Plus>::OffPassword(*this);
}

void TfmKQ640Plus::pnlLogoutMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ640Plus>::OnLogout(*this);
}

void TfmKQ640Plus::gbxLogoutMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ640Plus>::OffLogout(*this);
}

void TfmKQ640Plus::ResetHoverEffects() {
  PageHover<TfmKQ640Plus>::ResetAll(
      *this, {{pnlConfWM, lblwdsd}, {pnlConfBGSNMP, lblConfSDSNMP}, {pnlConfBGLog, lblConfBGLog}});
}

}  // namespace config
