// Factory defaults in the KQ640 window.
#include "config/shared/factory_defaults.h"

#include "config/kq640/fm_kq640plus.h"

namespace config {

void TfmKQ640Plus::RestoreFactoryDefaults() {
  RestoreWindowFactoryDefaults(*this);
}

}  // namespace config
