// Resizing of the configuration windows: the title stays centred over the
// window, every page block stays centred in the page area, the list columns
// share the list width, and the window and its two panes keep their minimum
// sizes. Templates over the window class: both windows name these
// components alike; the title panel, tree and splitter come through
// TitlePanel(), PageTree() and PageSplitter().
#pragma once

#include <span>

#include "config/shared/language_captions.h"
#include "config/shared/page_blocks.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/label.h"
#include "vcl/controls/panel.h"
#include "vcl/controls/scroll_box.h"
#include "vcl/controls/splitter.h"

namespace config {

inline constexpr int kMinimumWindowWidth = 640;
inline constexpr int kMinimumWindowHeight = 550;
inline constexpr int kMinimumPageWidth = 445;
inline constexpr int kMinimumTreeWidth = 50;

// A page block of window class W: its headline, its panel and the panel's
// shadow label.
template <class W>
struct PageBlock {
  vcl::TLabel* W::*headline;
  vcl::TPanel* W::*panel;
  vcl::TLabel* W::*shadow;
};

template <class W>
void PlacePageBlocks(W& window, std::span<const PageBlock<W>> blocks, int left) {
  for (const PageBlock<W>& block : blocks) {
    PlaceBlock(window.*block.headline, window.*block.panel, window.*block.shadow, left);
  }
}

// The width the two list views may fill: the client area right of the
// splitter.
template <class W>
int PageListWidth(const W& window) {
  const vcl::TSplitter* splitter = window.PageSplitter();
  return window.ClientWidth() - (splitter->Left() + splitter->Width() + 2);
}

template <class W>
void SizePageListColumns(W& window) {
  SizeColumnsEqually(window.lvwStation, PageListWidth(window));
  SizeColumnsEqually(window.lvwApBrowser, PageListWidth(window));
}

// The blocks that both windows have are centred before the list columns are
// sized, and `ownBlocks` (the window's other blocks) with them, then the
// Upgrade and Password blocks; the Logout block centres on its own width.
template <class W>
void ResizePages(W& window, std::span<const PageBlock<W>> ownBlocks) {
  using B = PageBlock<W>;
  static constexpr B kBlocks[] = {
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
  static constexpr B kLaterBlocks[] = {
      {&W::lblUpgrade, &W::pnlFwBGUpgrade, &W::lblFwSdUpgrade},
      {&W::lblConfPassword, &W::pnlConfBGAdmin, &W::lblConfSdAdmin},
  };
  const vcl::TPanel* title = window.TitlePanel();
  window.lblCaption->SetLeft(title->Width() / 2 - window.lblCaption->Width());
  window.lblSubCaption->SetLeft(title->Width() / 2);
  const int pageWidth = window.pnlBottom->Width() - window.PageSplitter()->Left();
  const int blockLeft = (pageWidth - window.pnlConfBGGen->Width()) / 2;
  PlacePageBlocks<W>(window, kBlocks, blockLeft);
  PlacePageBlocks(window, ownBlocks, blockLeft);
  SizePageListColumns(window);
  PlacePageBlocks<W>(window, kLaterBlocks, blockLeft);
  const int logoutLeft = (pageWidth - window.pnlLogout->Width()) / 2;
  window.lblLogoutCap->SetLeft(logoutLeft);
  window.pnlLogout->SetLeft(logoutLeft);
  window.lblLogoutSd->SetLeft(logoutLeft + kLogoutShadowRest);
  window.lblLogoutSd->SetTop(window.pnlLogout->Top() + kLogoutShadowRest);
  window.PageTree()->SetHeight(window.MainScrollBox->Height() - 5);
}

inline void KeepMinimumWindowSize(int& width, int& height) {
  if (width < kMinimumWindowWidth) width = kMinimumWindowWidth;
  if (height < kMinimumWindowHeight) height = kMinimumWindowHeight;
}

// The splitter leaves the page area at least its minimum width and the tree
// at least its own; the pages follow.
template <class W>
void KeepPaneSizes(W& window, vcl::TObject* sender, int& treeWidth) {
  if (window.Width() - treeWidth < kMinimumPageWidth) {
    treeWidth = window.Width() - kMinimumPageWidth;
    window.PageSplitter()->SetLeft(treeWidth);
  }
  if (treeWidth < kMinimumTreeWidth) treeWidth = kMinimumTreeWidth;
  window.FormResize(sender);
}

}  // namespace config
