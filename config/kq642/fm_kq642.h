// TfmKQ642: the configuration window of the KQ642. So far the empty form of
// its class, with the operations that the main window calls when it shows
// the window and when it closes it to search again.
#pragma once

#include <cstdint>

#include "vcl/forms/form.h"
#include "vcl/loader/bindings.h"

namespace config {

class TfmKQ642 : public vcl::TForm {
 public:
  explicit TfmKQ642(vcl::TComponent* Owner);

  static const vcl::FormBinding& Binding();

  // The role of the device being opened (1 access point, 2 station); the
  // window's layout will follow it.
  void SetDevicePattern(int32_t pattern) { DevicePattern = pattern; }
  // Leaves the busy state of a device operation (none runs yet).
  void FinishOperation() {}
  // Puts every panel moved by the hover effect back (none moves yet).
  void ResetHoverEffects() {}

  int32_t DevicePattern = 0;
  // Set while the window holds a session with the device.
  uint8_t SessionOpen = 0;
};

extern TfmKQ642* fmKQ642;

}  // namespace config
