// The page showers that both configuration windows have: each shows its
// group box; the pages with many rows also fit a small screen. Templates
// over the window class, whose components both windows name alike.
#pragma once

#include <QString>
#include <cstdint>

#include "config/shared/general_blocks.h"
#include "config/shared/page_groups.h"
#include "link/state/link_state.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/group_box.h"
#include "vcl/controls/scroll_box.h"

namespace config {

// The General page; `station` decides whether the Status block is shown,
// without the link quality when the stored network type is Ad-Hoc.
template <class W>
void ShowGeneralPage(W& w, bool station) {
  constexpr uint8_t kAdHocNetwork = 2;
  ShowPageGroup(w.gbxConfGen);
  ArrangeGeneralBlocks(w, station, devlink::DeviceSettings.networkType == kAdHocNetwork);
  FitPageToSmallScreen(w.gbxConfGen, w.MainScrollBox);
}

// The pass-phrase is never shown again.
template <class W>
void ShowEncryptionPage(W& w) {
  w.edtPassphrase->SetText(QString());
  ShowPageGroup(w.gbxConfEncry);
  FitPageToSmallScreen(w.gbxConfEncry, w.MainScrollBox);
}

template <class W>
void ShowAccessControlPage(W& w) {
  ShowPageGroup(w.gbxConfAccessControl);
  FitPageToSmallScreen(w.gbxConfAccessControl, w.MainScrollBox);
}

template <class W>
void ShowAdvancedPage(W& w) {
  ShowPageGroup(w.gbxConfAdvanced);
  FitPageToSmallScreen(w.gbxConfAdvanced, w.MainScrollBox);
}

template <class W>
void ShowApBrowserPage(W& w) {
  w.lvwApBrowser->SetViewStyle(vcl::vsReport);
  w.lvwApBrowser->SetShowColumnHeaders(true);
  ShowPageGroup(w.gbxStatApBrowser);
}

// Yes has the focus, so that Enter logs out.
template <class W>
void ShowLogoutPage(W& w) {
  ShowPageGroup(w.gbxLogout);
  w.bbnOK->SetFocus();
}

}  // namespace config
