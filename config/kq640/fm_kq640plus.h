// TfmKQ640Plus: the configuration window of the KQ640 family. So far the
// empty form of its class, with the operations that the main window calls
// when it shows the window and when it closes it to search again.
#pragma once

#include <cstdint>

#include "vcl/forms/form.h"
#include "vcl/loader/bindings.h"

namespace config {

class TfmKQ640Plus : public vcl::TForm {
 public:
  explicit TfmKQ640Plus(vcl::TComponent* Owner);

  static const vcl::FormBinding& Binding();

  // Leaves the busy state of a device operation (none runs yet).
  void FinishOperation() {}
  // Puts every panel moved by the hover effect back (none moves yet).
  void ResetHoverEffects() {}

  // Set while the window holds a session with the device.
  uint8_t SessionOpen = 0;
};

extern TfmKQ640Plus* fmKQ640Plus;

}  // namespace config
