// What depends on the device's role: the wireless-mode row of the General
// page and the Access Control node of the tree, which only an access point
// has. The window is reused for one device after another, so the tree is
// turned from whatever the previous device left into this device's.
#include "config/kq642/fm_kq642.h"
#include "config/kq642/kq642_state.h"
#include "config/kq642/value_tables.h"
#include "config/shared/page_tree.h"
#include "config/shared/tree_nodes.h"
#include "config/shared/wireless_mode_row.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/label.h"

namespace config {
namespace {

constexpr const char* kAccessControlKey = "KQ642_TVW_ACCESSCONTROL";
// Configuration / Advanced is the sixth node in walk order.
constexpr int kAdvancedPosition = 5;
constexpr int kConfigurationChildImage = 6;

}  // namespace

void TfmKQ642::AdjustLayoutForModel(int hideMode) {
  ShowWirelessModeRow(*this, hideMode == 0);
}

void TfmKQ642::AdjustTreeForDevice() {
  vcl::TTreeNode* advanced = NodeAtWalkPosition(kq642::FirstNode, kAdvancedPosition);
  if (advanced == nullptr) return;
  vcl::TTreeNode* configuration = advanced->Parent();
  // Only a Configuration child counts as the Access Control node: with
  // missing language texts the next top-level node could carry the same text.
  vcl::TTreeNode* next = advanced->GetNext();
  const bool hasAccessControl =
      next != nullptr && next->Parent() == configuration && NodeHasText(next, kAccessControlKey);
  if (kq642::IsAccessPointRole(DevicePattern)) {
    if (!hasAccessControl) {
      AddChildNode(tvwKQ642, configuration, kAccessControlKey, kConfigurationChildImage);
    }
    LoadControlsFromSettings();
  } else {
    if (hasAccessControl) DeletePageNode<TfmKQ642>(next);
    ReloadControls();
  }
}

}  // namespace config
