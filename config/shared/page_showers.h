// The General page of both configuration windows, whose Status block each
// window shows by its own rule. A template over the window class.
#pragma once

#include <cstdint>

#include "config/shared/general_blocks.h"
#include "config/shared/page_groups.h"
#include "link/state/link_state.h"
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

}  // namespace config
