// A window message as the main window's message dispatch takes it.
#pragma once

#include <cstdint>

namespace browser {

struct TMessage {
  uint32_t Msg = 0;
  uintptr_t WParam = 0;
  intptr_t LParam = 0;
};

// The notification icon's callback message: the first user message plus 1.
inline constexpr uint32_t WM_USER = 0x0400;
inline constexpr uint32_t kTrayIconMessage = WM_USER + 1;
inline constexpr uint32_t kTrayIconId = 1;

}  // namespace browser
