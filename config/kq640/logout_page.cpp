// The Logout page and the closing of the KQ640 window.
#include "config/shared/logout_page.h"

#include "config/kq640/fm_kq640plus.h"
#include "config/kq640/kq640_state.h"

namespace config {

void TfmKQ640Plus::bbnOKClick(vcl::TObject*) {
  LogOutAndClose(*this);
}

void TfmKQ640Plus::bbnCancelClick(vcl::TObject*) {
  ReturnFromLogout(*this, kq640::PreviousNode);
}

void TfmKQ640Plus::FormCloseQuery(vcl::TObject* Sender, bool& CanClose) {
  QueryClose(*this, Sender, CanClose, kq640::LogoutNode, kq640::WindowSystem);
}

void TfmKQ640Plus::FormActivate(vcl::TObject*) {}

}  // namespace config
