// A small client of the emulator's control socket, for tests.
//
// The protocol: one command per line ("verb key=value ..."); the answer is one
// line "ok ..." or "err ...". An "ok" line that holds "lines=N" is followed by
// N data lines and a line with a single ".".
#pragma once

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace kqemu {

// The key=value fields of one line; words without "=" are skipped. A value may
// be written in double quotes to hold blanks.
inline std::map<std::string, std::string> ParseFields(const std::string& line) {
  std::map<std::string, std::string> fields;
  size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && line[at] == ' ') ++at;
    size_t start = at;
    bool quoted = false;
    while (at < line.size() && (quoted || line[at] != ' ')) {
      if (line[at] == '"') quoted = !quoted;
      ++at;
    }
    std::string word = line.substr(start, at - start);
    size_t equals = word.find('=');
    if (equals == std::string::npos || equals == 0) continue;
    std::string value = word.substr(equals + 1);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }
    fields[word.substr(0, equals)] = value;
  }
  return fields;
}

struct ControlReply {
  bool ok = false;
  std::string line;                // the answer line without "ok" or "err"
  std::vector<std::string> lines;  // data lines of a multi-line answer

  std::string Get(const std::string& key) const {
    auto fields = ParseFields(line);
    auto it = fields.find(key);
    return it == fields.end() ? std::string() : it->second;
  }
};

class ControlClient {
 public:
  ControlClient() = default;
  ~ControlClient() { Close(); }
  ControlClient(const ControlClient&) = delete;
  ControlClient& operator=(const ControlClient&) = delete;

  // Connects, retrying until the socket accepts or timeoutMs has passed.
  bool Connect(const std::string& path, int timeoutMs) {
    Close();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    for (;;) {
      fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
      if (fd_ < 0) return false;
      if (connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return true;
      Close();
      if (std::chrono::steady_clock::now() >= deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  void Close() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    pending_.clear();
  }

  // Sends one command and reads its answer. A lost connection or an answer
  // that takes longer than timeoutMs gives ok = false with the reason.
  ControlReply Send(const std::string& command, int timeoutMs = 10000) {
    ControlReply reply;
    std::string text = command + "\n";
    if (fd_ < 0 ||
        send(fd_, text.data(), text.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(text.size())) {
      reply.line = "control connection lost";
      return reply;
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::string first;
    if (!ReadLine(first, deadline)) {
      reply.line = "no answer to: " + command;
      return reply;
    }
    reply.ok = first.rfind("ok", 0) == 0;
    size_t skip = reply.ok ? 2 : (first.rfind("err", 0) == 0 ? 3 : 0);
    reply.line = first.substr(first.size() > skip && first[skip] == ' ' ? skip + 1 : skip);
    std::string count = reply.ok ? reply.Get("lines") : std::string();
    if (!count.empty()) {
      size_t lines = std::stoul(count);
      std::string data;
      for (size_t i = 0; i <= lines; ++i) {
        if (!ReadLine(data, deadline)) {
          reply.ok = false;
          reply.line = "cut-off answer to: " + command;
          return reply;
        }
        if (i < lines) reply.lines.push_back(data);
      }
    }
    return reply;
  }

  // As Send, but an "err" answer throws std::runtime_error.
  ControlReply Must(const std::string& command, int timeoutMs = 10000) {
    ControlReply reply = Send(command, timeoutMs);
    if (!reply.ok) throw std::runtime_error("emulator: " + command + " -> " + reply.line);
    return reply;
  }

  // The number the next log record will get; pass it as `since` to look only
  // at what happens from now on.
  unsigned long long LogMark() { return std::stoull(Must("log mark").Get("next")); }

  // The log records that match the filter (key=value words), parsed.
  std::vector<std::map<std::string, std::string>> Log(const std::string& filter,
                                                      unsigned long long since = 0) {
    std::vector<std::map<std::string, std::string>> records;
    for (const std::string& line :
         Must("log since=" + std::to_string(since) + " " + filter).lines) {
      records.push_back(ParseFields(line));
    }
    return records;
  }

  // Blocks until `count` records that match the filter exist from `since` on.
  bool Wait(const std::string& filter, int count, unsigned long long since, int timeoutMs) {
    return Send("wait since=" + std::to_string(since) + " count=" + std::to_string(count) +
                    " timeout=" + std::to_string(timeoutMs) + " " + filter,
                timeoutMs + 5000)
        .ok;
  }

 private:
  bool ReadLine(std::string& line, std::chrono::steady_clock::time_point deadline) {
    for (;;) {
      size_t newline = pending_.find('\n');
      if (newline != std::string::npos) {
        line = pending_.substr(0, newline);
        pending_.erase(0, newline + 1);
        return true;
      }
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                      deadline - std::chrono::steady_clock::now())
                      .count();
      if (left <= 0) return false;
      pollfd readable{fd_, POLLIN, 0};
      if (poll(&readable, 1, static_cast<int>(left)) <= 0) return false;
      char chunk[65536];
      ssize_t got = recv(fd_, chunk, sizeof chunk, 0);
      if (got <= 0) return false;
      pending_.append(chunk, static_cast<size_t>(got));
    }
  }

  int fd_ = -1;
  std::string pending_;
};

}  // namespace kqemu
