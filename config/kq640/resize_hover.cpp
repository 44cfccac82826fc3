// Resizing of the KQ640 window (the pages stay centred, the window and its
// two panes keep their minimum sizes) and the hover effect of the page
// blocks: the block under the pointer shows a raised bevel with its shadow
// label slid out to the lower right; moving onto the page around it lowers
// it again.
#include "browser/browse_state.h"
#include "config/kq640/fm_kq640plus.h"
#include "config/kq640/kq640_state.h"
#include "config/shared/language_captions.h"
#include "config/shared/page_blocks.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/label.h"
#include "vcl/controls/panel.h"
#include "vcl/controls/scroll_box.h"
#include "vcl/controls/splitter.h"

namespace config {
namespace {

using W = TfmKQ640Plus;

constexpr int kMinimumWidth = 640;
constexpr int kMinimumHeight = 550;
constexpr int kMinimumPageWidth = 445;
constexpr int kMinimumTreeWidth = 50;

// A page block: its headline, its panel and the panel's shadow label.
struct BlockParts {
  vcl::TLabel* W::*headline;
  vcl::TPanel* W::*panel;
  vcl::TLabel* W::*shadow;
};

// The blocks centred before the list columns are sized, then those after.
constexpr BlockParts kBlocks[] = {
    {&W::lblInformation, &W::pnlInforBGGen, &W::lblInforSdGen},
    {&W::lblConfGenCap1, &W::pnlConfBGGen, &W::lblConfSdGen},
    {&W::lblConfGenCap2, &W::pnlConfBGIEEE80211, &W::lblConfSdIEEE80211},
    {&W::lblConfStatus, &W::pnlConfBGStatus, &W::lblConfSdStatus},
    {&W::lblConfEncryption, &W::pnlConfBGEncry, &W::lblConfSdEncry},
    {&W::lblConfWM, &W::pnlConfWM, &W::lblwdsd},
    {&W::lblConfAC, &W::pnlConfBGAC, &W::lblConfSdAC},
    {&W::labSNMP1, &W::pnlConfBGSNMP, &W::lblConfSDSNMP},
    {&W::lblConfSystemSttings, &W::pnlConfBGLog, &W::lblConfBGLog},
    {&W::labConfAdv1, &W::pnlConfBGParam, &W::lblConfSDParam},
    {&W::labHiddenAP, &W::pnlConfBGHiddenAP, &W::labConfSDHiddenAP},
    {&W::labAnyIP, &W::pnlConfBGAnyip, &W::lblConfSDAnyip},
    {&W::lblTCPIP, &W::pnlTcpipBGGen, &W::lblTcpipSdGen},
};
constexpr BlockParts kLaterBlocks[] = {
    {&W::lblUpgrade, &W::pnlFwBGUpgrade, &W::lblFwSdUpgrade},
    {&W::lblConfPassword, &W::pnlConfBGAdmin, &W::lblConfSdAdmin},
};

void CentreBlock(W* window, const BlockParts& parts, int left) {
  PlaceBlock(window->*parts.headline, window->*parts.panel, window->*parts.shadow, left);
}

}  // namespace

void TfmKQ640Plus::FormResize(vcl::TObject*) {
  lblCaption->SetLeft(pnlKQ640Plus->Width() / 2 - lblCaption->Width());
  lblSubCaption->SetLeft(pnlKQ640Plus->Width() / 2);
  const int pageWidth = pnlBottom->Width() - slrKQ640Plus->Left();
  const int blockLeft = (pageWidth - pnlConfBGGen->Width()) / 2;
  for (const BlockParts& parts : kBlocks) CentreBlock(this, parts, blockLeft);
  SizeListColumns();
  for (const BlockParts& parts : kLaterBlocks) CentreBlock(this, parts, blockLeft);
  const int logoutLeft = (pageWidth - pnlLogout->Width()) / 2;
  lblLogoutCap->SetLeft(logoutLeft);
  pnlLogout->SetLeft(logoutLeft);
  lblLogoutSd->SetLeft(logoutLeft + kLogoutShadowRest);
  lblLogoutSd->SetTop(pnlLogout->Top() + kLogoutShadowRest);
  tvwKQ640Plus->SetHeight(MainScrollBox->Height() - 5);
}

int TfmKQ640Plus::ListWidth() const {
  return ClientWidth() - (slrKQ640Plus->Left() + slrKQ640Plus->Width() + 2);
}

void TfmKQ640Plus::SizeListColumns() {
  SizeColumnsEqually(lvwStation, ListWidth());
  SizeColumnsEqually(lvwApBrowser, ListWidth());
}

void TfmKQ640Plus::FormCanResize(vcl::TObject*, int& NewWidth, int& NewHeight, bool&) {
  if (NewWidth < kMinimumWidth) NewWidth = kMinimumWidth;
  if (NewHeight < kMinimumHeight) NewHeight = kMinimumHeight;
}

void TfmKQ640Plus::slrKQ640PlusCanResize(vcl::TObject* Sender, int& NewSize, bool&) {
  if (Width() - NewSize < kMinimumPageWidth) {
    NewSize = Width() - kMinimumPageWidth;
    slrKQ640Plus->SetLeft(NewSize);
  }
  if (NewSize < kMinimumTreeWidth) NewSize = kMinimumTreeWidth;
  FormResize(Sender);
}

void TfmKQ640Plus::slrKQ640PlusMoved(vcl::TObject* Sender) {
  FormResize(Sender);
}

void TfmKQ640Plus::lvwApBrowserColumnClick(vcl::TObject*, vcl::TListColumn*) {}

void TfmKQ640Plus::RaiseBlock(vcl::TPanel* panel, vcl::TLabel* shadow) {
  config::RaiseBlock(panel, shadow, kq640::HoverDx, kq640::HoverDy);
}

void TfmKQ640Plus::RaiseLogoutBlock() {
  config::RaiseLogoutBlock(pnlLogout, lblLogoutSd, kq640::HoverDx, kq640::HoverDy);
}

void TfmKQ640Plus::LowerLogoutBlock() {
  config::LowerLogoutBlock(pnlLogout, lblLogoutSd, kq640::HoverDx);
}

void TfmKQ640Plus::pnlInforBGGenMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  RaiseBlock(pnlInforBGGen, lblInforSdGen);
}

