// The record of every frame the emulator received and sent, for tests to read
// and wait on. One record is one line of key=value words without blanks in
// the values, e.g.
//   n=7 t=1520 dir=rx if=dv0 dev=02:00:00:00:00:01 src=... dst=... len=60
//   check=ok seq=3 type=2 destid=00000001 idmatch=1 srcid=00000000 session=1
//   info=get tags=51 action=replied hex=f600...
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace kqemu {

// The words a record must hold, all of them ("type=2 dir=rx").
class LogFilter {
 public:
  explicit LogFilter(const std::vector<std::string>& words = {});
  bool Matches(const std::string& line) const;

 private:
  std::vector<std::string> needles_;  // " key=value "
};

class FrameLog {
 public:
  explicit FrameLog(size_t capacity = 100000) : capacity_(capacity) {}

  // Adds a record; the line gets "n=<number> t=<ms>" in front. Returns the number.
  uint64_t Add(int64_t now, const std::string& fields);
  uint64_t Next() const { return next_; }
  void Clear() { records_.clear(); }

  // Records from `since` on that match, in order.
  std::vector<std::string> Find(const LogFilter& filter, uint64_t since) const;
  size_t Count(const LogFilter& filter, uint64_t since) const;

 private:
  struct Record {
    uint64_t number;
    std::string line;  // with a blank at both ends, for whole-word matching
  };
  size_t capacity_;
  std::deque<Record> records_;
  uint64_t next_ = 1;
};

}  // namespace kqemu
