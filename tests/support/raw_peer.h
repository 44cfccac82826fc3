// A bare packet socket for tests: sends frames exactly as given (no padding)
// and receives every frame of one EtherType, whoever it is addressed to.
// It must be opened on a thread inside a test namespace (the guard checks).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

using Bytes = std::vector<uint8_t>;

class RawPeer {
 public:
  // Binds to the interface for the EtherType (ETH_P_ALL = 3 for every frame).
  RawPeer(const std::string& interfaceName, uint16_t etherType);
  ~RawPeer();
  RawPeer(const RawPeer&) = delete;
  RawPeer& operator=(const RawPeer&) = delete;

  bool Send(const Bytes& frame);
  // The next frame within timeoutMs, or nothing.
  std::optional<Bytes> Receive(int timeoutMs);

 private:
  int fd_ = -1;
};

// An Ethernet frame: destination, source, EtherType, payload.
Bytes EthernetFrame(const std::string& destination, const std::string& source, uint16_t etherType,
                    const Bytes& payload);
// "aa:bb:cc:dd:ee:ff" -> 6 bytes; throws on a malformed text.
Bytes MacBytes(const std::string& text);

}  // namespace testsupport
