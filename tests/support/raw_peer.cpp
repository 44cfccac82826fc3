/*
 * Gives a test its own end of a link: a packet socket bound to one interface and one EtherType,
 * which sends and receives whole Ethernet frames. EthernetFrame builds such frames from text
 * addresses through MacBytes. The namespace check runs before the socket is opened, and failures
 * in setup throw, while failures in sending or receiving are only reported in the return value.
 */
#include "tests/support/raw_peer.h"

#include <arpa/inet.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "tests/support/netns_guard.h"

namespace testsupport {

RawPeer::RawPeer(const std::string& interfaceName, uint16_t etherType) {
  AbortIfInInitNetworkNamespace("a test's raw peer");
  unsigned index = if_nametoindex(interfaceName.c_str());
  if (index == 0) throw std::runtime_error("no interface " + interfaceName);
  // Protocol 0 keeps the socket from receiving anything until bind sets both the EtherType and the
  // interface, so no frames from other interfaces slip in.
  fd_ = socket(AF_PACKET, SOCK_RAW | SOCK_CLOEXEC, 0);
  if (fd_ < 0) throw std::runtime_error(std::string("packet socket: ") + std::strerror(errno));
  sockaddr_ll address{};
  address.sll_family = AF_PACKET;
  address.sll_protocol = htons(etherType);
  address.sll_ifindex = static_cast<int>(index);
  if (bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    // errno is saved because close may change it. The socket is closed here since the destructor
    // does not run when the constructor throws.
    int err = errno;
    close(fd_);
    throw std::runtime_error(std::string("bind: ") + std::strerror(err));
  }
}

RawPeer::~RawPeer() {
  if (fd_ >= 0) close(fd_);
}

bool RawPeer::Send(const Bytes& frame) {
  return send(fd_, frame.data(), frame.size(), 0) == static_cast<ssize_t>(frame.size());
}

std::optional<Bytes> RawPeer::Receive(int timeoutMs) {
  pollfd readable{fd_, POLLIN, 0};
  // A timeout (0) and an error (-1) both come back as no frame.
  if (poll(&readable, 1, timeoutMs) <= 0) return std::nullopt;
  Bytes frame(65536);
  sockaddr_ll from{};
  socklen_t fromLength = sizeof from;
  ssize_t got =
      recvfrom(fd_, frame.data(), frame.size(), 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
  if (got < 0) return std::nullopt;
  // Cut to the bytes received, so that the size of the result is the frame's length.
  frame.resize(static_cast<size_t>(got));
  return frame;
}

Bytes MacBytes(const std::string& text) {
  unsigned parts[6];
  char tail = 0;
  // The extra %c catches trailing text: "02:00:00:00:00:01" fills 6 fields, while the same text
  // with an x appended fills 7 and is refused.
  if (std::sscanf(text.c_str(), "%x:%x:%x:%x:%x:%x%c", &parts[0], &parts[1], &parts[2], &parts[3],
                  &parts[4], &parts[5], &tail) != 6) {
    throw std::runtime_error("not a MAC address: " + text);
  }
  Bytes mac;
  for (unsigned part : parts) mac.push_back(static_cast<uint8_t>(part));
  return mac;
}

Bytes EthernetFrame(const std::string& destination, const std::string& source, uint16_t etherType,
                    const Bytes& payload) {
  Bytes frame = MacBytes(destination);
  Bytes from = MacBytes(source);
  frame.insert(frame.end(), from.begin(), from.end());
  // The EtherType goes out high byte first: 0x0806 becomes 08 06. The header is thus 6 + 6 + 2 =
  // 14 bytes, and the payload follows without padding.
  frame.push_back(static_cast<uint8_t>(etherType >> 8));
  frame.push_back(static_cast<uint8_t>(etherType & 0xFF));
  frame.insert(frame.end(), payload.begin(), payload.end());
  return frame;
}

}  // namespace testsupport
