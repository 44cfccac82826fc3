/*
 * Enables the main window's search timer, or does nothing without that window.
 */
#include "config/shared/new_search.h"

#include "browser/browse.h"
#include "vcl/misc/timer.h"

namespace config {

void StartNewSearch() {
  if (browser::fmBrowse != nullptr) browser::fmBrowse->LIAPP_Timer->SetEnabled(true);
}

}  // namespace config
