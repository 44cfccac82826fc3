// One of the two looks of control_looks.h, chosen by whether the control
// applies.
#pragma once

#include "config/shared/control_looks.h"

namespace config {

inline void SetLook(vcl::TControl* control, bool open) {
  if (open) {
    OpenControl(control);
  } else {
    GreyControl(control);
  }
}

}  // namespace config
