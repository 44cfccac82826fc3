// The blocking pause: it processes no messages, so no timer fires and no
// window reacts while it lasts. Tests put their own in place.
#pragma once

#include <functional>

namespace platform {

void Sleep(int milliseconds);

// Replaces the pause (nullptr puts the real one back).
using SleepFunction = std::function<void(int milliseconds)>;
void SetSleepFunction(SleepFunction sleep);

}  // namespace platform
