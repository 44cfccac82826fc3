/*
 * Turns a body struct into a finished packet. Each overload picks the packet type and hands
 * BuildPacket a lambda that appends the body fields in wire order through a PacketCursor.
 * BuildPacket writes the header before the lambda runs, and the length and CRC after it, since
 * both depend on where the body ended. The first append that fails stops the lambda with false,
 * which becomes a return value of 0. The buffer may already hold part of a packet by then, so only
 * a nonzero result makes its contents usable.
 */
#include "link/codec/packet_builder.h"

#include <algorithm>
#include <cstring>

#include "link/codec/mgmt_crc.h"
#include "link/codec/packet_writer.h"

namespace devlink {
namespace {

// The receiver tells the two login texts apart by these tags; the user element is written first.
constexpr uint16_t kLoginUserTag = 0x1203;
constexpr uint16_t kLoginPasswordTag = 0x1201;

// Writes without a bounds check, unlike the cursor writers. BuildPacket may use it because it has
// already checked the limit, or because the cursor has kept the CRC bytes free.
void PutBe16(uint8_t* at, uint16_t value) {
  at[0] = static_cast<uint8_t>(value >> 8);
  at[1] = static_cast<uint8_t>(value);
}

void PutBe32(uint8_t* at, uint32_t value) {
  PutBe16(at, static_cast<uint16_t>(value >> 16));
  PutBe16(at + 2, static_cast<uint16_t>(value));
}

// Writes the header, lets appendBody write the body, then closes the packet
// with its length and CRC.
template <typename AppendBody>
size_t BuildPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                   uint16_t sequence, MgmtPacketType type, AppendBody appendBody) {
  // A larger buffer does not give a larger packet: 2000 bytes still yield a limit of 1500, while
  // 600 bytes yield 600.
  const size_t limit = std::min(buffer.size(), kMgmtMaxPacketSize);
  // Header and CRC take 17 + 2 = 19 bytes. This check must come before the unchecked header writes
  // below.
  if (limit < kMgmtHeaderSize + kMgmtCrcSize) return 0;
  uint8_t* packet = buffer.data();
  PutBe16(packet, kMgmtMagic);
  packet[2] = 0;
  PutBe32(packet + kMgmtDestinationIdOffset, destinationId);
  PutBe32(packet + kMgmtSourceIdOffset, sourceId);
  PutBe16(packet + kMgmtSequenceOffset, sequence);
  PutBe16(packet + kMgmtTypeOffset, static_cast<uint16_t>(type));
  // The limit includes the CRC, and the cursor writers keep two bytes free behind the body. That
  // is why the CRC can be stored below without another check.
  PacketCursor cursor{packet, kMgmtHeaderSize, limit};
  if (!appendBody(cursor)) return 0;
  // The cursor stands just behind the body, so this counts sequence, type and body. A logout has a
  // 2-byte body: the cursor ends at 19, the length is 6 and the whole packet is 21 bytes. The
  // limit of 1500 keeps the value well inside 16 bits.
  const uint16_t length = static_cast<uint16_t>(cursor.offset - kMgmtSequenceOffset);
  PutBe16(packet + kMgmtLengthOffset, length);
  // Must follow the sequence, type and body writes, because the sum runs over exactly those bytes.
  // The ids and the length field lie before its start.
  PutBe16(packet + cursor.offset, MgmtCrc16(packet + kMgmtSequenceOffset, length, 0));
  return cursor.offset + kMgmtCrcSize;
}

// Appends an in-memory element list (host-order tags), element by element, up
// to and including its terminator. False when the list ends without one.
bool AppendInMemoryList(PacketCursor& cursor, std::span<const uint8_t> list) {
  size_t position = 0;
  for (;;) {
    // Only the tag is required at this point, because the terminator has no length byte behind it.
    // An empty list fails here.
    if (position + 2 > list.size()) return false;
    uint16_t tag;
    // Copied rather than read through a uint16_t pointer, as elements of odd size put later tags
    // at odd addresses. A first element with 4 value bytes takes 7, so the next tag starts at
    // position 7.
    std::memcpy(&tag, list.data() + position, sizeof tag);
    // Bytes behind the terminator are not looked at, so a list may sit in a larger span.
    if (tag == kElementTerminator) return AppendBe16(cursor, kElementTerminator);
    if (position + kElementHeaderSize > list.size()) return false;
    const uint8_t length = list[position + 2];
    const size_t next = position + kElementHeaderSize + length;
    // An element whose length byte points past the span fails the packet before its value is read.
    // A value ending exactly at the end passes here, but the next round then fails for lack of a
    // terminator.
    if (next > list.size()) return false;
    if (!AppendElementBytes(cursor, tag, length, list.data() + position + kElementHeaderSize))
      return false;
    position = next;
  }
}

// Appends data bytes when the caller's span holds them.
bool AppendData(PacketCursor& cursor, std::span<const uint8_t> data, uint16_t length) {
  // The size test has to come first, since AppendBlock reads as many bytes as it is told. A longer
  // span is fine: only the first length bytes go out, matching the length word sent before them.
  return data.size() >= length && AppendBlock(cursor, data.data(), length);
}

// The 127-byte cap also keeps the cast of the size to one byte lossless. An empty text is still
// sent, as a 3-byte element of tag and zero length.
bool AppendLoginText(PacketCursor& cursor, uint16_t tag, std::string_view text) {
  return text.size() <= kMaxLoginTextLength &&
         AppendElementBytes(cursor, tag, static_cast<uint8_t>(text.size()),
                            reinterpret_cast<const uint8_t*>(text.data()));
}

}  // namespace

