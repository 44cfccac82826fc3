/*
 * Starts a main-window search by enabling its timer, if that window exists.
 */
#include "config/shared/apply_settings.h"

namespace config {

void StartMainSearch() {
  if (browser::fmBrowse != nullptr) browser::fmBrowse->LIAPP_Timer->SetEnabled(true);
}

}  // namespace config
