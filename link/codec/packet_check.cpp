/*
 * Decodes received headers and decides whether a packet is intact; CheckMgmtPacket parses first,
 * then tests the fields.
 */
#include "link/codec/packet_check.h"

#include "link/codec/byte_order.h"
#include "link/codec/mgmt_crc.h"

namespace devlink {

bool ParseMgmtHeader(std::span<const uint8_t> bytes, MgmtHeader& header) {
  // Covers every fixed offset read below; on failure the header stays untouched.
  if (bytes.size() < kMgmtMinPacketSize) return false;
  const uint8_t* p = bytes.data();
  header.magic = ReadBe16(p);
  header.reserved = p[2];
  header.destinationId = ReadBe32(p + kMgmtDestinationIdOffset);
  header.sourceId = ReadBe32(p + kMgmtSourceIdOffset);
  header.length = ReadBe16(p + kMgmtLengthOffset);
  header.sequence = ReadBe16(p + kMgmtSequenceOffset);
  header.type = ReadBe16(p + kMgmtTypeOffset);
  return true;
}

bool CheckMgmtPacket(std::span<const uint8_t> bytes, MgmtHeader& header) {
  if (!ParseMgmtHeader(bytes, header)) return false;
  if (header.magic != kMgmtMagic) return false;
  // A length below 4 would leave the body a negative size.
  if (header.length < kMgmtMinLength) return false;
  // Computed as size_t, so even length 65535 does not wrap. Length 6 puts the CRC at offset 19 and
  // needs 21 bytes.
  const size_t crcOffset = kMgmtSequenceOffset + header.length;
  if (crcOffset + kMgmtCrcSize > bytes.size()) return false;
  return MgmtCrc16(bytes.data() + kMgmtSequenceOffset, header.length, 0) ==
         ReadBe16(bytes.data() + crcOffset);
}

}  // namespace devlink
