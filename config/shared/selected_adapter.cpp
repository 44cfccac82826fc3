/*
 * Looks up the selected device afresh on each call, so the shared adapter index follows the
 * current selection.
 */
#include "config/shared/selected_adapter.h"

#include "browser/device_adapter.h"
#include "link/device/device_login.h"
#include "link/state/link_state.h"

namespace config {

void OpenSelectedDeviceAdapter() {
  const devlink::DeviceRecord* device = devlink::SelectedDeviceRecord();
  if (device == nullptr) {
    // Keeps an earlier device's adapter from staying current.
    devlink::CurrentAdapterIndex = -1;
    return;
  }
  devlink::CurrentAdapterIndex = device->adapterIndex;
  browser::OpenDeviceAdapter(devlink::CurrentAdapterIndex);
}

}  // namespace config
