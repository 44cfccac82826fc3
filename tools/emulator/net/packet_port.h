// One AF_PACKET socket per served interface: frames of EtherType 0xAAAA in,
// frames sent exactly as given (the core pads them).
#pragma once

#include <memory>
#include <string>

#include "tools/emulator/core/bytes.h"

namespace kqemu {

class PacketPort {
 public:
  // Opens the interface of the calling thread's network namespace. Refuses in
  // the machine's own namespace. Null with the reason on failure.
  static std::unique_ptr<PacketPort> Open(const std::string& interfaceName, std::string& error);
  ~PacketPort();
  PacketPort(const PacketPort&) = delete;
  PacketPort& operator=(const PacketPort&) = delete;

  int Fd() const { return fd_; }
  const std::string& Name() const { return name_; }
  // One waiting frame; false when none is left.
  bool Receive(Bytes& frame);
  bool Send(const Bytes& frame);

 private:
  PacketPort(int fd, std::string name) : fd_(fd), name_(std::move(name)) {}
  int fd_;
  std::string name_;
};

}  // namespace kqemu
