// The access-control list of a KQ642 access point. The window has no WDS,
// so no address is refused as a WDS peer.
#include "config/shared/access_list.h"

#include "config/kq642/fm_kq642.h"

namespace config {

void TfmKQ642::btnAddMACClick(vcl::TObject*) {
  AddAccessListRow(*this, [](const std::string&) -> shell::MessageKind { return 0; });
}

}  // namespace config