size_t BuildMgmtPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                       uint16_t sequence, const DiscoveryRequest& body) {
  return BuildPacket(buffer, destinationId, sourceId, sequence, MgmtPacketType::kDiscoveryRequest,
                     [&](PacketCursor& c) {
                       // Stops at the first element that does not fit. The count is fixed by the
                       // array type, so no terminator is written.
                       return std::all_of(body.elements.begin(), body.elements.end(),
                                          [&](const auto& e) { return AppendElement(c, e); });
                     });
}

size_t BuildMgmtPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                       uint16_t sequence, const DiscoveryReply& body) {
  return BuildPacket(buffer, destinationId, sourceId, sequence, MgmtPacketType::kDiscoveryReply,
                     [&](PacketCursor& c) {
                       return std::all_of(body.elements.begin(), body.elements.end(),
                                          [&](const auto& e) { return AppendElement(c, e); });
                     });
}

size_t BuildMgmtPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                       uint16_t sequence, const GetRequest& body) {
  return BuildPacket(buffer, destinationId, sourceId, sequence, MgmtPacketType::kGetRequest,
                     [&](PacketCursor& c) {
                       if (!AppendBe16(c, body.session)) return false;
                       for (uint16_t tag : body.tags) {
                         // The terminator is sent too, since the test comes after the append. Tags
                         // {0x1203, 0xFFFF, 7} put two tags on the wire and the 7 is ignored.
                         if (!AppendBe16(c, tag)) return false;
                         if (tag == kElementTerminator) return true;
                       }
                       return false;  // the tag array has no terminator
                     });
}

size_t BuildMgmtPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                       uint16_t sequence, const GetReply& body) {
  return BuildPacket(buffer, destinationId, sourceId, sequence, MgmtPacketType::kGetReply,
                     [&](PacketCursor& c) {
                       // The list is required whatever the status is: a reply that carries only an
                       // error still needs a list holding at least the terminator, or the build
                       // returns 0.
                       return AppendBe16(c, body.session) && AppendBe16(c, body.status) &&
                              AppendInMemoryList(c, body.list);
                     });
}

size_t BuildMgmtPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                       uint16_t sequence, const SessionPacket& body) {
  return BuildPacket(
      buffer, destinationId, sourceId, sequence, MgmtPacketType::kSession, [&](PacketCursor& c) {
        // These three words are common to all subtypes. A packet other than a login ends after
        // them, at 17 + 6 + 2 = 25 bytes, and its user and password are ignored.
        if (!AppendBe16(c, body.subtype) || !AppendBe16(c, body.a) || !AppendBe16(c, body.b))
          return false;
        if (body.subtype != kSessionLogin) return true;
        // No terminator follows the two elements. User "ab" and password "c" add 5 and 4 bytes,
        // which makes a 34-byte packet.
        return AppendLoginText(c, kLoginUserTag, body.user) &&
               AppendLoginText(c, kLoginPasswordTag, body.password);
      });
}

size_t BuildMgmtPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                       uint16_t sequence, const LogoutPacket& body) {
  return BuildPacket(buffer, destinationId, sourceId, sequence, MgmtPacketType::kLogout,
                     [&](PacketCursor& c) { return AppendBe16(c, body.session); });
}

size_t BuildMgmtPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                       uint16_t sequence, const SetRequest& body) {
  return BuildPacket(buffer, destinationId, sourceId, sequence, MgmtPacketType::kSetRequest,
                     [&](PacketCursor& c) {
                       // A list of just the terminator is accepted and gives a 4-byte body.
                       return AppendBe16(c, body.session) && AppendInMemoryList(c, body.list);
                     });
}

size_t BuildMgmtPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                       uint16_t sequence, const SetReply& body) {
  return BuildPacket(
      buffer, destinationId, sourceId, sequence, MgmtPacketType::kSetReply,
      [&](PacketCursor& c) { return AppendBe16(c, body.session) && AppendBe16(c, body.status); });
}

