// The pages of the KQ642 window and the tree that chooses them: a page is
// addressed by the top-level node's index and the child's index; the title
// bar and the status bar name the node selected. No node leads to the
// settings-file, TCP/IP or station-list page.
#include "config/kq642/fm_kq642.h"
#include "config/kq642/kq642_state.h"
#include "config/kq642/value_tables.h"
#include "config/shared/page_groups.h"
#include "config/shared/page_showers.h"
#include "config/shared/page_tree.h"
#include "link/state/link_state.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/group_box.h"
#include "vcl/controls/scroll_box.h"

namespace config {
namespace {

constexpr int kLogoutTopPage = 4;

}  // namespace

void TfmKQ642::tvwKQ642Changing(vcl::TObject*, vcl::TTreeNode* Node, bool& AllowChange) {
  RememberSelectedNode<TfmKQ642>(Node, AllowChange);
}

void TfmKQ642::tvwKQ642Change(vcl::TObject* Sender, vcl::TTreeNode* Node) {
  ShowSelectedPage(*this, Sender, Node, kLogoutTopPage, "KQ642_TVW_CONFIRMATION");
}

void TfmKQ642::ShowPage(int top, int child) {
  using P = PageEntry<TfmKQ642>;
  static constexpr P kPages[] = {
      {0, 0, &TfmKQ642::ShowPageInformation},
      {1, 0, &TfmKQ642::ShowPageGeneral},
      {1, 1, &TfmKQ642::ShowPageEncryption},
      {1, 2, &TfmKQ642::ShowPageAdvanced},
      {1, 3, &TfmKQ642::ShowPageAccessControl},
      {1, 4, &TfmKQ642::ShowPageParameterLog},
      {2, 0, &TfmKQ642::ShowPageApBrowser},
      {3, 0, &TfmKQ642::ShowPageUpgrade},
      {3, 1, &TfmKQ642::ShowPagePassword},
      {kLogoutTopPage, P::kAnyChild, &TfmKQ642::ShowPageLogout},
  };
  ShowPageAt<TfmKQ642>(*this, kPages, top, child);
}

void TfmKQ642::HideAllPages() {
  for (vcl::TGroupBox* page :
       {gbxInfGen, gbxConfGen, gbxConfEncry, gbxConfAccessControl, gbxConfLog, gbxConfAdvanced,
        gbxTcpIpGen, gbxStatGen, gbxStatApBrowser, gbxFwUpgrade, gbxAdPassword, gbxLogout}) {
    HidePageGroup(page);
  }
}

void TfmKQ642::ShowPageGeneral() {
  ShowGeneralPage(*this, !kq642::IsAccessPointRole(DevicePattern));
}

}  // namespace config
