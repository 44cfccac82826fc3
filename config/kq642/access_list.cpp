// The access-control list of a KQ642 access point. The window has no WDS,
// so no address is refused as a WDS peer.
#include "config/shared/access_list.h"

#include "config/kq642/fm_kq642.h"

namespace config {

void TfmKQ642::btnAddMACClick(vcl::TObject*) {
  AddAccessListRow(*this, [](const std::string&) -> shell::MessageKind { return 0; });
}

void TfmKQ642::btnDeleteMACClick(vcl::TObject*) {
  DeleteAccessListRow(*this);
}

void TfmKQ642::metMacKeyPress(vcl::TObject* Sender, vcl::Char& Key) {
  if (Key == 13) btnAddMACClick(Sender);
}

}  // namespace config
