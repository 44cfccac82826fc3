// The WEP keys of the KQ642 window made from its pass phrase.
#include "config/shared/wep_key_generation.h"

#include "config/kq642/fm_kq642.h"
#include "config/kq642/kq642_state.h"

namespace config {

void TfmKQ642::btnGenerateClick(vcl::TObject*) {
  GenerateWindowWepKeys(*this, kq642::WindowSystem);
}

}  // namespace config
