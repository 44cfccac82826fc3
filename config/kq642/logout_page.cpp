// The Logout page and the closing of the KQ642 window.
#include "config/shared/logout_page.h"

#include "config/kq642/fm_kq642.h"
#include "config/kq642/kq642_state.h"

namespace config {

void TfmKQ642::bbnOKClick(vcl::TObject*) {
  LogOutAndClose(*this);
}

void TfmKQ642::bbnCancelClick(vcl::TObject*) {
  ReturnFromLogout(*this, kq642::PreviousNode);
}

void TfmKQ642::FormCloseQuery(vcl::TObject* Sender, bool& CanClose) {
  QueryClose(*this, Sender, CanClose, kq642::LogoutNode, kq642::WindowSystem);
}

}  // namespace config
