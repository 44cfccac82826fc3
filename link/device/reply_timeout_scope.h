// A reply timeout of its own for one device operation: set on entry, the
// previous one put back on every way out.
#pragma once

#include <cstdint>

#include "link/requests/link_params.h"

namespace devlink {

class ReplyTimeoutScope {
 public:
  explicit ReplyTimeoutScope(uint16_t replyTimeoutMs) : previous_(GetReplyTimeout()) {
    SetReplyTimeout(replyTimeoutMs);
  }
  ~ReplyTimeoutScope() { SetReplyTimeout(previous_); }
  ReplyTimeoutScope(const ReplyTimeoutScope&) = delete;
  ReplyTimeoutScope& operator=(const ReplyTimeoutScope&) = delete;

 private:
  uint16_t previous_;
};

}  // namespace devlink
