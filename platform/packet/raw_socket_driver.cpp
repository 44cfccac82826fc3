/*
 * Drives Ethernet adapters through Linux packet sockets. A handle is the socket's file descriptor,
 * and open_ maps it to the interface name, index and packet filter. The filter starts at 0, so
 * PacketRead delivers nothing until MakeNdisRequest has set one. Reads and sends follow one
 * pattern: try the non-blocking call, then poll for the time left and try again. System errors
 * that are recorded reach lastError_ as driver codes.
 */
#include "platform/packet/raw_socket_driver.h"

#include <arpa/inet.h>
#include <linux/filter.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <net/if_arp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace platform {
namespace {

constexpr uint16_t kMgmtEtherType = 0xAAAA;
constexpr int kMinEthernetFrame = 60;  // without FCS; hardware pads shorter frames
constexpr uint32_t kPacketFilterMulticast = 0x02;
constexpr uint32_t kPacketFilterAllMulticast = 0x04;
constexpr uint32_t kPacketFilterPromiscuous = 0x20;

// Reads the hardware address of an interface through any socket of the
// caller's network namespace. False when the interface is gone or not Ethernet.
bool QueryHardwareAddress(int fd, const std::string& name, uint8_t mac[6], int& err) {
  ifreq request{};
  // The name must be shorter than the field so that the zeroed struct keeps a terminator: with
  // Linux's 16 bytes, 15 characters fit and 16 are refused.
  if (name.size() >= sizeof(request.ifr_name)) {
    err = ENODEV;
    return false;
  }
  std::memcpy(request.ifr_name, name.c_str(), name.size());
  if (ioctl(fd, SIOCGIFHWADDR, &request) != 0) {
    err = errno;
    return false;
  }
  // Loopback and tunnel interfaces report other hardware types and are turned away here.
  if (request.ifr_hwaddr.sa_family != ARPHRD_ETHER) {
    err = ENODEV;
    return false;
  }
  std::memcpy(mac, request.ifr_hwaddr.sa_data, 6);
  return true;
}

// False has two meanings: err is set when the query failed and left alone when the interface is
// merely down, so the caller must start err at 0.
bool InterfaceIsUp(int fd, const std::string& name, int& err) {
  ifreq request{};
  std::memcpy(request.ifr_name, name.c_str(), std::min(name.size(), sizeof(request.ifr_name) - 1));
  if (ioctl(fd, SIOCGIFFLAGS, &request) != 0) {
    err = errno;
    return false;
  }
  return (request.ifr_flags & IFF_UP) != 0;
}

int RemainingMs(std::chrono::steady_clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now());
  // Clamped at 0 because poll() takes a negative timeout as endless. The cast above truncates, so
  // 0.9 ms left also gives 0, which the callers treat as timed out.
  return static_cast<int>(std::max<int64_t>(0, left.count()));
}

}  // namespace

// The adapter layer retries an open after 2, 3 and 1058, so moving an errno to another case can
// also change what is retried.
int DriverErrorFromErrno(int err) {
  switch (err) {
    case ENODEV:
    case ENXIO:
      return kDriverFileNotFound;
    case ENOENT:
      return kDriverPathNotFound;
    case EPERM:
    case EACCES:
      return kDriverAccessDenied;
    case EAFNOSUPPORT:
    case EPROTONOSUPPORT:
    case ESOCKTNOSUPPORT:
      return kDriverServiceNotActive;
    case ENETDOWN:
      return kDriverNotReady;
    default:
      return kDriverGeneralFailure;
  }
}

std::vector<std::string> RawSocketDriver::EnumerateAdapterKeys() {
  std::vector<std::pair<unsigned, std::string>> found;
  if (struct if_nameindex* list = if_nameindex()) {
    // The array ends with an entry whose index is 0.
    for (struct if_nameindex* entry = list; entry->if_index != 0; ++entry) {
      found.emplace_back(entry->if_index, entry->if_name);
    }
    if_freenameindex(list);
  }
  // Pairs compare by index first, so interface 2 comes before interface 10 whatever their names.
  std::sort(found.begin(), found.end());
  std::vector<std::string> keys;
  for (auto& [index, name] : found) keys.push_back(name);
  return keys;
}

