// What depends on the model: the rows of the General and Advanced pages that
// only the access-point models have, and the Configuration children of the
// page tree. The window is reused for one device after another, so both
// turn whatever the previous device left into the layout of this one.
#include <array>

#include "config/kq640/fm_kq640plus.h"
#include "config/kq640/kq640_state.h"
#include "config/kq640/value_tables.h"
#include "config/shared/page_tree.h"
#include "config/shared/tree_nodes.h"
#include "config/shared/wireless_mode_row.h"
#include "link/state/link_state.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/label.h"

namespace config {
namespace {

constexpr const char* kWdsKey = "KQ640PLUS_TVW_WDS";
constexpr const char* kAccessControlKey = "KQ640PLUS_TVW_ACCESSCONTROL";
constexpr const char* kSnmpKey = "KQ640PLUS_TVW_SNMP";
constexpr const char* kParameterKey = "KQ640PLUS_TVW_PARAMETER";
constexpr const char* kAdvancedKey = "KQ640PLUS_TVW_ADVANCED";
// The Configuration children after Encryption, for each kind of model.
constexpr std::array<const char*, 5> kAccessPointChildren = {kWdsKey, kAccessControlKey, kSnmpKey,
                                                             kParameterKey, kAdvancedKey};
constexpr std::array<const char*, 3> kStationOnlyOmits = {kWdsKey, kAccessControlKey, kSnmpKey};
// Encryption is the fifth node in walk order.
constexpr int kEncryptionPosition = 4;
constexpr int kConfigurationChildImage = 6;

// A row of the parameter block: name label, field and unit label share their top.
void SetRowTop(vcl::TControl* label, vcl::TControl* field, vcl::TControl* unit, int top) {
  label->SetTop(top);
  field->SetTop(top);
  if (unit != nullptr) unit->SetTop(top);
}

void ShowRow(vcl::TControl* label, vcl::TControl* edit, vcl::TControl* unit, bool shown) {
  label->SetVisible(shown);
  edit->SetVisible(shown);
  edit->SetEnabled(shown);
  unit->SetVisible(shown);
}

}  // namespace

void TfmKQ640Plus::AdjustLayoutForModel() {
  const bool accessPoint = kq640::IsAccessPointModel(devlink::CurrentModel);
  ShowWirelessModeRow(*this, accessPoint);
  ShowRow(labDTIM, edtDTIM, labDTIMUnit, accessPoint);
  ShowRow(labBeacon, edtBeacon, labBeaconUint, accessPoint);
  SetRowTop(labRTS, edtRTS, labRTSUnit, accessPoint ? 10 : 35);
  SetRowTop(labFrag, edtFrag, labFragUnit, accessPoint ? 35 : 60);
  SetRowTop(labPreamble, cbxPreamble, nullptr, accessPoint ? 110 : 85);
}

void TfmKQ640Plus::AdjustTreeForDevice() {
  vcl::TTreeNode* encryption = NodeAtWalkPosition(kq640::FirstNode, kEncryptionPosition);
  if (encryption == nullptr) return;
  vcl::TTreeNode* configuration = encryption->Parent();
  const bool accessPoint = kq640::IsAccessPointModel(devlink::CurrentModel);

  // Only Configuration children count: with missing or equal language texts
  // a top-level node could carry the text of a child and must stay.
  const auto isChild = [&](vcl::TTreeNode* node, const char* key) {
    return node != nullptr && node->Parent() == configuration && NodeHasText(node, key);
  };
  const auto deleteFollowing = [&](const char* key) {
    if (isChild(encryption->GetNext(), key)) DeletePageNode<TfmKQ640Plus>(encryption->GetNext());
  };
  const auto addMissing = [&](vcl::TTreeNode* next, const char* key) {
    if (!isChild(next, key))
      AddChildNode(tvwKQ640Plus, configuration, key, kConfigurationChildImage);
    return next != nullptr ? next->GetNext() : nullptr;
  };

  if (!accessPoint) {
    for (const char* key : kStationOnlyOmits) deleteFollowing(key);
    vcl::TTreeNode* next = addMissing(encryption->GetNext(), kParameterKey);
    addMissing(next, kAdvancedKey);
    ReloadControls();
  } else {
    deleteFollowing(kParameterKey);
    deleteFollowing(kAdvancedKey);
    vcl::TTreeNode* next = encryption->GetNext();
    for (const char* key : kAccessPointChildren) next = addMissing(next, key);
    LoadControlsFromSettings();
  }
}

}  // namespace config