void TfmKQ640Plus::gbxInfGenMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  LowerBlock(pnlInforBGGen, lblInforSdGen);
}

void TfmKQ640Plus::pnlConfBGGenMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  RaiseBlock(pnlConfBGGen, lblConfSdGen);
  LowerBlock(pnlConfBGIEEE80211, lblConfSdIEEE80211);
  LowerBlock(pnlConfBGStatus, lblConfSdStatus);
}

void TfmKQ640Plus::pnlConfBGIEEE80211MouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  RaiseBlock(pnlConfBGIEEE80211, lblConfSdIEEE80211);
  LowerBlock(pnlConfBGGen, lblConfSdGen);
  LowerBlock(pnlConfBGStatus, lblConfSdStatus);
}

void TfmKQ640Plus::pnlConfBGStatusMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  RaiseBlock(pnlConfBGStatus, lblConfSdStatus);
  LowerBlock(pnlConfBGGen, lblConfSdGen);
  LowerBlock(pnlConfBGIEEE80211, lblConfSdIEEE80211);
}

void TfmKQ640Plus::gbxConfGenMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  LowerBlock(pnlConfBGGen, lblConfSdGen);
  LowerBlock(pnlConfBGIEEE80211, lblConfSdIEEE80211);
  LowerBlock(pnlConfBGStatus, lblConfSdStatus);
}

void TfmKQ640Plus::pnlKQ640PlusMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  LowerBlock(pnlConfBGGen, lblConfSdGen);
  LowerBlock(pnlConfBGIEEE80211, lblConfSdIEEE80211);
  LowerBlock(pnlConfBGStatus, lblConfSdStatus);
}

void TfmKQ640Plus::pnlBottomMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  LowerBlock(pnlConfBGGen, lblConfSdGen);
  LowerBlock(pnlConfBGIEEE80211, lblConfSdIEEE80211);
  LowerBlock(pnlConfBGStatus, lblConfSdStatus);
}

void TfmKQ640Plus::pnlConfBGEncryMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  RaiseBlock(pnlConfBGEncry, lblConfSdEncry);
}

void TfmKQ640Plus::gbxConfEncryMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  LowerBlock(pnlConfBGEncry, lblConfSdEncry);
}

void TfmKQ640Plus::pnlConfWMMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  RaiseBlock(pnlConfWM, lblwdsd);
}

void TfmKQ640Plus::gbxWdsModeMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  LowerBlock(pnlConfWM, lblwdsd);
}

