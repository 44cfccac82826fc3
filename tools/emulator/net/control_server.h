// The control socket: a pathname Unix stream socket (reachable from every
// network namespace), one command per line, any number of clients. A "wait"
// holds its client's answer until it is met or times out.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "tools/emulator/core/emulator.h"
#include "tools/emulator/net/event_loop.h"

namespace kqemu {

class ControlServer {
 public:
  ControlServer(EventLoop& loop, Emulator& emulator);
  ~ControlServer();

  // Binds and listens; false with the reason. An existing socket file that
  // nobody answers on is replaced.
  bool Listen(const std::string& path, std::string& error);
  // Answers the waits that are met or over.
  void CheckWaits(int64_t now);
  // The earliest deadline of a pending wait.
  std::optional<int64_t> NextDeadline() const;

 private:
  struct Client {
    std::string input;
    std::optional<PendingWait> wait;
  };
  void Accept();
  void Read(int fd);
  void HandleLines(int fd);
  void Write(int fd, const std::vector<std::string>& lines);
  void Drop(int fd);

  EventLoop& loop_;
  Emulator& emulator_;
  int listener_ = -1;
  std::string path_;
  std::map<int, Client> clients_;
};

}  // namespace kqemu
