#include "config/kq642/fm_kq642.h"

#include "vcl/loader/form_loader.h"

namespace config {

TfmKQ642* fmKQ642 = nullptr;

const vcl::FormBinding& TfmKQ642::Binding() {
  static const vcl::Bindings<TfmKQ642> binding;
  return binding;
}

TfmKQ642::TfmKQ642(vcl::TComponent* Owner) : vcl::TForm(Owner) {
  vcl::LoadForm(this, QStringLiteral("fmKQ642.dfm"), Binding());
}

}  // namespace config
