// The about box: the program's icon, name, version and rights line. The About command makes it,
// sets its caption, shows it modally and frees it.
#pragma once

#include "vcl/controls/buttons.h"
#include "vcl/controls/image.h"
#include "vcl/controls/label.h"
#include "vcl/controls/panel.h"
#include "vcl/forms/form.h"
#include "vcl/loader/bindings.h"

namespace shell {

class TAboutBox : public vcl::TForm {
 public:
  explicit TAboutBox(vcl::TComponent* owner);

  static const vcl::FormBinding& Binding();

  // Fills the labels and centres them in Panel1.
  void FormCreate(vcl::TObject* sender);

  vcl::TPanel* Panel1 = nullptr;
  vcl::TImage* ProgramIcon = nullptr;
  vcl::TLabel* lblProductName = nullptr;
  vcl::TLabel* lblVersion = nullptr;
  vcl::TLabel* lblCopyright = nullptr;
  vcl::TLabel* lblComments = nullptr;
  vcl::TButton* OKButton = nullptr;
};

// The left edge that centres a control of `width` in a panel of `panelWidth`.
int CentredLeft(int panelWidth, int width);

}  // namespace shell
