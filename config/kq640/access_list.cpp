// The access-control list of the KQ640 access-point models. While the
// Access Control page shows a deny list and WDS peers are set by hand, a WDS
// peer cannot be denied.
#include "config/shared/access_list.h"

#include "config/kq640/fm_kq640plus.h"
#include "vcl/controls/group_box.h"
#include "vcl/controls/radio_group.h"

namespace config {

void TfmKQ640Plus::btnAddMACClick(vcl::TObject*) {
  constexpr int kDenyItem = 2;
  constexpr int kManualWdsItem = 2;
  constexpr shell::MessageKind kWdsPeerDenied = 52;  // "MSG_WDSAC"
  AddAccessListRow(*this, [this](const std::string& text) -> shell::MessageKind {
    if (!gbxConfAccessControl->Visible() || rgpAccessControl->ItemIndex() != kDenyItem ||
        rgpWDSMode->ItemIndex() != kManualWdsItem) {
      return 0;
    }
    for (const vcl::TEdit* peer : {EdtWDSMac1, EdtWDSMac2, EdtWDSMac3, EdtWDSMac4}) {
      if (MacFieldText(peer) == text) return kWdsPeerDenied;
    }
    return 0;
  });
}

}  // namespace config
