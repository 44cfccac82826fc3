// Resizing of the KQ642 window and the hover effect of its page blocks, in
// the shared forms. The settings-file page keeps its stored place and its
// raised block, and has no hover effect.
#include "config/kq642/fm_kq642.h"
#include "config/shared/page_hover.h"
#include "config/shared/window_resize.h"

namespace config {

void TfmKQ642::FormResize(vcl::TObject*) {
  ResizePages<TfmKQ642>(*this, {});
}

void TfmKQ642::FormCanResize(vcl::TObject*, int& NewWidth, int& NewHeight, bool&) {
  KeepMinimumWindowSize(NewWidth, NewHeight);
}

void TfmKQ642::slrKQ642CanResize(vcl::TObject* Sender, int& NewSize, bool&) {
  KeepPaneSizes(*this, Sender, NewSize);
}

void TfmKQ642::slrKQ642Moved(vcl::TObject* Sender) {
  FormResize(Sender);
}

void TfmKQ642::lvwApBrowserColumnClick(vcl::TObject*, vcl::TListColumn*) {}

void TfmKQ642::pnlInforBGGenMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ642>::OnInformation(*this);
}

void TfmKQ642::gbxInfGenMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ642>::OffInformation(*this);
}

void TfmKQ642::pnlConfBGGenMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ642>::OnGeneral(*this);
}

void TfmKQ642::pnlConfBGIEEE80211MouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ642>::OnIeee80211(*this);
}

void TfmKQ642::pnlConfBGStatusMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ642>::OnStatus(*this);
}

void TfmKQ642::gbxConfGenMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ642>::OffGeneral(*this);
}

void TfmKQ642::pnlKQ642MouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ642>::OffGeneral(*this);
}

void TfmKQ642::pnlBottomMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ642>::OffGeneral(*this);
}

void TfmKQ642::pnlConfBGEncryMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ642>::OnEncryption(*this);
}

void TfmKQ642::gbxConfEncryMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ642>::OffEncryption(*this);
}

void TfmKQ642::pnlConfBGACMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ642>::OnAccessControl(*this);
}

void TfmKQ642::gbxConfAccessControlMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ642>::OffAccessControl(*this);
}

void TfmKQ642::pnlConfBGParamMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ642>::OnParameters(*this);
}

void TfmKQ642::pnlConfBGHiddenAPMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ642>::OnHiddenAp(*this);
}

void TfmKQ642::pnlConfBGAnyipMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ642>::OnAnyIp(*this);
}

void TfmKQ642::gbxConfAdvancedMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ642>::OffAdvanced(*this);
}

void TfmKQ642::pnlTcpipBGGenMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ642>::OnTcpIp(*this);
}

void TfmKQ642::gbxTcpIpGenMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ642>::OffTcpIp(*this);
}

void TfmKQ642::pnlFwBGUpgradeMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ642>::OnUpgrade(*this);
}

void TfmKQ642::gbxFwUpgradeMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ642>::OffUpgrade(*this);
}

void TfmKQ642::pnlConfBGAdminMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ642>::OnPassword(*this);
}

void TfmKQ642::gbxAdPasswordMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ642>::OffPassword(*this);
}

void TfmKQ642::pnlLogoutMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ642>::OnLogout(*this);
}

void TfmKQ642::gbxLogoutMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  PageHover<TfmKQ642>::OffLogout(*this);
}

void TfmKQ642::ResetHoverEffects() {
  PageHover<TfmKQ642>::ResetAll(*this, {});
}

}  // namespace config
