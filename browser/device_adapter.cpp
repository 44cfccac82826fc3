/*
 * Opens the adapter at a position in the list of usable adapters by its registry index, and closes
 * it.
 */
#include "browser/device_adapter.h"

#include "link/state/link_state.h"

namespace browser {
namespace {

bool OpenUsable(int adapterIndex) {
  const auto adapters = devlink::GlobalAdapter.UsableAdapters();
  if (adapterIndex < 0 || adapterIndex >= static_cast<int>(adapters.size())) return false;
  return devlink::GlobalAdapter.OpenAdapter(adapters[adapterIndex].registryIndex, true);
}

}  // namespace

void OpenDeviceAdapter(int adapterIndex) {
  if (OpenUsable(adapterIndex)) return;
  // The second try fetches the list again, and an index outside it fails without an open call.
  if (OpenUsable(adapterIndex)) return;
  devlink::GlobalAdapter.CloseAdapter();
}

void CloseDeviceAdapter() {
  devlink::GlobalAdapter.CloseAdapter();
}

}  // namespace browser
