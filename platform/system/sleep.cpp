/*
 * Blocks the calling thread for a duration, or runs an installed function in its place.
 */
#include "platform/system/sleep.h"

#include <chrono>
#include <thread>

namespace platform {
namespace {

// A local static is built on first use, so start-up order does not matter.
SleepFunction& Installed() {
  static SleepFunction sleep;
  return sleep;
}

}  // namespace

void Sleep(int milliseconds) {
  if (Installed()) {
    Installed()(milliseconds);
    return;
  }
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void SetSleepFunction(SleepFunction sleep) {
  Installed() = std::move(sleep);
}

}  // namespace platform
