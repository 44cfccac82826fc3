// The pages of the KQ640 window and the tree that chooses them: a page is
// addressed by the top-level node's index and the child's index; the title
// bar and the status bar name the node selected.
#include "config/kq640/fm_kq640plus.h"
#include "config/kq640/kq640_state.h"
#include "config/kq640/value_tables.h"
#include "config/shared/page_groups.h"
#include "config/shared/page_showers.h"
#include "config/shared/page_tree.h"
#include "link/state/link_state.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/group_box.h"
#include "vcl/controls/scroll_box.h"

namespace config {
namespace {

constexpr int kLogoutTopPage = 5;
constexpr uint8_t kStationMode = 2;
// Station-only models have no WDS, Access Control and SNMP children, so
// their third Configuration child is the settings-file page.
constexpr int kStationChildShift = 3;

}  // namespace

void TfmKQ640Plus::tvwKQ640PlusChanging(vcl::TObject*, vcl::TTreeNode* Node, bool& AllowChange) {
  RememberSelectedNode<TfmKQ640Plus>(Node, AllowChange);
}

void TfmKQ640Plus::tvwKQ640PlusChange(vcl::TObject* Sender, vcl::TTreeNode* Node) {
  ShowSelectedPage(*this, Sender, Node, kLogoutTopPage, "KQ640PLUS_TVW_CONFIRMATION");
}

void TfmKQ640Plus::ShowPage(int top, int child) {
  using P = PageEntry<TfmKQ640Plus>;
  static constexpr P kPages[] = {
      {0, 0, &TfmKQ640Plus::ShowPageInformation},
      {1, 0, &TfmKQ640Plus::ShowPageGeneral},
      {1, 1, &TfmKQ640Plus::ShowPageEncryption},
      {1, 2, &TfmKQ640Plus::ShowPageWds},
      {1, 3, &TfmKQ640Plus::ShowPageAccessControl},
      {1, 4, &TfmKQ640Plus::ShowPageSnmp},
      {1, 5, &TfmKQ640Plus::ShowPageParameterLog},
      {1, 6, &TfmKQ640Plus::ShowPageAdvanced},
      {2, 0, &TfmKQ640Plus::ShowPageTcpIp},
      {3, 0, &TfmKQ640Plus::ShowPageApBrowser},
      {4, 0, &TfmKQ640Plus::ShowPageUpgrade},
      {4, 1, &TfmKQ640Plus::ShowPagePassword},
      {kLogoutTopPage, P::kAnyChild, &TfmKQ640Plus::ShowPageLogout},
  };
  if (top == 1 && !kq640::IsAccessPointModel(devlink::CurrentModel) && child >= 2) {
    child += kStationChildShift;
  }
  ShowPageAt<TfmKQ640Plus>(*this, kPages, top, child);
}

void TfmKQ640Plus::HideAllPages() {
  for (vcl::TGroupBox* page :
       {gbxInfGen, gbxConfGen, gbxConfEncry, gbxConfAccessControl, gbxConfSNMP, gbxWdsMode,
        gbxConfLog, gbxConfAdvanced, gbxTcpIpGen, gbxStatGen, gbxStatApBrowser, gbxFwUpgrade,
        gbxAdPassword, gbxLogout}) {
    HidePageGroup(page);
  }
}

void TfmKQ640Plus::ShowPageGeneral() {
  ShowGeneralPage(*this, devlink::DeviceSettings.wirelessMode == kStationMode);
}

void TfmKQ640Plus::ShowPageWds() {
  ShowPageGroup(gbxWdsMode);
  FitPageToSmallScreen(gbxWdsMode, MainScrollBox);
}

void TfmKQ640Plus::ShowPageSnmp() {
  ShowPageGroup(gbxConfSNMP);
}

void TfmKQ640Plus::ShowPageTcpIp() {
  ShowPageGroup(gbxTcpIpGen);
}

}  // namespace config
