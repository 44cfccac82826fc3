// Builds whole management packets of every type, for both directions.
//
// Each BuildMgmtPacket overload writes one packet type into the buffer and
// returns its total length (L + 15), or 0 when it does not fit. The packet may
// use the whole buffer, but never more than kMgmtMaxPacketSize bytes: callers
// pass a buffer of the maximum packet size they allow. Session, status, handle
// and length words are u16, offsets and sizes u32, all written big-endian.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "link/codec/mgmt_packet.h"

namespace devlink {

// Type 0: exactly three elements, no terminator.
struct DiscoveryRequest {
  std::array<MgmtElementRecord, 3> elements;
};
// Type 1: exactly five elements, no terminator.
struct DiscoveryReply {
  std::array<MgmtElementRecord, 5> elements;
};
// Type 2: the wanted tags, up to and including 0xFFFF.
struct GetRequest {
  uint16_t session = 0;
  std::span<const uint16_t> tags{};
};
// Type 3: an in-memory element list (host-order tags) up to its terminator.
struct GetReply {
  uint16_t session = 0;
  uint16_t status = 0;
  std::span<const uint8_t> list{};
};
// Type 4. Only the login (subtype 1) carries the user name (element 0x1203)
// and the password (element 0x1201): each text at most 127 bytes, sent
// without its NUL.
struct SessionPacket {
  uint16_t subtype = 0;
  uint16_t a = 0;
  uint16_t b = 0;
  std::string_view user{};
  std::string_view password{};
};
// Type 5.
struct LogoutPacket {
  uint16_t session = 0;
};
// Type 6: an in-memory element list (host-order tags) up to its terminator.
struct SetRequest {
  uint16_t session = 0;
  std::span<const uint8_t> list{};
};
// Type 7.
struct SetReply {
  uint16_t session = 0;
  uint16_t status = 0;
};
// Type 8: the file name goes out with its NUL.
struct OpenFileRequest {
  uint16_t session = 0;
  uint8_t mode = 0;
  std::string_view fileName{};
};
// Type 9.
struct OpenFileReply {
  uint16_t session = 0;
  uint16_t status = 0;
  uint16_t handle = 0;
  uint32_t size = 0;
};
// Type 10.
struct CloseFileRequest {
  uint16_t session = 0;
  uint16_t handle = 0;
};
// Type 11: handle before status.
struct CloseFileReply {
  uint16_t session = 0;
  uint16_t handle = 0;
  uint16_t status = 0;
};
// Type 12.
struct ReadBlockRequest {
  uint16_t session = 0;
  uint16_t handle = 0;
  uint16_t length = 0;
  uint32_t offset = 0;
};
// Type 13: length data bytes follow only when the status is 0; data must hold
// at least length bytes then.
struct ReadBlockReply {
  uint16_t session = 0;
  uint16_t handle = 0;
  uint16_t status = 0;
  uint16_t length = 0;
  uint32_t offset = 0;
  std::span<const uint8_t> data{};
};
// Type 14: data must hold at least length bytes.
struct WriteBlockRequest {
  uint16_t session = 0;
  uint16_t handle = 0;
  uint16_t length = 0;
  uint32_t offset = 0;
  std::span<const uint8_t> data{};
};
// Type 15.
struct WriteBlockReply {
  uint16_t session = 0;
  uint16_t handle = 0;
  uint16_t status = 0;
  uint16_t length = 0;
  uint32_t offset = 0;
};
// Type 20: data must hold at least length bytes.
struct CommandRequest {
  uint16_t session = 0;
  uint16_t length = 0;
  std::span<const uint8_t> data{};
};
// Type 21: data must hold at least length bytes.
struct CommandReply {
  uint16_t session = 0;
  uint16_t status = 0;
  uint16_t length = 0;
  std::span<const uint8_t> data{};
};

// The longest login text.
inline constexpr size_t kMaxLoginTextLength = 127;

size_t BuildMgmtPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                       uint16_t sequence, const DiscoveryRequest& body);
size_t BuildMgmtPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                       uint16_t sequence, const DiscoveryReply& body);
size_t BuildMgmtPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                       uint16_t sequence, const GetRequest& body);
size_t BuildMgmtPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                       uint16_t sequence, const GetReply& body);
size_t BuildMgmtPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                       uint16_t sequence, const SessionPacket& body);
size_t BuildMgmtPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                       uint16_t sequence, const LogoutPacket& body);
size_t BuildMgmtPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                       uint16_t sequence, const SetRequest& body);
size_t BuildMgmtPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                       uint16_t sequence, const SetReply& body);
size_t BuildMgmtPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                       uint16_t sequence, const OpenFileRequest& body);
size_t BuildMgmtPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                       uint16_t sequence, const OpenFileReply& body);
size_t BuildMgmtPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                       uint16_t sequence, const CloseFileRequest& body);
size_t BuildMgmtPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                       uint16_t sequence, const CloseFileReply& body);
size_t BuildMgmtPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                       uint16_t sequence, const ReadBlockRequest& body);
size_t BuildMgmtPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                       uint16_t sequence, const ReadBlockReply& body);
size_t BuildMgmtPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                       uint16_t sequence, const WriteBlockRequest& body);
size_t BuildMgmtPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                       uint16_t sequence, const WriteBlockReply& body);
size_t BuildMgmtPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                       uint16_t sequence, const CommandRequest& body);
size_t BuildMgmtPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                       uint16_t sequence, const CommandReply& body);

}  // namespace devlink
