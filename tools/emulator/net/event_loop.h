// A single-threaded epoll loop with one timer (timerfd) and SIGINT/SIGTERM as
// the way out.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace kqemu {

class EventLoop {
 public:
  EventLoop();
  ~EventLoop();
  EventLoop(const EventLoop&) = delete;
  EventLoop& operator=(const EventLoop&) = delete;

  bool Ok() const { return epoll_ >= 0 && timer_ >= 0 && signals_ >= 0; }
  // Milliseconds since the loop was made.
  int64_t Now() const;

  void Watch(int fd, std::function<void()> onReadable);
  void Unwatch(int fd);
  // The timer fires once at the time (on the Now() clock); none disarms it.
  void SetTimer(std::optional<int64_t> at);
  // Runs until a signal ends it; afterEach runs after every batch of events
  // and after each timer expiry.
  void Run(const std::function<void()>& afterEach);

 private:
  int epoll_ = -1;
  int timer_ = -1;
  int signals_ = -1;
  int64_t start_ = 0;
  std::map<int, std::function<void()>> watched_;
};

}  // namespace kqemu