// The address query serves as the test for an Ethernet interface; the MAC itself is dropped. A
// failure is both stored and returned, while success leaves lastError_ as it was.
int RawSocketDriver::GetAdapterRegistryInfo(const std::string& key, AdapterRegistryInfo& info) {
  // Any datagram socket will do for the ioctl, and it needs no privilege.
  int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return lastError_ = DriverErrorFromErrno(errno);
  uint8_t mac[6];
  int err = 0;
  bool ethernet = QueryHardwareAddress(fd, key, mac, err);
  // The query has already saved its errno in err, as close() may overwrite errno.
  close(fd);
  if (!ethernet) return lastError_ = DriverErrorFromErrno(err);
  info.name = key;
  info.deviceName = key;
  return kDriverOk;
}

int RawSocketDriver::OpenAdapter(const std::string& deviceName) {
  unsigned ifindex = if_nametoindex(deviceName.c_str());
  if (ifindex == 0) {
    lastError_ = DriverErrorFromErrno(errno == 0 ? ENODEV : errno);
    return -1;
  }
  // Protocol 0 keeps the socket from receiving until bind() names the EtherType and interface;
  // otherwise frames of other interfaces could queue up first.
  int fd = socket(AF_PACKET, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    lastError_ = DriverErrorFromErrno(errno);
    return -1;
  }
  int err = 0;
  if (!InterfaceIsUp(fd, deviceName, err)) {
    // An err still at 0 means the query worked and the interface is down.
    lastError_ = err != 0 ? DriverErrorFromErrno(err) : kDriverNotReady;
    close(fd);
    return -1;
  }
  // Room for a burst of discovery replies from a few hundred devices.
  int bufferBytes = 1 << 20;
  // The forced option may exceed the system's limit but needs a privilege; the plain one is capped
  // at that limit. If both fail, the socket keeps its default buffer and the open goes on.
  if (setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &bufferBytes, sizeof bufferBytes) != 0) {
    setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &bufferBytes, sizeof bufferBytes);
  }
  sockaddr_ll address{};
  address.sll_family = AF_PACKET;
  address.sll_protocol = htons(kMgmtEtherType);
  address.sll_ifindex = static_cast<int>(ifindex);
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    lastError_ = DriverErrorFromErrno(errno);
    close(fd);
    return -1;
  }
  open_[fd] = OpenSocket{deviceName, ifindex, 0};
  lastError_ = kDriverOk;
  return fd;
}

void RawSocketDriver::CloseAdapter(int handle) {
  // Closes only a descriptor found in the map: after a first close, the same number may already
  // belong to another open file.
  if (open_.erase(handle) != 0) close(handle);
}

// Raw sockets complete through poll(), so they need no completion objects.
bool RawSocketDriver::CreateCompletion(int handle, CompletionKind) {
  return open_.count(handle) != 0;
}

bool RawSocketDriver::MakeNdisRequest(int handle, bool set, uint32_t oid, void* buffer,
                                      uint32_t length) {
  auto it = open_.find(handle);
  if (it == open_.end() || buffer == nullptr) return false;
  // Only this query and the filter setting below are served; another request returns false and
  // leaves lastError_ unchanged.
  if (!set && oid == kOid8023CurrentAddress && length >= 6) {
    int err = 0;
    if (QueryHardwareAddress(handle, it->second.interfaceName, static_cast<uint8_t*>(buffer), err))
      return true;
    RecordSocketError(it->second, err);
    return false;
  }
  if (set && oid == kOidGenCurrentPacketFilter && length >= 4) {
    // The filter is only stored here; PacketRead applies it to each frame it takes from the
    // socket.
    std::memcpy(&it->second.packetFilter, buffer, 4);
    return true;
  }
  return false;
}

bool RawSocketDriver::SetBpfProgram(int handle, const BpfInstruction* program, int count) {
  if (open_.count(handle) == 0 || program == nullptr || count <= 0) return false;
  // The cast below lets the kernel read our instructions as its own, so a size mismatch must stop
  // the build. The kernel copies the program during the call, so the caller need not keep it.
  static_assert(sizeof(BpfInstruction) == sizeof(sock_filter));
  sock_fprog filter{};
  filter.len = static_cast<unsigned short>(count);
  filter.filter = reinterpret_cast<sock_filter*>(const_cast<BpfInstruction*>(program));
  return setsockopt(handle, SOL_SOCKET, SO_ATTACH_FILTER, &filter, sizeof filter) == 0;
}

