// The management packet: header layout, packet types and the element record.
//
//   offset  size  field
//   0       2     magic F6 00
//   2       1     reserved (0)
//   3       4     destination id
//   7       4     source id
//   11      2     length L: bytes from offset 13 to the end of the body (4 + body length)
//   13      2     sequence
//   15      2     packet type
//   17      L-4   body
//   13+L    2     CRC-16/XMODEM over the L bytes from offset 13
//
// Every multi-byte field is big-endian.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace devlink {

inline constexpr uint16_t kMgmtMagic = 0xF600;
inline constexpr size_t kMgmtDestinationIdOffset = 3;
inline constexpr size_t kMgmtSourceIdOffset = 7;
inline constexpr size_t kMgmtLengthOffset = 11;
inline constexpr size_t kMgmtSequenceOffset = 13;  // first byte counted by L and the CRC
inline constexpr size_t kMgmtTypeOffset = 15;
inline constexpr size_t kMgmtHeaderSize = 17;  // the body starts here
inline constexpr size_t kMgmtCrcSize = 2;
inline constexpr size_t kMgmtMinPacketSize = 22;    // shorter packets are rejected on receipt
inline constexpr size_t kMgmtMaxPacketSize = 1500;  // so that a frame stays within 1514 bytes
inline constexpr uint16_t kMgmtMinLength = 4;       // L of a packet with an empty body

enum class MgmtPacketType : uint16_t {
  kDiscoveryRequest = 0,
  kDiscoveryReply = 1,
  kGetRequest = 2,
  kGetReply = 3,
  kSession = 4,
  kLogout = 5,
  kSetRequest = 6,
  kSetReply = 7,
  kOpenRequest = 8,
  kOpenReply = 9,
  kCloseRequest = 10,
  kCloseReply = 11,
  kReadRequest = 12,
  kReadReply = 13,
  kWriteRequest = 14,
  kWriteReply = 15,
  kCommandRequest = 20,
  kCommandReply = 21,
};

// Subtypes of a session packet (type 4).
enum SessionSubtype : uint16_t {
  kSessionLogin = 1,        // program: a = b = 0, then user and password elements
  kSessionLoginAnswer = 2,  // device: a = status, b = session index
  kSessionCheck = 3,        // device: a = 0, b = session index
  kSessionCheckAnswer = 4,  // program: a = 0 (valid) or 6, b = session index
};

// Modes of an open-file request.
enum FileMode : uint8_t { kFileModeRead = 1, kFileModeWrite = 2 };

// The header fields of a packet. The field order is that of the program's own
// record; the wire order is given above (destination id before source id).
struct MgmtHeader {
  uint16_t magic = 0;
  uint8_t reserved = 0;
  uint32_t sourceId = 0;
  uint32_t destinationId = 0;
  uint16_t length = 0;
  uint16_t sequence = 0;
  uint16_t type = 0;
};

// Element lists: tag u16, length u8, value. On the wire the tag is big-endian;
// in the program's in-memory lists (PutElement) it is in host order. A list
// ends with the tag 0xFFFF alone.
inline constexpr uint16_t kElementTerminator = 0xFFFF;
inline constexpr size_t kElementHeaderSize = 3;

// One element held on its own: host-order tag, length, value bytes. The value
// has room for the longest element and a NUL behind it.
struct MgmtElementRecord {
  uint16_t tag = 0;
  uint8_t length = 0;
  std::array<uint8_t, 256> value{};
};
// The largest capacity a record offers, header included.
inline constexpr size_t kElementRecordCapacity = kElementHeaderSize + 256;

}  // namespace devlink
