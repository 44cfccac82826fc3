#include "config/shared/device_link.h"

#include "browser/device_adapter.h"
#include "link/device/device_login.h"
#include "link/state/link_state.h"

namespace config {

void OpenSelectedDeviceAdapter() {
  const devlink::DeviceRecord* device = devlink::SelectedDeviceRecord();
  if (device == nullptr) return;
  devlink::CurrentAdapterIndex = device->adapterIndex;
  browser::OpenDeviceAdapter(devlink::CurrentAdapterIndex);
}

}  // namespace config
