// Resizing of the KQ642 window (the pages stay centred, the window and its
// two panes keep their minimum sizes) and the hover effect of the page
// blocks: the block under the pointer shows a raised bevel with its shadow
// label slid out to the lower right; moving onto the page around it lowers
// it again. The settings-file page keeps its stored place and its raised
// block, and has no hover effect.
#include "browser/browse_state.h"
#include "config/kq642/fm_kq642.h"
#include "config/kq642/kq642_state.h"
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

using W = TfmKQ642;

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
    {&W::lblConfAC, &W::pnlConfBGAC, &W::lblConfSdAC},
    {&W::labConfAdv1, &W::pnlConfBGParam, &W::lblConfSDParam},
    {&W::labHiddenAP, &W::pnlConfBGHiddenAP, &W::labConfSDHiddenAP},
    {&W::labAnyIP, &W::pnlConfBGAnyip, &W::lblConfSDAnyip},
    {&W::lblTCPIP, &W::pnlTcpipBGGen, &W::lblTcpipSdGen},
};
constexpr BlockParts kLaterBlocks[] = {
    {&W::lblUpgrade, &W::pnlFwBGUpgrade, &W::lblFwSdUpgrade},
    {&W::lblConfPassword, &W::pnlConfBGAdmin, &W::lblConfSdAdmin},
};

void Place(W* window, const BlockParts& parts, int left) {
  PlaceBlock(window->*parts.headline, window->*parts.panel, window->*parts.shadow, left);
}

}  // namespace

void TfmKQ642::FormResize(vcl::TObject*) {
  lblCaption->SetLeft(pnlKQ642->Width() / 2 - lblCaption->Width());
  lblSubCaption->SetLeft(pnlKQ642->Width() / 2);
  const int pageWidth = pnlBottom->Width() - slrKQ642->Left();
  const int blockLeft = (pageWidth - pnlConfBGGen->Width()) / 2;
  for (const BlockParts& parts : kBlocks) Place(this, parts, blockLeft);
  SizeListColumns();
  for (const BlockParts& parts : kLaterBlocks) Place(this, parts, blockLeft);
  const int logoutLeft = (pageWidth - pnlLogout->Width()) / 2;
  lblLogoutCap->SetLeft(logoutLeft);
  pnlLogout->SetLeft(logoutLeft);
  lblLogoutSd->SetLeft(logoutLeft + kLogoutShadowRest);
  lblLogoutSd->SetTop(pnlLogout->Top() + kLogoutShadowRest);
  tvwKQ642->SetHeight(MainScrollBox->Height() - 5);
}

int TfmKQ642::ListWidth() const {
  return ClientWidth() - (slrKQ642->Left() + slrKQ642->Width() + 2);
}

void TfmKQ642::SizeListColumns() {
  SizeColumnsEqually(lvwStation, ListWidth());
  SizeColumnsEqually(lvwApBrowser, ListWidth());
}

void TfmKQ642::FormCanResize(vcl::TObject*, int& NewWidth, int& NewHeight, bool&) {
  if (NewWidth < kMinimumWidth) NewWidth = kMinimumWidth;
  if (NewHeight < kMinimumHeight) NewHeight = kMinimumHeight;
}

void TfmKQ642::slrKQ642CanResize(vcl::TObject* Sender, int& NewSize, bool&) {
  if (Width() - NewSize < kMinimumPageWidth) {
    NewSize = Width() - kMinimumPageWidth;
    slrKQ642->SetLeft(NewSize);
  }
  if (NewSize < kMinimumTreeWidth) NewSize = kMinimumTreeWidth;
  FormResize(Sender);
}

void TfmKQ642::slrKQ642Moved(vcl::TObject* Sender) {
  FormResize(Sender);
}

void TfmKQ642::lvwApBrowserColumnClick(vcl::TObject*, vcl::TListColumn*) {}

void TfmKQ642::RaiseBlock(vcl::TPanel* panel, vcl::TLabel* shadow) {
  config::RaiseBlock(panel, shadow, kq642::HoverDx, kq642::HoverDy);
}

void TfmKQ642::RaiseLogoutBlock() {
  config::RaiseLogoutBlock(pnlLogout, lblLogoutSd, kq642::HoverDx, kq642::HoverDy);
}

void TfmKQ642::LowerLogoutBlock() {
  config::LowerLogoutBlock(pnlLogout, lblLogoutSd, kq642::HoverDx);
}

void TfmKQ642::pnlInforBGGenMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  RaiseBlock(pnlInforBGGen, lblInforSdGen);
}

void TfmKQ642::gbxInfGenMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  LowerBlock(pnlInforBGGen, lblInforSdGen);
}

void TfmKQ642::pnlConfBGGenMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  RaiseBlock(pnlConfBGGen, lblConfSdGen);
  LowerBlock(pnlConfBGIEEE80211, lblConfSdIEEE80211);
  LowerBlock(pnlConfBGStatus, lblConfSdStatus);
}

