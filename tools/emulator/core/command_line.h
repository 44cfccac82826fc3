// One control command: "verb [verb ...] key=value ...". A value may be written
// in double quotes to hold blanks.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kqemu {

struct CommandLine {
  std::string verb;  // the words before the first key=value, joined by one blank
  std::vector<std::pair<std::string, std::string>> arguments;  // in order

  static CommandLine Parse(const std::string& line);
  std::optional<std::string> Get(const std::string& key) const;
  bool Has(const std::string& key) const { return Get(key).has_value(); }
};

}  // namespace kqemu
