/*
 * Turns the draft of a reply into packet bytes. EncodeReply picks the codec body for the draft's
 * type and has the codec build the packet around it. Element lists that the codec's own form does
 * not give, such as a get reply without terminator, are put in afterwards by ReplaceBody, which
 * sets the length and then has RefreshCrc compute the CRC from it. An empty packet means that
 * nothing was encoded, and it skips that second step.
 */
#include "tools/emulator/core/reply.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "link/codec/byte_order.h"
#include "link/codec/element_list.h"
#include "link/codec/mgmt_crc.h"
#include "link/codec/mgmt_packet.h"
#include "link/codec/packet_builder.h"

namespace kqemu {
namespace {

using devlink::kMgmtHeaderSize;
using devlink::kMgmtMaxPacketSize;
using devlink::MgmtPacketType;

// The in-memory form of an element list (host-order tags), terminated.
Bytes InMemoryList(const ElementList& elements) {
  Bytes list(kMgmtMaxPacketSize + 259);
  uint8_t* at = list.data();
  for (const auto& [tag, value] : elements) {
    // Counts 2 bytes of tag, 1 of length, the value, and 2 held back for the terminator, so the
    // write after the loop stays inside the buffer.
    if (at + 3 + value.size() + 2 > list.data() + kMgmtMaxPacketSize) break;  // cannot fit anyway
    at = devlink::PutElement(tag, static_cast<uint8_t>(value.size()), value.data(), at);
  }
  uint16_t terminator = devlink::kElementTerminator;
  std::memcpy(at, &terminator, 2);
  list.resize(static_cast<size_t>(at - list.data()) + 2);
  return list;
}

// Writes the bytes as they go on the wire, without the codec: tag 0x0102 with the value AA BB
// becomes 01 02 02 AA BB.
Bytes WireElements(const ElementList& elements, bool terminator) {
  Bytes body;
  for (const auto& [tag, value] : elements) {
    AppendBe16(body, tag);
    body.push_back(static_cast<uint8_t>(value.size()));
    body.insert(body.end(), value.begin(), value.end());
  }
  if (terminator) AppendBe16(body, devlink::kElementTerminator);
  return body;
}

devlink::MgmtElementRecord Record(uint16_t tag, const Bytes& value) {
  devlink::MgmtElementRecord record;
  record.tag = tag;
  // Length is one byte, so a longer value is cut to its first 255 bytes; without the clamp 300
  // would wrap to 44.
  record.length = static_cast<uint8_t>(std::min<size_t>(value.size(), 255));
  std::copy(value.begin(), value.begin() + record.length, record.value.begin());
  return record;
}

template <typename Body>
Bytes Build(uint32_t destinationId, uint32_t sourceId, uint16_t sequence, const Body& body) {
  Bytes packet(kMgmtMaxPacketSize);
  // A returned length of 0 leaves the packet empty, which EncodeReply checks before it touches the
  // body.
  size_t length = devlink::BuildMgmtPacket(packet, destinationId, sourceId, sequence, body);
  packet.resize(length);
  return packet;
}

}  // namespace

Bytes EncodeReply(const ReplyDraft& draft, uint32_t destinationId, uint32_t sourceId,
                  uint16_t sequence) {
  auto build = [&](const auto& body) { return Build(destinationId, sourceId, sequence, body); };
  switch (static_cast<MgmtPacketType>(draft.type)) {
    case MgmtPacketType::kDiscoveryReply: {
      devlink::DiscoveryReply body;
      for (size_t i = 0; i < body.elements.size() && i < draft.elements.size(); ++i) {
        body.elements[i] = Record(draft.elements[i].first, draft.elements[i].second);
      }
      Bytes packet = build(body);
      // Five elements without a terminator are what the codec's body already yields; other drafts
      // keep just the header of this packet and get their elements written anew.
      if (!packet.empty() && (draft.elements.size() != 5 || draft.terminator)) {
        ReplaceBody(packet, WireElements(draft.elements, draft.terminator));
      }
      return packet;
    }
    case MgmtPacketType::kGetReply: {
      Bytes list = InMemoryList(draft.elements);
      Bytes packet = build(devlink::GetReply{draft.session, draft.status, list});
      if (!packet.empty() && !draft.terminator) {
        Bytes body(packet.begin() + kMgmtHeaderSize, packet.end() - 4);  // drop FFFF and CRC
        ReplaceBody(packet, body);
      }
      return packet;
    }
    case MgmtPacketType::kSession:
      return build(devlink::SessionPacket{draft.subtype, draft.a, draft.b});
    case MgmtPacketType::kLogout:
      return build(devlink::LogoutPacket{draft.session});
    case MgmtPacketType::kSetReply:
      return build(devlink::SetReply{draft.session, draft.status});
    case MgmtPacketType::kOpenReply:
      return build(devlink::OpenFileReply{draft.session, draft.status, draft.handle, draft.size});
    case MgmtPacketType::kCloseReply:
      return build(devlink::CloseFileReply{draft.session, draft.handle, draft.status});
    case MgmtPacketType::kReadReply:
      return build(devlink::ReadBlockReply{draft.session, draft.handle, draft.status,
                                           static_cast<uint16_t>(draft.data.size()), draft.offset,
                                           draft.data});
    case MgmtPacketType::kWriteReply:
      return build(devlink::WriteBlockReply{draft.session, draft.handle, draft.status, draft.length,
                                            draft.offset});
    case MgmtPacketType::kCommandReply:
      return build(devlink::CommandReply{draft.session, draft.status,
                                         static_cast<uint16_t>(draft.data.size()), draft.data});
    default:
      return {};
  }
}

// Keeps the header, so the packet must already be encoded, and body must be a separate buffer
// because the packet is cut before the copy.
void ReplaceBody(Bytes& packet, const Bytes& body) {
  packet.resize(kMgmtHeaderSize);
  packet.insert(packet.end(), body.begin(), body.end());
  // L counts the 4 header bytes from the sequence on plus the body: 10 bytes of body give 14,
  // stored as 00 0E.
  uint16_t length = static_cast<uint16_t>(4 + body.size());
  packet[devlink::kMgmtLengthOffset] = static_cast<uint8_t>(length >> 8);
  packet[devlink::kMgmtLengthOffset + 1] = static_cast<uint8_t>(length);
  packet.resize(packet.size() + devlink::kMgmtCrcSize);
  RefreshCrc(packet);
}

void RefreshCrc(Bytes& packet) {
  if (packet.size() < kMgmtHeaderSize + devlink::kMgmtCrcSize) return;
  size_t length = devlink::ReadBe16(&packet[devlink::kMgmtLengthOffset]);
  size_t crcAt = devlink::kMgmtSequenceOffset + length;
  // L is read from the packet and may have been altered; when it points past the end, the old CRC
  // bytes stay.
  if (crcAt + 2 > packet.size()) return;
  uint16_t crc = devlink::MgmtCrc16(&packet[devlink::kMgmtSequenceOffset], length, 0);
  packet[crcAt] = static_cast<uint8_t>(crc >> 8);
  packet[crcAt + 1] = static_cast<uint8_t>(crc);
}

}  // namespace kqemu
