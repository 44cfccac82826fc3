/*
 * Pauses the calling thread, or calls the replacement function while one is set; setting an empty
 * function brings the real pause back.
 */
#include "vcl/misc/sleep.h"

#include <chrono>
#include <thread>

namespace vcl {
namespace {
SleepFunction& Current() {
  static SleepFunction sleep;
  return sleep;
}
}  // namespace

void Sleep(int milliseconds) {
  if (Current()) {
    Current()(milliseconds);
    return;
  }
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void SetSleepFunction(SleepFunction sleep) {
  Current() = std::move(sleep);
}

}  // namespace vcl