size_t BuildMgmtPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                       uint16_t sequence, const OpenFileRequest& body) {
  return BuildPacket(buffer, destinationId, sourceId, sequence, MgmtPacketType::kOpenRequest,
                     [&](PacketCursor& c) {
                       // The mode is a single byte, so the name starts at packet offset 20. The
                       // name "a.bin" takes 6 bytes with its NUL, for a body of 9.
                       return AppendBe16(c, body.session) && AppendByte(c, body.mode) &&
                              AppendText(c, body.fileName);
                     });
}

size_t BuildMgmtPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                       uint16_t sequence, const OpenFileReply& body) {
  return BuildPacket(buffer, destinationId, sourceId, sequence, MgmtPacketType::kOpenReply,
                     [&](PacketCursor& c) {
                       return AppendBe16(c, body.session) && AppendBe16(c, body.status) &&
                              AppendBe16(c, body.handle) && AppendBe32(c, body.size);
                     });
}

size_t BuildMgmtPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                       uint16_t sequence, const CloseFileRequest& body) {
  return BuildPacket(
      buffer, destinationId, sourceId, sequence, MgmtPacketType::kCloseRequest,
      [&](PacketCursor& c) { return AppendBe16(c, body.session) && AppendBe16(c, body.handle); });
}

size_t BuildMgmtPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                       uint16_t sequence, const CloseFileReply& body) {
  return BuildPacket(buffer, destinationId, sourceId, sequence, MgmtPacketType::kCloseReply,
                     [&](PacketCursor& c) {
                       // The status comes last here but before the handle in the open reply. Both
                       // are 16-bit words, so swapping them would still build a packet with a
                       // matching CRC.
                       return AppendBe16(c, body.session) && AppendBe16(c, body.handle) &&
                              AppendBe16(c, body.status);
                     });
}

size_t BuildMgmtPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                       uint16_t sequence, const ReadBlockRequest& body) {
  return BuildPacket(buffer, destinationId, sourceId, sequence, MgmtPacketType::kReadRequest,
                     [&](PacketCursor& c) {
                       return AppendBe16(c, body.session) && AppendBe16(c, body.handle) &&
                              AppendBe16(c, body.length) && AppendBe32(c, body.offset);
                     });
}

size_t BuildMgmtPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                       uint16_t sequence, const ReadBlockReply& body) {
  return BuildPacket(buffer, destinationId, sourceId, sequence, MgmtPacketType::kReadReply,
                     [&](PacketCursor& c) {
                       if (!AppendBe16(c, body.session) || !AppendBe16(c, body.handle) ||
                           !AppendBe16(c, body.status) || !AppendBe16(c, body.length) ||
                           !AppendBe32(c, body.offset))
                         return false;
                       // With a nonzero status the body ends after these 12 fixed bytes, even if
                       // the length word is not 0, and data may be empty. With status 0, a
                       // 1500-byte limit leaves room for 1469 data bytes.
                       return body.status != 0 || AppendData(c, body.data, body.length);
                     });
}

size_t BuildMgmtPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                       uint16_t sequence, const WriteBlockRequest& body) {
  return BuildPacket(buffer, destinationId, sourceId, sequence, MgmtPacketType::kWriteRequest,
                     [&](PacketCursor& c) {
                       // The fixed fields take 10 bytes, so at most 1471 data bytes fit into a
                       // packet of 1500.
                       return AppendBe16(c, body.session) && AppendBe16(c, body.handle) &&
                              AppendBe16(c, body.length) && AppendBe32(c, body.offset) &&
                              AppendData(c, body.data, body.length);
                     });
}

size_t BuildMgmtPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                       uint16_t sequence, const WriteBlockReply& body) {
  return BuildPacket(buffer, destinationId, sourceId, sequence, MgmtPacketType::kWriteReply,
                     [&](PacketCursor& c) {
                       // The length is only reported here; no data follow it.
                       return AppendBe16(c, body.session) && AppendBe16(c, body.handle) &&
                              AppendBe16(c, body.status) && AppendBe16(c, body.length) &&
                              AppendBe32(c, body.offset);
                     });
}

size_t BuildMgmtPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                       uint16_t sequence, const CommandRequest& body) {
  return BuildPacket(buffer, destinationId, sourceId, sequence, MgmtPacketType::kCommandRequest,
                     [&](PacketCursor& c) {
                       return AppendBe16(c, body.session) && AppendBe16(c, body.length) &&
                              AppendData(c, body.data, body.length);
                     });
}

size_t BuildMgmtPacket(std::span<uint8_t> buffer, uint32_t destinationId, uint32_t sourceId,
                       uint16_t sequence, const CommandReply& body) {
  return BuildPacket(buffer, destinationId, sourceId, sequence, MgmtPacketType::kCommandReply,
                     [&](PacketCursor& c) {
                       // Unlike in the read reply, the data go out for every status, so data must
                       // cover length even when reporting an error.
                       return AppendBe16(c, body.session) && AppendBe16(c, body.status) &&
                              AppendBe16(c, body.length) && AppendData(c, body.data, body.length);
                     });
}

}  // namespace devlink
