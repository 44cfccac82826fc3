// Stand-ins for the slow parts of the environment during a test.
#pragma once

#include <optional>
#include <vector>

namespace vcl::testing {

// Replaces the pause (vcl::Sleep) while it lives: pauses return at once and are recorded;
// Elapsed is the time they would have taken.
class FakeSleep {
 public:
  FakeSleep();
  ~FakeSleep();
  FakeSleep(const FakeSleep&) = delete;
  FakeSleep& operator=(const FakeSleep&) = delete;

  const std::vector<int>& Pauses() const { return pauses_; }
  long long Elapsed() const { return elapsed_; }

 private:
  std::vector<int> pauses_;
  long long elapsed_ = 0;
};

// Makes Screen->Height report the given value while it lives.
class ScreenHeight {
 public:
  explicit ScreenHeight(int height);
  ~ScreenHeight();
  ScreenHeight(const ScreenHeight&) = delete;
  ScreenHeight& operator=(const ScreenHeight&) = delete;
};

}  // namespace vcl::testing