void TfmKQ640Plus::pnlConfBGACMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  RaiseBlock(pnlConfBGAC, lblConfSdAC);
}

void TfmKQ640Plus::gbxConfAccessControlMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  LowerBlock(pnlConfBGAC, lblConfSdAC);
}

void TfmKQ640Plus::pnlConfBGSNMPMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  RaiseBlock(pnlConfBGSNMP, lblConfSDSNMP);
}

void TfmKQ640Plus::gbxConfSNMPMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  LowerBlock(pnlConfBGSNMP, lblConfSDSNMP);
}

void TfmKQ640Plus::pnlConfBGLogMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  RaiseBlock(pnlConfBGLog, lblConfBGLog);
}

void TfmKQ640Plus::gbxConfLogMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  LowerBlock(pnlConfBGLog, lblConfBGLog);
}

void TfmKQ640Plus::pnlConfBGParamMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  RaiseBlock(pnlConfBGParam, lblConfSDParam);
  LowerBlock(pnlConfBGHiddenAP, labConfSDHiddenAP);
  LowerBlock(pnlConfBGAnyip, lblConfSDAnyip);
}

void TfmKQ640Plus::pnlConfBGHiddenAPMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  RaiseBlock(pnlConfBGHiddenAP, labConfSDHiddenAP);
  LowerBlock(pnlConfBGParam, lblConfSDParam);
  LowerBlock(pnlConfBGAnyip, lblConfSDAnyip);
}

void TfmKQ640Plus::pnlConfBGAnyipMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  RaiseBlock(pnlConfBGAnyip, lblConfSDAnyip);
  LowerBlock(pnlConfBGParam, lblConfSDParam);
  LowerBlock(pnlConfBGHiddenAP, labConfSDHiddenAP);
}

void TfmKQ640Plus::gbxConfAdvancedMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  LowerBlock(pnlConfBGParam, lblConfSDParam);
  LowerBlock(pnlConfBGHiddenAP, labConfSDHiddenAP);
  LowerBlock(pnlConfBGAnyip, lblConfSDAnyip);
}

void TfmKQ640Plus::pnlTcpipBGGenMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  RaiseBlock(pnlTcpipBGGen, lblTcpipSdGen);
}

void TfmKQ640Plus::gbxTcpIpGenMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  LowerBlock(pnlTcpipBGGen, lblTcpipSdGen);
}

void TfmKQ640Plus::pnlFwBGUpgradeMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  RaiseBlock(pnlFwBGUpgrade, lblFwSdUpgrade);
}

void TfmKQ640Plus::gbxFwUpgradeMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  LowerBlock(pnlFwBGUpgrade, lblFwSdUpgrade);
}

void TfmKQ640Plus::pnlConfBGAdminMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  RaiseBlock(pnlConfBGAdmin, lblConfSdAdmin);
}

void TfmKQ640Plus::gbxAdPasswordMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  LowerBlock(pnlConfBGAdmin, lblConfSdAdmin);
}

void TfmKQ640Plus::pnlLogoutMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  RaiseLogoutBlock();
}

void TfmKQ640Plus::gbxLogoutMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  LowerLogoutBlock();
}

void TfmKQ640Plus::ResetHoverEffects() {
  LowerBlock(pnlInforBGGen, lblInforSdGen);
  LowerBlock(pnlConfBGGen, lblConfSdGen);
  LowerBlock(pnlConfBGLog, lblConfBGLog);
  LowerBlock(pnlConfBGParam, lblConfSDParam);
  LowerBlock(pnlConfBGHiddenAP, labConfSDHiddenAP);
  LowerBlock(pnlConfBGAnyip, lblConfSDAnyip);
  LowerBlock(pnlConfBGIEEE80211, lblConfSdIEEE80211);
  LowerBlock(pnlConfBGStatus, lblConfSdStatus);
  LowerBlock(pnlConfBGEncry, lblConfSdEncry);
  LowerBlock(pnlConfWM, lblwdsd);
  LowerBlock(pnlConfBGAC, lblConfSdAC);
  LowerBlock(pnlConfBGSNMP, lblConfSDSNMP);
  LowerBlock(pnlTcpipBGGen, lblTcpipSdGen);
  LowerBlock(pnlFwBGUpgrade, lblFwSdUpgrade);
  LowerBlock(pnlConfBGAdmin, lblConfSdAdmin);
  LowerLogoutBlock();
}

}  // namespace config
