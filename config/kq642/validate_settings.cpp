// The checks of every page of the KQ642 window before Apply: those of the
// General, Encryption, Advanced and Password pages that the KQ640 window
// makes too (the window has no WDS, SNMP or TCP/IP page). Its Advanced page
// follows Encryption in the tree for both roles.
#include "config/shared/validate_settings.h"

#include "config/kq642/fm_kq642.h"
#include "config/kq642/kq642_state.h"
#include "config/shared/tree_nodes.h"

namespace config {
namespace {

constexpr shell::MessageKind kEssidAny = 40;  // "MSG_XESSIDANY2"

// Walk positions of the pages' nodes from the first node.
constexpr int kGeneralPosition = 3;
constexpr int kEncryptionPosition = 4;
constexpr int kAdvancedPosition = 5;

}  // namespace

bool TfmKQ642::ValidateSettings() {
  vcl::TTreeNode* first = kq642::FirstNode;
  CommonSettingsChecks<TfmKQ642> checks(
      *this,
      {NodeAtWalkPosition(first, kGeneralPosition), NodeAtWalkPosition(first, kEncryptionPosition),
       NodeAtWalkPosition(first, kAdvancedPosition), kq642::PasswordNode, kEssidAny});
  return checks.CheckGeneral() && checks.CheckEncryption() && checks.CheckAdvanced() &&
         checks.CheckPassword();
}

void TfmKQ642::ShowPageOfNode(vcl::TTreeNode* node) {
  tvwKQ642Change(tvwKQ642, node);
}

}  // namespace config
