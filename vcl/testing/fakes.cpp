/*
 * Overrides the pause and the screen height for the lifetime of an object. The destructors restore
 * the defaults, not an earlier override, so objects of one kind should not be nested.
 */
#include "vcl/testing/fakes.h"

#include "vcl/forms/screen.h"
#include "vcl/misc/sleep.h"

namespace vcl::testing {

FakeSleep::FakeSleep() {
  SetSleepFunction([this](int milliseconds) {
    pauses_.push_back(milliseconds);
    elapsed_ += milliseconds;
  });
}

FakeSleep::~FakeSleep() {
  SetSleepFunction(nullptr);
}

ScreenHeight::ScreenHeight(int height) {
  Screen->SetHeightOverride(height);
}

ScreenHeight::~ScreenHeight() {
  Screen->SetHeightOverride(std::nullopt);
}

}  // namespace vcl::testing
