// The WEP keys of the KQ640 window made from its pass phrase.
#include "config/shared/wep_key_generation.h"

#include "config/kq640/fm_kq640plus.h"
#include "config/kq640/kq640_state.h"

namespace config {

void TfmKQ640Plus::btnGenerateClick(vcl::TObject*) {
  GenerateWindowWepKeys(*this, kq640::WindowSystem);
}

}  // namespace config
