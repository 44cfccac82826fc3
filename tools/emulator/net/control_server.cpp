/*
 * Serves line commands on a Unix socket, driven by the event loop. Read collects a client's bytes,
 * HandleLines passes whole lines to the emulator, and the answer is either written at once or
 * parked as a wait in the client's entry. The owner must keep calling CheckWaits to end parked
 * waits, and NextDeadline tells it when the next one runs out. The handlers run on the loop's
 * thread, so clients_ needs no lock.
 */
#include "tools/emulator/net/control_server.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kqemu {
namespace {

// Bounds a client's buffered input to 1048576 bytes, whole lines queued behind a wait included.
constexpr size_t kMaxLine = 1 << 20;

// Connecting tells a live emulator from a leftover socket file, which refuses the connection.
bool SomeoneListens(const sockaddr_un& address) {
  int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  bool listening = connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(probe);
  return listening;
}

}  // namespace

ControlServer::ControlServer(EventLoop& loop, Emulator& emulator)
    : loop_(loop), emulator_(emulator) {}

ControlServer::~ControlServer() {
  while (!clients_.empty()) Drop(clients_.begin()->first);
  if (listener_ >= 0) {
    loop_.Unwatch(listener_);
    close(listener_);
    unlink(path_.c_str());
  }
}

bool ControlServer::Listen(const std::string& path, std::string& error) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // A path as long as sun_path would leave no room for the closing zero, which the zeroed address
  // supplies.
  if (path.empty() || path.size() >= sizeof address.sun_path) {
    error = "control socket path is empty or too long";
    return false;
  }
  std::memcpy(address.sun_path, path.c_str(), path.size());
  if (SomeoneListens(address)) {
    error = "another emulator answers on " + path;
    return false;
  }
  // bind fails on an existing file, even a leftover one; the probe above must come first or a
  // running emulator would lose its path.
  unlink(path.c_str());
  listener_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (listener_ < 0 ||
      bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener_, 16) != 0) {
    error = "control socket " + path + ": " + std::strerror(errno);
    return false;
  }
  path_ = path;
  loop_.Watch(listener_, [this] { Accept(); });
  return true;
}

void ControlServer::Accept() {
  for (;;) {
    int fd = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) return;
    clients_[fd] = Client{};
    loop_.Watch(fd, [this, fd] { Read(fd); });
  }
}

void ControlServer::Read(int fd) {
  char chunk[65536];
  for (;;) {
    ssize_t got = recv(fd, chunk, sizeof chunk, 0);
    if (got > 0) {
      clients_[fd].input.append(chunk, static_cast<size_t>(got));
      if (clients_[fd].input.size() > kMaxLine) {
        Drop(fd);
        return;
      }
      continue;
    }
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    if (got < 0 && errno == EINTR) continue;
    Drop(fd);  // closed or failed
    return;
  }
  HandleLines(fd);
}

void ControlServer::HandleLines(int fd) {
  auto it = clients_.find(fd);
  // A client's commands are answered in order: a pending wait holds the rest.
  while (it != clients_.end() && !it->second.wait) {
    size_t newline = it->second.input.find('\n');
    // An unfinished line stays in input until more bytes arrive.
    if (newline == std::string::npos) return;
    std::string line = it->second.input.substr(0, newline);
    it->second.input.erase(0, newline + 1);
    ControlAnswer answer = emulator_.Control(line, loop_.Now());
    if (answer.wait) {
      it->second.wait = answer.wait;
    } else {
      Write(fd, answer.lines);
    }
    it = clients_.find(fd);
  }
}

void ControlServer::Write(int fd, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  size_t sent = 0;
  while (sent < text.size()) {
    // MSG_NOSIGNAL turns a vanished client into an error here; a SIGPIPE would end the process.
    ssize_t done = send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
    if (done > 0) {
      sent += static_cast<size_t>(done);
    } else if (done < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd writable{fd, POLLOUT, 0};
      // Holds up the whole loop while the client's buffer is full, for at most 5000 ms per stall,
      // then drops the rest of the answer.
      if (poll(&writable, 1, 5000) <= 0) break;  // a client that stopped reading
    } else if (done < 0 && errno == EINTR) {
      continue;
    } else {
      break;
    }
  }
}

void ControlServer::CheckWaits(int64_t now) {
  std::vector<int> ready;
  for (auto& [fd, client] : clients_) {
    if (!client.wait) continue;
    if (std::optional<std::string> answer = emulator_.CheckWait(*client.wait, now)) {
      client.wait.reset();
      Write(fd, {*answer});
      ready.push_back(fd);
    }
  }
  // Queued commands run after the loop, so the pending waits are checked before one client's next
  // command can change what another is waiting for.
  for (int fd : ready) HandleLines(fd);
}

std::optional<int64_t> ControlServer::NextDeadline() const {
  std::optional<int64_t> earliest;
  for (const auto& [fd, client] : clients_) {
    if (client.wait && (!earliest || client.wait->deadline < *earliest)) {
      earliest = client.wait->deadline;
    }
  }
  return earliest;
}

void ControlServer::Drop(int fd) {
  // Must precede close, since epoll cannot remove a closed descriptor and its number may be
  // reused.
  loop_.Unwatch(fd);
  close(fd);
  clients_.erase(fd);
}

}  // namespace kqemu
