// The blocking pause of the window code: it processes no messages, so no
// timer fires and no window reacts during it. Tests put their own in place.
#pragma once

#include <functional>

namespace vcl {

void Sleep(int milliseconds);

// Replaces the pause (nullptr puts the real one back).
using SleepFunction = std::function<void(int milliseconds)>;
void SetSleepFunction(SleepFunction sleep);

}  // namespace vcl
