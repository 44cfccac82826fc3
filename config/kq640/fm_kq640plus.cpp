#include "config/kq640/fm_kq640plus.h"

#include "vcl/loader/form_loader.h"

namespace config {

TfmKQ640Plus* fmKQ640Plus = nullptr;

const vcl::FormBinding& TfmKQ640Plus::Binding() {
  static const vcl::Bindings<TfmKQ640Plus> binding;
  return binding;
}

TfmKQ640Plus::TfmKQ640Plus(vcl::TComponent* Owner) : vcl::TForm(Owner) {
  vcl::LoadForm(this, QStringLiteral("fmKQ640Plus.dfm"), Binding());
}

}  // namespace config