// Tests the stored filter against the kernel's packet type. With directed and broadcast set (0x01
// | 0x08 = 0x09), frames to this host and broadcasts pass, while multicast fails because 0x09 &
// 0x26 is 0.
bool PacketFilterAdmits(uint32_t filter, unsigned char packetType) {
  switch (packetType) {
    case PACKET_HOST:
      return (filter & (kPacketFilterDirected | kPacketFilterPromiscuous)) != 0;
    case PACKET_BROADCAST:
      return (filter & (kPacketFilterBroadcast | kPacketFilterPromiscuous)) != 0;
    case PACKET_MULTICAST:
      return (filter &
              (kPacketFilterMulticast | kPacketFilterAllMulticast | kPacketFilterPromiscuous)) != 0;
    case PACKET_OTHERHOST:
      return (filter & kPacketFilterPromiscuous) != 0;
    default:  // our own frames looped back (PACKET_OUTGOING) and the rest
      return false;
  }
}

void RawSocketDriver::RecordSocketError(const OpenSocket& socket, int err) {
  // A vanished interface shows as ENETDOWN on the socket, like one that went
  // down; tell the two apart by whether the bound interface still exists.
  bool vanished = if_nametoindex(socket.interfaceName.c_str()) != socket.interfaceIndex;
  // Comparing indexes also catches an interface re-created under the same name, to which this
  // socket is not bound. Errors other than these three keep their usual code.
  if (vanished && (err == ENETDOWN || err == ENODEV || err == ENXIO)) {
    lastError_ = kDriverFileNotFound;
  } else {
    lastError_ = DriverErrorFromErrno(err);
  }
}

bool RawSocketDriver::PacketRead(int handle, uint8_t* buffer, int capacity, int& length,
                                 int timeoutMs) {
  auto it = open_.find(handle);
  if (it == open_.end() || buffer == nullptr || capacity <= 0) return false;
  // One deadline serves the whole call, so a wakeup for a refused frame does not restart the
  // timeout.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  // The queue is tried before any waiting, so a timeout of 0 still fetches a frame that is already
  // there.
  for (;;) {
    sockaddr_ll from{};
    socklen_t fromLength = sizeof from;
    // MSG_TRUNC makes the result the frame's real length when it was cut.
    ssize_t got = recvfrom(handle, buffer, static_cast<size_t>(capacity), MSG_TRUNC,
                           reinterpret_cast<sockaddr*>(&from), &fromLength);
    if (got >= 0) {
      if (PacketFilterAdmits(it->second.packetFilter, from.sll_pkttype)) {
        // May exceed capacity: a 2000-byte frame read into 1520 bytes gives 2000, so the caller
        // must compare before using the buffer.
        length = static_cast<int>(got);
        return true;
      }
      continue;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) {
      RecordSocketError(it->second, errno);
      return false;
    }
    int wait = RemainingMs(deadline);
    // A timeout leaves lastError_ alone, so false does not imply a new error code.
    if (wait == 0) return false;
    pollfd readable{handle, POLLIN, 0};
    int ready = poll(&readable, 1, wait);
    // After an interrupted poll, revents is still 0 and the loop goes round with the time left.
    if (ready < 0 && errno != EINTR) {
      RecordSocketError(it->second, errno);
      return false;
    }
    if (ready == 0) return false;
    if (readable.revents & POLLNVAL) return false;
    // POLLIN or POLLERR: the next recvfrom returns the frame or the error.
  }
}

bool RawSocketDriver::PacketSend(int handle, const uint8_t* frame, int length, int timeoutMs) {
  auto it = open_.find(handle);
  if (it == open_.end() || frame == nullptr || length <= 0) return false;
  uint8_t padded[kMinEthernetFrame] = {};
  const uint8_t* out = frame;
  // A 20-byte frame goes out as 60 bytes, the last 40 of them zero. The copy avoids reading past
  // the end of the caller's frame.
  if (length < kMinEthernetFrame) {
    std::memcpy(padded, frame, static_cast<size_t>(length));
    out = padded;
    length = kMinEthernetFrame;
  }
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    ssize_t sent = send(handle, out, static_cast<size_t>(length), 0);
    // length is the padded size by now, matching what was handed to send().
    if (sent == length) return true;
    if (sent >= 0) return false;
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) {
      RecordSocketError(it->second, errno);
      return false;
    }
    // The send queue is full: wait for room until the deadline.
    int wait = RemainingMs(deadline);
    if (wait == 0) return false;
    pollfd writable{handle, POLLOUT, 0};
    if (poll(&writable, 1, wait) <= 0) return false;
  }
}

}  // namespace platform
