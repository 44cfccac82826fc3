/*
 * Splits a control line into verb words and key=value arguments in one pass from left to right.
 * Quotes keep blanks inside a word and are dropped from it; Get returns the first argument with
 * the wanted key.
 */
#include "tools/emulator/core/command_line.h"

namespace kqemu {

CommandLine CommandLine::Parse(const std::string& line) {
  CommandLine command;
  size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
    if (at >= line.size()) break;
    size_t start = at;
    bool quoted = false;
    std::string word;
    while (at < line.size() &&
           (quoted || (line[at] != ' ' && line[at] != '\t' && line[at] != '\r'))) {
      if (line[at] == '"') {
        quoted = !quoted;
      } else {
        word.push_back(line[at]);
      }
      ++at;
    }
    // The search may run on into a later word, hence the check against the word's end.
    size_t equals = line.find('=', start);
    if (equals != std::string::npos && equals < at && equals > start) {
      size_t keyLength = equals - start;
      command.arguments.emplace_back(word.substr(0, keyLength), word.substr(keyLength + 1));
    } else if (command.arguments.empty()) {
      // Bare words after the first argument are dropped.
      command.verb += (command.verb.empty() ? "" : " ") + word;
    }
  }
  return command;
}

std::optional<std::string> CommandLine::Get(const std::string& key) const {
  for (const auto& [name, value] : arguments) {
    if (name == key) return value;
  }
  return std::nullopt;
}

}  // namespace kqemu
