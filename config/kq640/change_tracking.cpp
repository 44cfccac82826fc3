// Change tracking of the KQ640 window's WDS peers. The window counts as
// modified exactly while Apply is enabled; the marking itself and the fields
// that both windows have are in ConfigWindowHandlers.
#include "config/kq640/fm_kq640plus.h"

namespace config {

// The WDS peers' change only marks the window.
void TfmKQ640Plus::EdtWDSMac1Change(vcl::TObject*) {
  MarkWhenUserChange();
}

void TfmKQ640Plus::EdtWDSMac2Change(vcl::TObject*) {
  MarkWhenUserChange();
}

void TfmKQ640Plus::EdtWDSMac3Change(vcl::TObject*) {
  MarkWhenUserChange();
}

void TfmKQ640Plus::EdtWDSMac4Change(vcl::TObject*) {
  MarkWhenUserChange();
}

}  // namespace config
