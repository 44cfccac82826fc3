// The packet-driver interface that the adapter layer (link/) is written against.
// The raw-socket driver implements it over Linux AF_PACKET; tests substitute
// their own driver through SetActivePacketDriver.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// One instruction of a classic BPF program, laid out as struct sock_filter.
struct BpfInstruction {
  uint16_t code;
  uint8_t jt;
  uint8_t jf;
  uint32_t k;
};

// What the driver reports for an adapter key it can open.
struct AdapterRegistryInfo {
  std::string name;        // the adapter's display name (the interface name)
  std::string deviceName;  // the name OpenAdapter takes
};

// Last-error codes. The adapter layer retries an open after 2, 3 and 1058.
enum DriverError : int {
  kDriverOk = 0,
  kDriverFileNotFound = 2,       // the interface vanished
  kDriverPathNotFound = 3,       // no such adapter entry
  kDriverAccessDenied = 5,       // no right to open raw sockets (CAP_NET_RAW)
  kDriverNotReady = 21,          // the interface is down
  kDriverGeneralFailure = 31,    // anything else
  kDriverServiceNotActive = 1058 // packet sockets are not available
};

// NDIS object identifiers the adapter layer uses.
inline constexpr uint32_t kOid8023CurrentAddress = 0x01010102;  // 6-byte MAC, query
inline constexpr uint32_t kOidGenCurrentPacketFilter = 0x0001010E;  // u32, set
inline constexpr uint32_t kPacketFilterDirected = 0x01;
inline constexpr uint32_t kPacketFilterBroadcast = 0x08;

// Completion objects of an open adapter.
enum class CompletionKind { kSend, kRead };

class PacketDriver {
 public:
  virtual ~PacketDriver() = default;

  // The adapter keys in enumeration order (at most those the system has).
  virtual std::vector<std::string> EnumerateAdapterKeys() = 0;
  // 0 when the key names an adapter this driver can open; then fills info.
  virtual int GetAdapterRegistryInfo(const std::string& key, AdapterRegistryInfo& info) = 0;

  // A handle (>= 0), or -1 with the reason in GetLastError().
  virtual int OpenAdapter(const std::string& deviceName) = 0;
  virtual int GetLastError() const = 0;
  virtual void CloseAdapter(int handle) = 0;

  // Creates the completion object of the given kind for an open adapter.
  virtual bool CreateCompletion(int handle, CompletionKind kind) = 0;

  // An NDIS request: query (set = false) or set an OID through the buffer.
  // True on success; a query fills at most length bytes.
  virtual bool MakeNdisRequest(int handle, bool set, uint32_t oid, void* buffer,
                               uint32_t length) = 0;
  // Installs the receive filter program.
  virtual bool SetBpfProgram(int handle, const BpfInstruction* program, int count) = 0;

  // Waits up to timeoutMs for one received frame. Copies at most capacity
  // bytes into buffer and sets length to the frame's real length, which may
  // exceed capacity. False on timeout or failure.
  virtual bool PacketRead(int handle, uint8_t* buffer, int capacity, int& length,
                          int timeoutMs) = 0;
  // Sends one frame; true when it went out within timeoutMs.
  virtual bool PacketSend(int handle, const uint8_t* frame, int length, int timeoutMs) = 0;
};

// The driver in use: the raw-socket driver unless a test installed another.
PacketDriver& ActivePacketDriver();
// Installs a driver (not owned); nullptr puts the raw-socket driver back.
void SetActivePacketDriver(PacketDriver* driver);

}  // namespace platform
