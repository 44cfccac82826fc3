/*
 * Switches the main window's Exit item, doing nothing when that window is absent.
 */
#include "config/shared/busy_state.h"

#include "browser/browse.h"
#include "vcl/menus/menu.h"

namespace config {

void EnableMainExit(bool enabled) {
  if (browser::fmBrowse != nullptr) browser::fmBrowse->ppmExit->SetEnabled(enabled);
}

}  // namespace config
