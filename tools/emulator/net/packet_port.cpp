/*
 * Opens a raw packet socket on one network interface and moves whole link-layer frames through it.
 * Open does all the setup and hands out an object only when each required step has succeeded; the
 * destructor closes the descriptor. The descriptor is non-blocking, so a caller can wait on Fd()
 * and then call Receive until it returns false.
 */
#include "tools/emulator/net/packet_port.h"

#include <arpa/inet.h>
#include <linux/filter.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "tools/emulator/net/network_namespace.h"

namespace kqemu {
namespace {

constexpr uint16_t kMgmtEtherType = 0xAAAA;
constexpr int kSocketBufferBytes = 4 << 20;  // bursts of a few hundred replies

// ldh [12]; jeq #0xAAAA; ret #-1; ret #0
sock_filter kMgmtFilter[] = {
    {0x28, 0, 0, 12}, {0x15, 0, 1, 0xAAAA}, {0x06, 0, 0, 0xFFFFFFFF}, {0x06, 0, 0, 0}};

// Reads errno, so it must run before any other call that could overwrite it.
std::string Failed(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

std::unique_ptr<PacketPort> PacketPort::Open(const std::string& interfaceName, std::string& error) {
  if (InInitNetworkNamespace()) {
    error = "refusing to open a raw socket in the machine's own network namespace";
    return nullptr;
  }
  unsigned index = if_nametoindex(interfaceName.c_str());
  if (index == 0) {
    error = "no interface " + interfaceName;
    return nullptr;
  }
  // With protocol 0 the socket receives nothing until bind names a protocol, so no frame is queued
  // before the filter is attached.
  int fd = socket(AF_PACKET, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    error = Failed("packet socket (CAP_NET_RAW needed)");
    return nullptr;
  }
  // The message is built before close, which may change errno.
  auto fail = [&](const char* what) {
    error = Failed(what) + " on " + interfaceName;
    close(fd);
    return nullptr;
  };
  // Four instructions. Offset 12 lies behind the two six-byte MAC addresses; a match falls through
  // to accept the whole frame, a mismatch skips one instruction and drops it.
  sock_fprog program{4, kMgmtFilter};
  if (setsockopt(fd, SOL_SOCKET, SO_ATTACH_FILTER, &program, sizeof program) != 0) {
    return fail("SO_ATTACH_FILTER");
  }
  // The FORCE options may pass the system limit but need CAP_NET_ADMIN. The fallback is capped by
  // that limit, and its result is ignored because a smaller buffer still works.
  for (int option : {SO_RCVBUFFORCE, SO_SNDBUFFORCE}) {
    if (setsockopt(fd, SOL_SOCKET, option, &kSocketBufferBytes, sizeof kSocketBufferBytes) != 0) {
      int fallback = option == SO_RCVBUFFORCE ? SO_RCVBUF : SO_SNDBUF;
      setsockopt(fd, SOL_SOCKET, fallback, &kSocketBufferBytes, sizeof kSocketBufferBytes);
    }
  }
  sockaddr_ll address{};
  address.sll_family = AF_PACKET;
  address.sll_protocol = htons(kMgmtEtherType);
  address.sll_ifindex = static_cast<int>(index);
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return fail("bind");
  // The devices' own addresses are not the interface's: take every frame.
  packet_mreq membership{};
  membership.mr_ifindex = static_cast<int>(index);
  membership.mr_type = PACKET_MR_PROMISC;
  if (setsockopt(fd, SOL_PACKET, PACKET_ADD_MEMBERSHIP, &membership, sizeof membership) != 0) {
    return fail("PACKET_ADD_MEMBERSHIP");
  }
  return std::unique_ptr<PacketPort>(new PacketPort(fd, interfaceName));
}

PacketPort::~PacketPort() {
  close(fd_);
}

bool PacketPort::Receive(Bytes& frame) {
  for (;;) {
    // recvfrom cuts a frame to the space given, so the buffer is opened wide first and shrunk to
    // the real length afterwards.
    frame.resize(65536);
    sockaddr_ll from{};
    socklen_t fromLength = sizeof from;
    ssize_t got = recvfrom(fd_, frame.data(), frame.size(), 0, reinterpret_cast<sockaddr*>(&from),
                           &fromLength);
    if (got < 0) {
      // An interrupted read is tried again. Other errors, an empty queue included, return false,
      // and the content of frame then means nothing.
      if (errno == EINTR) continue;
      return false;
    }
    if (from.sll_pkttype == PACKET_OUTGOING) continue;
    frame.resize(static_cast<size_t>(got));
    return true;
  }
}

bool PacketPort::Send(const Bytes& frame) {
  return send(fd_, frame.data(), frame.size(), 0) == static_cast<ssize_t>(frame.size());
}

}  // namespace kqemu
