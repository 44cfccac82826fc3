// The blocking pause of the window code is the platform's one pause, so a
// test that replaces it stops every pause of the program at once.
#pragma once

#include "platform/system/sleep.h"

namespace vcl {

using platform::SetSleepFunction;
using platform::Sleep;
using platform::SleepFunction;

}  // namespace vcl
