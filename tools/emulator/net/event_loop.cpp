/*
 * Waits with epoll on one thread and calls the handler of each watched descriptor that turns
 * readable. Run finishes a batch of handlers and then calls afterEach, where the owner can set the
 * one-shot timer again. Callers give and get times as milliseconds counted from start_.
 */
#include "tools/emulator/net/event_loop.h"

#include <signal.h>
#include <sys/epoll.h>
#include <sys/signalfd.h>
#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace kqemu {
namespace {

int64_t MonotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  // 12 s and 345678901 ns give 12345.
  return int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1000000;
}

}  // namespace

EventLoop::EventLoop() : start_(MonotonicMs()) {
  epoll_ = epoll_create1(EPOLL_CLOEXEC);
  timer_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  sigset_t mask;
  sigemptyset(&mask);
  sigaddset(&mask, SIGINT);
  sigaddset(&mask, SIGTERM);
  // Without the block the signals' default action would end the process instead of reaching the
  // signalfd.
  sigprocmask(SIG_BLOCK, &mask, nullptr);
  signals_ = signalfd(-1, &mask, SFD_NONBLOCK | SFD_CLOEXEC);
  for (int fd : {timer_, signals_}) {
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.fd = fd;
    if (epoll_ >= 0 && fd >= 0) epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &event);
  }
}

EventLoop::~EventLoop() {
  for (int fd : {epoll_, timer_, signals_}) {
    if (fd >= 0) close(fd);
  }
}

int64_t EventLoop::Now() const {
  return MonotonicMs() - start_;
}

void EventLoop::Watch(int fd, std::function<void()> onReadable) {
  watched_[fd] = std::move(onReadable);
  epoll_event event{};
  event.events = EPOLLIN;
  event.data.fd = fd;
  epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &event);
}

void EventLoop::Unwatch(int fd) {
  epoll_ctl(epoll_, EPOLL_CTL_DEL, fd, nullptr);
  watched_.erase(fd);
}

void EventLoop::SetTimer(std::optional<int64_t> at) {
  itimerspec due{};
  if (at) {
    // The timer takes raw monotonic time, so start_ is added: with start_ 5000, 1250 becomes 6250,
    // or 6 s and 250000000 ns. A time already past fires at once.
    int64_t absolute = std::max<int64_t>(*at + start_, 1);  // 0 would disarm
    due.it_value.tv_sec = absolute / 1000;
    due.it_value.tv_nsec = (absolute % 1000) * 1000000;
  }
  timerfd_settime(timer_, at ? TFD_TIMER_ABSTIME : 0, &due, nullptr);
}

void EventLoop::Run(const std::function<void()>& afterEach) {
  std::vector<epoll_event> events(64);
  for (;;) {
    int ready = epoll_wait(epoll_, events.data(), static_cast<int>(events.size()), -1);
    if (ready < 0) {
      if (errno == EINTR) continue;
      return;
    }
    for (int i = 0; i < ready; ++i) {
      int fd = events[static_cast<size_t>(i)].data.fd;
      // Leaves at once: the rest of the batch and afterEach are skipped.
      if (fd == signals_) return;
      if (fd == timer_) {
        uint64_t expirations = 0;
        // Reading clears the expiry; otherwise epoll would report the timer again on each wait.
        ssize_t ignored = read(timer_, &expirations, sizeof expirations);
        (void)ignored;
        continue;
      }
      // An earlier handler in this batch may have unwatched the descriptor.
      auto handler = watched_.find(fd);
      if (handler != watched_.end()) {
        std::function<void()> call = handler->second;  // may unwatch itself
        call();
      }
    }
    afterEach();
  }
}

}  // namespace kqemu
