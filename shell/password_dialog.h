// The login dialog: asks for the password of the device the user opens. It only collects the
// text: OK stores it in CurrentPassword (the link layer's, used by every later login to that
// device) and sets PasswordDialogResult to 1; Cancel, Esc and the close box leave both as they
// were, the result 0. The dialog frees itself when it closes.
//
// The password is a secret: it is kept in memory only and never logged or shown.
#pragma once

#include <cstdint>

#include "link/state/link_state.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/edit.h"
#include "vcl/controls/group_box.h"
#include "vcl/controls/image.h"
#include "vcl/controls/label.h"
#include "vcl/controls/panel.h"
#include "vcl/forms/form.h"
#include "vcl/loader/bindings.h"

namespace shell {

// The typed password as UTF-8 bytes; empty at program start.
using devlink::CurrentPassword;

// 0 when a dialog is made and after Cancel, 1 after OK. Its creator reads it once the modal
// show returned: OK and the close box both close the form with the same modal result.
inline int32_t PasswordDialogResult = 0;

class TPassword : public vcl::TForm {
 public:
  // Loads the description, fills the texts, sizes the edit, sets PasswordDialogResult to 0.
  // The creator sets the caption, Label2 (the device line) and, where it differs, Label3.
  explicit TPassword(vcl::TComponent* owner);

  static const vcl::FormBinding& Binding();

  void FormShow(vcl::TObject* sender);
  void FormClose(vcl::TObject* sender, vcl::TCloseAction& action);
  void BitBtn1Click(vcl::TObject* sender);
  void BitBtn2Click(vcl::TObject* sender);

  vcl::TPanel* Panel1 = nullptr;
  vcl::TGroupBox* GroupBox1 = nullptr;
  vcl::TImage* Image1 = nullptr;
  vcl::TLabel* Label2 = nullptr;  // the device line
  vcl::TLabel* Label3 = nullptr;  // the explanation
  vcl::TLabel* Label1 = nullptr;  // "Password"
  vcl::TEdit* Edit1 = nullptr;
  vcl::TBitBtn* BitBtn1 = nullptr;  // OK
  vcl::TBitBtn* BitBtn2 = nullptr;  // Cancel
};

}  // namespace shell