void TfmKQ642::pnlConfBGIEEE80211MouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  RaiseBlock(pnlConfBGIEEE80211, lblConfSdIEEE80211);
  LowerBlock(pnlConfBGGen, lblConfSdGen);
  LowerBlock(pnlConfBGStatus, lblConfSdStatus);
}

void TfmKQ642::pnlConfBGStatusMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  RaiseBlock(pnlConfBGStatus, lblConfSdStatus);
  LowerBlock(pnlConfBGGen, lblConfSdGen);
  LowerBlock(pnlConfBGIEEE80211, lblConfSdIEEE80211);
}

void TfmKQ642::gbxConfGenMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  LowerBlock(pnlConfBGGen, lblConfSdGen);
  LowerBlock(pnlConfBGIEEE80211, lblConfSdIEEE80211);
  LowerBlock(pnlConfBGStatus, lblConfSdStatus);
}

void TfmKQ642::pnlKQ642MouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y) {
  gbxConfGenMouseMove(Sender, Shift, X, Y);
}

void TfmKQ642::pnlBottomMouseMove(vcl::TObject* Sender, vcl::TShiftState Shift, int X, int Y) {
  gbxConfGenMouseMove(Sender, Shift, X, Y);
}

void TfmKQ642::pnlConfBGEncryMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  RaiseBlock(pnlConfBGEncry, lblConfSdEncry);
}

void TfmKQ642::gbxConfEncryMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  LowerBlock(pnlConfBGEncry, lblConfSdEncry);
}

void TfmKQ642::pnlConfBGACMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  RaiseBlock(pnlConfBGAC, lblConfSdAC);
}

void TfmKQ642::gbxConfAccessControlMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  LowerBlock(pnlConfBGAC, lblConfSdAC);
}

void TfmKQ642::pnlConfBGParamMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  RaiseBlock(pnlConfBGParam, lblConfSDParam);
  LowerBlock(pnlConfBGHiddenAP, labConfSDHiddenAP);
  LowerBlock(pnlConfBGAnyip, lblConfSDAnyip);
}

void TfmKQ642::pnlConfBGHiddenAPMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  RaiseBlock(pnlConfBGHiddenAP, labConfSDHiddenAP);
  LowerBlock(pnlConfBGParam, lblConfSDParam);
  LowerBlock(pnlConfBGAnyip, lblConfSDAnyip);
}

void TfmKQ642::pnlConfBGAnyipMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  RaiseBlock(pnlConfBGAnyip, lblConfSDAnyip);
  LowerBlock(pnlConfBGParam, lblConfSDParam);
  LowerBlock(pnlConfBGHiddenAP, labConfSDHiddenAP);
}

void TfmKQ642::gbxConfAdvancedMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  LowerBlock(pnlConfBGParam, lblConfSDParam);
  LowerBlock(pnlConfBGHiddenAP, labConfSDHiddenAP);
  LowerBlock(pnlConfBGAnyip, lblConfSDAnyip);
}

void TfmKQ642::pnlTcpipBGGenMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  RaiseBlock(pnlTcpipBGGen, lblTcpipSdGen);
}

void TfmKQ642::gbxTcpIpGenMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  LowerBlock(pnlTcpipBGGen, lblTcpipSdGen);
}

void TfmKQ642::pnlFwBGUpgradeMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  RaiseBlock(pnlFwBGUpgrade, lblFwSdUpgrade);
}

void TfmKQ642::gbxFwUpgradeMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  LowerBlock(pnlFwBGUpgrade, lblFwSdUpgrade);
}

void TfmKQ642::pnlConfBGAdminMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  RaiseBlock(pnlConfBGAdmin, lblConfSdAdmin);
}

void TfmKQ642::gbxAdPasswordMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  LowerBlock(pnlConfBGAdmin, lblConfSdAdmin);
}

void TfmKQ642::pnlLogoutMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  RaiseLogoutBlock();
}

void TfmKQ642::gbxLogoutMouseMove(vcl::TObject*, vcl::TShiftState, int, int) {
  if (!browser::AnimationEnabled) return;
  LowerLogoutBlock();
}

void TfmKQ642::ResetHoverEffects() {
  for (const auto& [panel, shadow] : {std::pair{pnlInforBGGen, lblInforSdGen},
                                      {pnlConfBGGen, lblConfSdGen},
                                      {pnlConfBGParam, lblConfSDParam},
                                      {pnlConfBGHiddenAP, labConfSDHiddenAP},
                                      {pnlConfBGAnyip, lblConfSDAnyip},
                                      {pnlConfBGIEEE80211, lblConfSdIEEE80211},
                                      {pnlConfBGStatus, lblConfSdStatus},
                                      {pnlConfBGEncry, lblConfSdEncry},
                                      {pnlConfBGAC, lblConfSdAC},
                                      {pnlTcpipBGGen, lblTcpipSdGen},
                                      {pnlFwBGUpgrade, lblFwSdUpgrade},
                                      {pnlConfBGAdmin, lblConfSdAdmin}}) {
    LowerBlock(panel, shadow);
  }
  LowerLogoutBlock();
}

}  // namespace config
