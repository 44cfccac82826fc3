// Factory defaults in the KQ642 window.
#include "config/shared/factory_defaults.h"

#include "config/kq642/fm_kq642.h"

namespace config {

void TfmKQ642::RestoreFactoryDefaults() {
  RestoreWindowFactoryDefaults(*this);
}

}  // namespace config
