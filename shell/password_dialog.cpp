/*
 * Collects a password and hands it over through two globals, CurrentPassword and
 * PasswordDialogResult. The constructor clears the result, and OK stores the text, sets the result
 * to 1 and closes. Closing frees the form, so its creator must read the globals afterwards, not
 * the controls.
 */
#include "shell/password_dialog.h"

#include "shell/display_text.h"
#include "vcl/loader/form_loader.h"

namespace shell {

TPassword::TPassword(vcl::TComponent* owner) : vcl::TForm(owner) {
  vcl::LoadForm(this, QStringLiteral("Password.dfm"), Binding());
  GroupBox1->SetCaption(LangDisplayText("PWD_AUTH"));
  Label3->SetCaption(LangDisplayText("PWD_PWDSTR1"));
  Label1->SetCaption(LangDisplayText("PWD_ENTERPSD"));
  BitBtn1->SetCaption(LangDisplayText("BTN_OK"));
  BitBtn2->SetCaption(LangDisplayText("BTN_CANCEL"));
  Edit1->SetText(QString());
  Label1->SetLeft(Label3->Left());
  // Multiplied before dividing, because 3 / 5 alone is 0 in integers: a client width of 300 gives
  // 180.
  Edit1->SetWidth(GroupBox1->ClientWidth() * 3 / 5);
  // Otherwise the 1 of an earlier dialog would pass for an OK here.
  PasswordDialogResult = 0;
}

const vcl::FormBinding& TPassword::Binding() {
  static const auto binding = vcl::Bindings<TPassword>()
                                  .Field("Panel1", &TPassword::Panel1)
                                  .Field("GroupBox1", &TPassword::GroupBox1)
                                  .Field("Image1", &TPassword::Image1)
                                  .Field("Label2", &TPassword::Label2)
                                  .Field("Label3", &TPassword::Label3)
                                  .Field("Label1", &TPassword::Label1)
                                  .Field("Edit1", &TPassword::Edit1)
                                  .Field("BitBtn1", &TPassword::BitBtn1)
                                  .Field("BitBtn2", &TPassword::BitBtn2)
                                  .Handler("FormShow", &TPassword::FormShow)
                                  .Handler("FormClose", &TPassword::FormClose)
                                  .Handler("BitBtn1Click", &TPassword::BitBtn1Click)
                                  .Handler("BitBtn2Click", &TPassword::BitBtn2Click);
  return binding;
}

void TPassword::FormShow(vcl::TObject*) {
  // Done at show time, as VCL cannot focus a control in a window that is not visible yet.
  Edit1->SetFocus();
}

void TPassword::FormClose(vcl::TObject*, vcl::TCloseAction& action) {
  action = vcl::caFree;
}

void TPassword::BitBtn1Click(vcl::TObject*) {
  // Text and result are stored before Close, which starts the release of the form and its edit.
  CurrentPassword = TypedBytes(Edit1->Text());
  PasswordDialogResult = 1;
  Close();
}

void TPassword::BitBtn2Click(vcl::TObject*) {
  PasswordDialogResult = 0;
}

}  // namespace shell
