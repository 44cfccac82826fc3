/*
 * Keeps a numbered list of text records, bounded by dropping the oldest, and searches it by whole
 * words. Stored lines and wanted words both carry a blank at each end, so a plain substring search
 * for type=2 does not hit type=20. Numbers keep rising, even across Clear, which lets Find and
 * Count reach their first record by binary search.
 */
#include "tools/emulator/core/frame_log.h"

#include <algorithm>

namespace kqemu {

LogFilter::LogFilter(const std::vector<std::string>& words) {
  for (const std::string& word : words) needles_.push_back(" " + word + " ");
}

bool LogFilter::Matches(const std::string& line) const {
  // An empty filter has no needles, so all_of is true and each record matches.
  return std::all_of(needles_.begin(), needles_.end(), [&](const std::string& needle) {
    return line.find(needle) != std::string::npos;
  });
}

uint64_t FrameLog::Add(int64_t now, const std::string& fields) {
  uint64_t number = next_++;
  records_.push_back(Record{
      number, " n=" + std::to_string(number) + " t=" + std::to_string(now) + " " + fields + " "});
  if (records_.size() > capacity_) records_.pop_front();
  return number;
}

std::vector<std::string> FrameLog::Find(const LogFilter& filter, uint64_t since) const {
  std::vector<std::string> lines;
  auto first = std::lower_bound(records_.begin(), records_.end(), since,
                                [](const Record& record, uint64_t n) { return record.number < n; });
  for (auto it = first; it != records_.end(); ++it) {
    // Cuts off the two padding blanks.
    if (filter.Matches(it->line)) lines.push_back(it->line.substr(1, it->line.size() - 2));
  }
  return lines;
}

size_t FrameLog::Count(const LogFilter& filter, uint64_t since) const {
  auto first = std::lower_bound(records_.begin(), records_.end(), since,
                                [](const Record& record, uint64_t n) { return record.number < n; });
  return static_cast<size_t>(std::count_if(
      first, records_.end(), [&](const Record& record) { return filter.Matches(record.line); }));
}

}  // namespace kqemu
